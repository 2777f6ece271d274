// Fuzz target: the amount texts of the calculator. Checks, in several locales, that a
// number is always shown as sign, grouped digits, decimal separator and two decimals (never
// "inf", "nan" or a negative zero), that the text reads back as the number rounded to cents,
// that reformatting a field is stable and keeps its number, and that a calculation's texts
// add up: exactly for an amount of whole cents, within a cent of the reformatted amount
// otherwise.
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "FuzzInput.h"
#include "core/Amount.h"

namespace {

const QLocale& localeFor(uint8_t choice) {
  static const QLocale locales[] = {
      QLocale(QLocale::German, QLocale::Germany),
      QLocale::c(),
      QLocale(QLocale::English, QLocale::UnitedStates),
      QLocale(QLocale::French, QLocale::France),       // narrow no-break space groups
      QLocale(QLocale::Swedish, QLocale::Sweden),      // U+2212 minus sign
      QLocale(QLocale::Arabic, QLocale::Egypt),        // multi-character signs, Arabic marks
      QLocale(QLocale::German, QLocale::Switzerland),  // apostrophe groups
  };
  return locales[choice % (sizeof locales / sizeof locales[0])];
}

bool wellFormed(const QString& text, const QLocale& l) {
  const QString pattern = QStringLiteral("^(%1)?[0-9]{1,3}(%2[0-9]{3})*%3[0-9]{2}$")
                              .arg(QRegularExpression::escape(l.negativeSign()),
                                   QRegularExpression::escape(l.groupSeparator()),
                                   QRegularExpression::escape(l.decimalPoint()));
  return QRegularExpression(pattern).match(text).hasMatch();
}

bool isZeroText(const QString& text) {
  for (QChar c : text)
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return false;
  return true;
}

// The check of one shown amount against the number it shows.
void checkShown(double value, const QLocale& l) {
  const QString text = Zafo::AmountText(value, l);
  if (!std::isfinite(value)) {
    ZAFO_FUZZ_CHECK(text.isEmpty());
    return;
  }
  ZAFO_FUZZ_CHECK(wellFormed(text, l), "%.17g -> %s", value, ZafoFuzz::Show(text).constData());
  ZAFO_FUZZ_CHECK(!isZeroText(text) || !text.startsWith(l.negativeSign()), "%s",
                  ZafoFuzz::Show(text).constData());
  const double back = Zafo::AmountFromText(text, l);
  // Fifteen significant digits of the largest doubles stand for a number beyond the range
  // of a double: such a text reads back as infinite (and a field keeps it as typed).
  if (std::isinf(back) && std::fabs(value) >= 1.7976931348623150e308) return;
  ZAFO_FUZZ_CHECK(std::fabs(back - value) <= 0.005 + std::fabs(value) * 1e-13,
                  "%.17g -> %s -> %.17g", value, ZafoFuzz::Show(text).constData(), back);
  ZAFO_FUZZ_CHECK(Zafo::AmountText(back, l) == text, "%.17g -> %s", value,
                  ZafoFuzz::Show(text).constData());
}

// The cents a well-formed amount text shows, exactly for up to 38 digits.
__int128 centsOf(const QString& text, const QLocale& l) {
  unsigned __int128 cents = 0;
  for (QChar c : text)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) cents = cents * 10 + (c.unicode() - '0');
  return text.startsWith(l.negativeSign()) ? -__int128(cents) : __int128(cents);
}

// The texts of a calculation: each empty or well formed, both empty or neither. Where both
// are shown, returns true and their cents.
bool shownResult(const Zafo::AmountResult& r, const QLocale& l, __int128& other, __int128& vat) {
  for (const QString& t : {r.other, r.vat})
    ZAFO_FUZZ_CHECK(t.isEmpty() || wellFormed(t, l), "%s", ZafoFuzz::Show(t).constData());
  ZAFO_FUZZ_CHECK(r.other.isEmpty() == r.vat.isEmpty(), "%s / %s",
                  ZafoFuzz::Show(r.other).constData(), ZafoFuzz::Show(r.vat).constData());
  if (r.other.isEmpty()) return false;
  other = centsOf(r.other, l);
  vat = centsOf(r.vat, l);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ZafoFuzz::Input in(data, size);
  const QLocale& l = localeFor(in.Byte());
  const double value = in.Double();
  const QString amount = in.Text();
  const QString rate = in.Text();

  checkShown(value, l);
  checkShown(Zafo::AmountFromText(amount, l), l);

  // Leaving a field: formatted once, it stays as it is.
  const QString reformatted = Zafo::ReformattedAmount(amount, l);
  ZAFO_FUZZ_CHECK(Zafo::ReformattedAmount(reformatted, l) == reformatted, "%s -> %s",
                  ZafoFuzz::Show(amount).constData(), ZafoFuzz::Show(reformatted).constData());

  // Reformatting keeps the number: the reformatted text reads as the typed number rounded
  // to cents.
  if (reformatted != amount && !reformatted.isEmpty()) {
    ZAFO_FUZZ_CHECK(wellFormed(reformatted, l), "%s -> %s", ZafoFuzz::Show(amount).constData(),
                    ZafoFuzz::Show(reformatted).constData());
    const double typed = Zafo::AmountFromText(amount, l);
    const double shown = Zafo::AmountFromText(reformatted, l);
    ZAFO_FUZZ_CHECK(std::fabs(shown - typed) <= 0.005 + std::fabs(typed) * 1e-15, "%s -> %s",
                    ZafoFuzz::Show(amount).constData(), ZafoFuzz::Show(reformatted).constData());
  }

  // A calculation writes amounts or nothing, and they add up to within a cent of the
  // reformatted amount: each is rounded from its own exact value, so on a half cent two
  // roundings can meet. From the reformatted text, which is whole cents, a net entry's
  // texts add up exactly unless the VAT's sign differs from the net's.
  __int128 other = 0, vat = 0;
  const Zafo::AmountResult fromNet = Zafo::NetToGross(amount, rate, l);
  const Zafo::AmountResult fromGross = Zafo::GrossToNet(amount, rate, l);
  const bool netShown = shownResult(fromNet, l, other, vat);
  const __int128 netBack = other - vat;  // gross - VAT
  const bool grossShown = shownResult(fromGross, l, other, vat);
  const __int128 grossSum = other + vat;  // net + VAT
  if (!wellFormed(reformatted, l)) return 0;
  const __int128 shown = centsOf(reformatted, l);
  ZAFO_FUZZ_CHECK(!netShown || (netBack - shown >= -1 && netBack - shown <= 1),
                  "net %s rate %s -> %s %s", ZafoFuzz::Show(amount).constData(),
                  ZafoFuzz::Show(rate).constData(), ZafoFuzz::Show(fromNet.other).constData(),
                  ZafoFuzz::Show(fromNet.vat).constData());
  ZAFO_FUZZ_CHECK(!grossShown || (grossSum - shown >= -1 && grossSum - shown <= 1),
                  "gross %s rate %s -> %s %s", ZafoFuzz::Show(amount).constData(),
                  ZafoFuzz::Show(rate).constData(), ZafoFuzz::Show(fromGross.other).constData(),
                  ZafoFuzz::Show(fromGross.vat).constData());
  const Zafo::AmountResult exactNet = Zafo::NetToGross(reformatted, rate, l);
  if (shownResult(exactNet, l, other, vat))
    ZAFO_FUZZ_CHECK(other - vat - shown >= -1 && other - vat - shown <= 1 &&
                        (other - vat == shown || (vat < 0) != (shown < 0)),
                    "net %s rate %s -> %s %s", ZafoFuzz::Show(reformatted).constData(),
                    ZafoFuzz::Show(rate).constData(), ZafoFuzz::Show(exactNet.other).constData(),
                    ZafoFuzz::Show(exactNet.vat).constData());
  const Zafo::AmountResult exactGross = Zafo::GrossToNet(reformatted, rate, l);
  if (shownResult(exactGross, l, other, vat))
    ZAFO_FUZZ_CHECK(other + vat - shown >= -1 && other + vat - shown <= 1,
                    "gross %s rate %s -> %s %s", ZafoFuzz::Show(reformatted).constData(),
                    ZafoFuzz::Show(rate).constData(), ZafoFuzz::Show(exactGross.other).constData(),
                    ZafoFuzz::Show(exactGross.vat).constData());
  return 0;
}
