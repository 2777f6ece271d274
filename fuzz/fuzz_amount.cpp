// Fuzz target: the amount texts of the calculator. Checks, in several locales, that a
// number is always shown as sign, grouped digits, decimal separator and two decimals (never
// "inf", "nan" or a negative zero), that the text reads back as the number rounded to cents,
// that reformatting a field is stable, and that a calculation's texts add up.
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

  // A calculation writes amounts or nothing, and they add up to within rounding.
  const double n = Zafo::AmountFromText(amount, l);
  const Zafo::AmountResult net = Zafo::NetToGross(amount, rate, l);
  const Zafo::AmountResult gross = Zafo::GrossToNet(amount, rate, l);
  for (const QString& t : {net.other, net.vat, gross.other, gross.vat})
    ZAFO_FUZZ_CHECK(t.isEmpty() || wellFormed(t, l), "%s", ZafoFuzz::Show(t).constData());
  if (!net.other.isEmpty() && !net.vat.isEmpty()) {
    const double g = Zafo::AmountFromText(net.other, l), v = Zafo::AmountFromText(net.vat, l);
    ZAFO_FUZZ_CHECK(std::fabs(g - n - v) <= 0.0101 + (std::fabs(g) + std::fabs(v)) * 1e-13,
                    "net %s rate %s -> %s %s", ZafoFuzz::Show(amount).constData(),
                    ZafoFuzz::Show(rate).constData(), ZafoFuzz::Show(net.other).constData(),
                    ZafoFuzz::Show(net.vat).constData());
  }
  if (!gross.other.isEmpty() && !gross.vat.isEmpty()) {
    const double m = Zafo::AmountFromText(gross.other, l), v = Zafo::AmountFromText(gross.vat, l);
    ZAFO_FUZZ_CHECK(std::fabs(n - m - v) <= 0.0101 + (std::fabs(m) + std::fabs(v)) * 1e-13,
                    "gross %s rate %s -> %s %s", ZafoFuzz::Show(amount).constData(),
                    ZafoFuzz::Show(rate).constData(), ZafoFuzz::Show(gross.other).constData(),
                    ZafoFuzz::Show(gross.vat).constData());
  }
  return 0;
}
