// A program linked to zafo_core alone that calls into every file of core/: it links only
// while core/ needs nothing above it, and tests/core_links.cmake reads which libraries it
// names.
#include <QString>

#include "core/Amount.h"
#include "core/FeedbackMail.h"
#include "core/Mailto.h"
#include "core/MinisignSignature.h"
#include "core/RateList.h"
#include "core/UpdateFolder.h"
#include "core/VersionRule.h"

int main() {
  Zafo::FeedbackMail mail;
  mail.address = QStringLiteral("a@b.example");
  const QString text = Zafo::AmountText(Zafo::AmountFromText(QStringLiteral("1,5"))) +
                       ZeilenVerketten(Zafo::DefaultRateRows()) +
                       Zafo::MailtoEncode(QStringLiteral("ä")) + mail.MailtoAddress() +
                       Zafo::UpdateFolderProblem(QString());
  const bool parsed = Zafo::ParseMinisignSignature(QByteArray()).has_value() ||
                      Zafo::ParseMinisignPublicKey(QString()).has_value();
  const bool newer =
      Zafo::CompareVersionAnswer(QStringLiteral("1.0.0.0"), QStringLiteral("2.0.0.0")).kind ==
      Zafo::VersionAnswer::Newer;
  return text.isEmpty() || parsed || newer ? 1 : 0;
}
