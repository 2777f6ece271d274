#include "app/MailLabel.h"

#include "info/FeedbackMail.h"

MailLabel::MailLabel(QWidget* parent) : HyperlinkLabel(parent) {}

QString MailLabel::OpenedAddress() const {
  // Every part percent-encoded (RFC 6068): "?", "&", "#" or a blank in the address, the
  // subject or the body cannot change how the address is read.
  QString out = QStringLiteral("mailto:") + Zafo::MailtoEncode(Mail);
  QChar joiner = QLatin1Char('?');
  if (!Subject.isEmpty()) {
    out += joiner + QStringLiteral("subject=") + Zafo::MailtoEncode(Subject);
    joiner = QLatin1Char('&');
  }
  if (!Message.isEmpty())
    out += joiner + QStringLiteral("body=") + Zafo::MailtoEncode(Zafo::WithCrLfLineEnds(Message));
  return out;
}
