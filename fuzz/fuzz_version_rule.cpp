// Fuzz target: the rule by which a version text from the update server counts as newer.
// Checks that the rule is an order: a valid text is never newer than itself, of two texts
// at most one is newer than the other, validity does not depend on the other side, and
// for numbers that fit 64 bits the answer is the numeric comparison.
#include <QStringList>
#include <array>
#include <optional>

#include "FuzzInput.h"
#include "core/VersionRule.h"

using Zafo::CompareVersionAnswer;
using Zafo::VersionAnswer;

namespace {

const QString ownVersion = QStringLiteral("22.1.2.0");

bool valid(const QString& text) {
  return CompareVersionAnswer(text, ownVersion).kind != VersionAnswer::Invalid;
}

// The four numbers of a valid text when each fits 18 digits.
std::optional<std::array<unsigned long long, 4>> numbers(const QString& text) {
  QString t = text;
  while (!t.isEmpty() && (t.front() == QChar(0xFEFF) || t.front().isSpace())) t.remove(0, 1);
  while (!t.isEmpty() && (t.back() == QChar(0xFEFF) || t.back().isSpace())) t.chop(1);
  const QStringList parts = t.split(QLatin1Char('.'));
  if (parts.size() > 4) return std::nullopt;
  std::array<unsigned long long, 4> n{};
  for (int i = 0; i < parts.size(); ++i) {
    QString p = parts[i];
    while (p.size() > 1 && p.front() == QLatin1Char('0')) p.remove(0, 1);
    if (p.size() > 18) return std::nullopt;
    bool ok = false;
    n[std::size_t(i)] = p.toULongLong(&ok);
    if (!ok) return std::nullopt;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ZafoFuzz::Input in(data, size);
  const QString a = in.Text();
  const QString b = in.Text();
  const QString c = in.Text();

  const VersionAnswer ab = CompareVersionAnswer(a, b);
  const VersionAnswer ba = CompareVersionAnswer(b, a);
  const bool validA = valid(a), validB = valid(b);

  ZAFO_FUZZ_CHECK((ab.kind == VersionAnswer::Invalid) == (!validA || !validB));
  ZAFO_FUZZ_CHECK(ab.kind != VersionAnswer::Invalid || ab.version.isEmpty());
  if (validA) {
    ZAFO_FUZZ_CHECK(CompareVersionAnswer(a, a).kind == VersionAnswer::NotNewer, "%s",
                    ZafoFuzz::Show(a).constData());
    ZAFO_FUZZ_CHECK(!ab.version.isEmpty() || !validB);
  }
  if (validA && validB) {
    ZAFO_FUZZ_CHECK(!(ab.kind == VersionAnswer::Newer && ba.kind == VersionAnswer::Newer));
    const auto na = numbers(a), nb = numbers(b);
    if (na && nb) {
      ZAFO_FUZZ_CHECK((ab.kind == VersionAnswer::Newer) == (*na > *nb), "%s vs %s",
                      ZafoFuzz::Show(a).constData(), ZafoFuzz::Show(b).constData());
    }
    if (valid(c)) {
      // Transitivity of "newer".
      const VersionAnswer bc = CompareVersionAnswer(b, c);
      if (ab.kind == VersionAnswer::Newer && bc.kind == VersionAnswer::Newer)
        ZAFO_FUZZ_CHECK(CompareVersionAnswer(a, c).kind == VersionAnswer::Newer);
    }
  }
  return 0;
}
