#include "core/Amount.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Zafo {
namespace {

// The decimal value a double stands for: 15 significant digits, the precision a double
// always carries. Rounding to them removes the binary noise of the arithmetic, so that
// 2.5 * 7 / 100 is seen as 0.175 and not as 0.17499999999999999.
struct Decimal {
  bool negative = false;
  std::string integer;   // at least one digit
  std::string fraction;  // any number of digits
};

Decimal toDecimal(double value) {
  char buf[64];
  // d.dddddddddddddde±XX
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string text(buf, ec == std::errc() ? end : buf);
  Decimal d;
  std::size_t pos = 0;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    pos = 1;
  }
  const std::size_t ePos = text.find('e');
  std::string digits;
  for (std::size_t i = pos; i < ePos && i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  const int exponent = ePos == std::string::npos ? 0 : std::stoi(text.substr(ePos + 1));
  if (digits.empty()) digits = "0";
  // digits[0] stands at 10^exponent.
  if (exponent >= 0) {
    const std::size_t intLen = std::size_t(exponent) + 1;
    if (digits.size() <= intLen) {
      d.integer = digits + std::string(intLen - digits.size(), '0');
    } else {
      d.integer = digits.substr(0, intLen);
      d.fraction = digits.substr(intLen);
    }
  } else {
    d.integer = "0";
    d.fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
  }
  return d;
}

// Adds one to a string of decimal digits.
std::string incremented(std::string digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

QString grouped(const std::string& integer, const QString& separator) {
  QString out;
  const int n = int(integer.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += QLatin1Char(integer[std::size_t(i)]);
  }
  return out;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

double AmountFromText(const QString& text, const QLocale& locale) {
  const QString decimal = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  const QString negative = locale.negativeSign();
  const QString positive = locale.positiveSign();

  // Separators are matched on a view of the rest of the text, not on a copy of it: a
  // pasted text of any length is read in one pass.
  const QStringView view(text);
  int i = 0;
  const int n = int(text.size());
  while (i < n && text[i].isSpace()) ++i;

  bool minus = false;
  if (i < n) {
    if (!negative.isEmpty() && view.sliced(i).startsWith(negative)) {
      minus = true;
      i += int(negative.size());
    } else if (text[i] == QLatin1Char('-')) {
      minus = true;
      ++i;
    } else if (!positive.isEmpty() && view.sliced(i).startsWith(positive)) {
      i += int(positive.size());
    } else if (text[i] == QLatin1Char('+')) {
      ++i;
    }
  }

  // The number's characters run from here over digits and separators. Whether that run
  // holds a decimal separator decides what a grouping separator that groups nothing is.
  auto runHasDecimal = [&](int from) {
    if (decimal.isEmpty()) return false;
    for (int j = from; j < n;) {
      if (isDigit(text[j])) {
        ++j;
      } else if (view.sliced(j).startsWith(decimal)) {
        return true;
      } else if (!group.isEmpty() && view.sliced(j).startsWith(group)) {
        j += int(group.size());
      } else {
        break;
      }
    }
    return false;
  };

  std::string number;
  bool seenDecimal = false;
  bool seenDigit = false;
  bool grouped = false;  // a grouping separator has been taken
  int groupDigits = 0;   // digits since the number's start or the last grouping separator
  while (i < n) {
    const QChar c = text[i];
    if (isDigit(c)) {
      number += char(c.unicode());
      seenDigit = true;
      ++groupDigits;
      ++i;
    } else if (!seenDecimal && !decimal.isEmpty() && view.sliced(i).startsWith(decimal)) {
      number += '.';
      seenDecimal = true;
      i += int(decimal.size());
    } else if (!seenDecimal && !group.isEmpty() && view.sliced(i).startsWith(group)) {
      // A grouping separator between full groups: one to three digits before the first,
      // exactly three between two, and exactly three after it. It carries no value.
      const int next = i + int(group.size());
      int following = 0;
      while (next + following < n && following < 4 && isDigit(text[next + following])) ++following;
      const bool groupBefore = grouped ? groupDigits == 3 : groupDigits >= 1 && groupDigits <= 3;
      if (groupBefore && following == 3) {
        grouped = true;
        groupDigits = 0;
        i = next;
      } else if (!runHasDecimal(next)) {
        // Groups nothing, and the number has no decimal separator: this is its decimal
        // point ("19.5" and "2.50" in German).
        number += '.';
        seenDecimal = true;
        i = next;
      } else {
        break;
      }
    } else {
      break;
    }
  }
  if (!seenDigit) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too many integer digits for a double: infinitely large, which the formatting then
    // refuses to show; otherwise a fraction too small to tell from 0.
    const std::string intPart = number.substr(0, number.find('.'));
    value = intPart.find_first_not_of('0') != std::string::npos ? HUGE_VAL : 0.0;
  }
  return minus ? -value : value;
}

QString AmountText(double value, const QLocale& locale) {
  if (!std::isfinite(value)) return QString();
  Decimal d = toDecimal(value);
  std::string fraction = d.fraction + "000";
  std::string cents = d.integer + fraction.substr(0, 2);
  if (fraction[2] >= '5') cents = incremented(cents);  // half away from zero on the magnitude
  std::string integer = cents.substr(0, cents.size() - 2);
  const std::string decimals = cents.substr(cents.size() - 2);
  const std::size_t firstNonZero = integer.find_first_not_of('0');
  integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
  const bool zero = cents.find_first_not_of('0') == std::string::npos;

  QString out;
  if (d.negative && !zero) out += locale.negativeSign();
  out += grouped(integer, locale.groupSeparator());
  out += locale.decimalPoint();
  out += QString::fromLatin1(decimals.c_str());
  return out;
}

AmountResult NetToGross(const QString& netText, const QString& rateText, const QLocale& locale) {
  const double n = AmountFromText(netText, locale);
  const double r = AmountFromText(rateText, locale);
  const double v = (r * n) / 100.0;
  const double g = n + v;
  return {AmountText(g, locale), AmountText(v, locale)};
}

AmountResult GrossToNet(const QString& grossText, const QString& rateText, const QLocale& locale) {
  const double r = AmountFromText(rateText, locale);
  const double f = (r + 100.0) / 100.0;
  const double g = AmountFromText(grossText, locale);
  const double n = g / f;
  const double v = g - n;
  return {AmountText(n, locale), AmountText(v, locale)};
}

QString ReformattedAmount(const QString& fieldText, const QLocale& locale) {
  if (fieldText.isEmpty()) return fieldText;
  const double value = AmountFromText(fieldText, locale);
  if (!std::isfinite(value)) return fieldText;
  return AmountText(value, locale);
}

bool IsReturnKey(const QString& keyText) { return keyText.size() == 1 && keyText[0] == QChar(13); }

}  // namespace Zafo
