#include "core/Amount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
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

// The "#,#.00" text of a number of cents given as digits (leading zeros allowed). A zero
// shows without sign.
QString formattedCents(bool negative, std::string cents, const QLocale& locale) {
  const std::size_t first = cents.find_first_not_of('0');
  cents.erase(0, std::min(first, cents.size()));
  if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
  QString out;
  if (negative && first != std::string::npos) out += locale.negativeSign();
  out += grouped(cents.substr(0, cents.size() - 2), locale.groupSeparator());
  out += locale.decimalPoint();
  out += QLatin1StringView(cents.data() + cents.size() - 2, 2);
  return out;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The number at the start of a text, as its digits: leading zeros of the integer part and
// trailing zeros of the fraction left out.
struct TypedNumber {
  bool negative = false;
  bool hasDigits = false;
  std::string integer;   // no leading zero; empty for 0
  std::string fraction;  // no trailing zero
};

TypedNumber readNumber(const QString& text, const QLocale& locale) {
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

  TypedNumber number;
  if (i < n) {
    if (!negative.isEmpty() && view.sliced(i).startsWith(negative)) {
      number.negative = true;
      i += int(negative.size());
    } else if (text[i] == QLatin1Char('-')) {
      number.negative = true;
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

  bool seenDecimal = false;
  bool grouped = false;  // a grouping separator has been taken
  int groupDigits = 0;   // digits since the number's start or the last grouping separator
  while (i < n) {
    const QChar c = text[i];
    if (isDigit(c)) {
      const char digit = char(c.unicode());
      if (seenDecimal)
        number.fraction += digit;
      else if (digit != '0' || !number.integer.empty())
        number.integer += digit;
      number.hasDigits = true;
      ++groupDigits;
      ++i;
    } else if (!seenDecimal && !decimal.isEmpty() && view.sliced(i).startsWith(decimal)) {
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
        seenDecimal = true;
        i = next;
      } else {
        break;
      }
    } else {
      break;
    }
  }
  const std::size_t lastNonZero = number.fraction.find_last_not_of('0');
  number.fraction.resize(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
  return number;
}

// Exact decimal arithmetic on 128-bit integers. Amounts are held in millionths, rates in
// millionths of a percent; a result is a fraction of two integers, rounded to whole cents
// once, half away from zero. The bounds keep every product below 1.01 * 10^38 (2^127 is
// above 1.7 * 10^38), and twice it plus a divisor below 2^128:
//  - an amount, typed or shown, has at most 21 digits before the decimal separator;
//  - a rate lies below 100 000 in magnitude and has at most six decimals;
//  - a typed amount keeps six decimals exactly; the digits after them only count where
//    every value they can stand for gives the same cents.
// Outside these bounds there is no result.
using Int = __int128;
using UInt = unsigned __int128;

constexpr int IntegerDigits = 21;
constexpr int AmountDecimals = 6;
constexpr int RateIntegerDigits = 5;
constexpr int RateDecimals = 6;

constexpr Int power10(int exponent) {
  Int p = 1;
  while (exponent-- > 0) p *= 10;
  return p;
}
constexpr Int CentLimit = power10(IntegerDigits + 2);  // a shown amount is below this in cents

Int digitsValue(const std::string& digits, std::size_t count) {
  Int value = 0;
  for (std::size_t i = 0; i < count; ++i)
    value = value * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  return value;
}

// A typed amount in millionths. With dropped digits (more decimals than kept) the amount
// lies strictly between units and the next millionth away from zero.
struct Amount {
  Int units = 0;
  bool negative = false;
  bool dropped = false;
};

std::optional<Amount> toAmount(const TypedNumber& number) {
  if (number.integer.size() > std::size_t(IntegerDigits)) return std::nullopt;
  Amount a;
  a.units = digitsValue(number.integer, number.integer.size()) * power10(AmountDecimals) +
            digitsValue(number.fraction, AmountDecimals);
  a.dropped = number.fraction.size() > std::size_t(AmountDecimals);
  a.negative = number.negative;
  if (a.negative) a.units = -a.units;
  return a;
}

// A rate in millionths of a percent.
std::optional<Int> toRate(const TypedNumber& number) {
  if (number.integer.size() > std::size_t(RateIntegerDigits) ||
      number.fraction.size() > std::size_t(RateDecimals))
    return std::nullopt;
  const Int rate = digitsValue(number.integer, number.integer.size()) * power10(RateDecimals) +
                   digitsValue(number.fraction, RateDecimals);
  return number.negative ? -rate : rate;
}

int signOf(Int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// A number of whole cents, when it can be shown.
std::optional<Int> showable(Int cents) {
  if (cents >= CentLimit || cents <= -CentLimit) return std::nullopt;
  return cents;
}

// A number of cents as the fraction num / den (den > 0).
struct Cents {
  Int num;
  Int den;
};

UInt magnitude(Int v) { return v < 0 ? UInt(0) - UInt(v) : UInt(v); }

// Whole cents of |c| rounded half up, either of |c| itself (or a value just above it), or
// of a value just below it.
UInt roundedMagnitude(const Cents& c, bool justBelow) {
  const UInt twice = 2 * magnitude(c.num) + UInt(c.den);  // below 2.03 * 10^38 < 2^128
  const UInt den = 2 * UInt(c.den);
  return justBelow ? (twice - 1) / den : twice / den;
}

// Rounded half away from zero: of c, of a value just above c, of a value just below c.
Int roundedExactly(const Cents& c) {
  const Int m = Int(roundedMagnitude(c, false));
  return c.num < 0 ? -m : m;
}
Int roundedJustAbove(const Cents& c) {
  return c.num < 0 ? -Int(roundedMagnitude(c, true)) : Int(roundedMagnitude(c, false));
}
Int roundedJustBelow(const Cents& c) {
  return c.num > 0 ? Int(roundedMagnitude(c, true)) : -Int(roundedMagnitude(c, false));
}

// The whole cents of f(amount), for a function f that rises with its argument (direction
// 1), falls (-1) or is constant (0). With dropped digits, the cents every value in the
// amount's interval gives, or no result when they differ.
template <class F>
std::optional<Int> roundedCents(const Amount& a, int direction, F f) {
  std::optional<Int> cents;
  if (!a.dropped || direction == 0) {
    cents = roundedExactly(f(a.units));
  } else {
    const Int low = a.negative ? a.units - 1 : a.units;
    const Int high = a.negative ? a.units : a.units + 1;
    const Cents from = f(direction > 0 ? low : high);
    const Cents to = f(direction > 0 ? high : low);
    const Int above = roundedJustAbove(from);
    if (above == roundedJustBelow(to)) cents = above;
  }
  return cents ? showable(*cents) : std::nullopt;
}

QString centsText(Int cents, const QLocale& locale) {
  std::string digits;
  UInt m = magnitude(cents);
  do {
    digits += char('0' + int(m % 10));
    m /= 10;
  } while (m > 0);
  return formattedCents(cents < 0, std::string(digits.rbegin(), digits.rend()), locale);
}

}  // namespace

double AmountFromText(const QString& text, const QLocale& locale) {
  const TypedNumber number = readNumber(text, locale);
  if (!number.hasDigits) return 0.0;
  std::string digits = number.integer.empty() ? "0" : number.integer;
  if (!number.fraction.empty()) digits += "." + number.fraction;
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too many integer digits for a double: infinitely large, which the formatting then
    // refuses to show; otherwise a fraction too small to tell from 0.
    value = number.integer.empty() ? 0.0 : HUGE_VAL;
  }
  return number.negative ? -value : value;
}

QString AmountText(double value, const QLocale& locale) {
  if (!std::isfinite(value)) return QString();
  const Decimal d = toDecimal(value);
  const std::string fraction = d.fraction + "000";
  std::string cents = d.integer + fraction.substr(0, 2);
  if (fraction[2] >= '5') cents = incremented(cents);  // half away from zero on the magnitude
  return formattedCents(d.negative, cents, locale);
}

// Each shown value is rounded from its own exact value, never computed from another shown,
// rounded one (see Amount.h).
AmountResult NetToGross(const QString& netText, const QString& rateText, const QLocale& locale) {
  const std::optional<Amount> n = toAmount(readNumber(netText, locale));
  const std::optional<Int> r = toRate(readNumber(rateText, locale));
  if (!n || !r) return {};
  // In cents: VAT = net * rate / 100 * 100 = units * rate / 10^12, and
  // gross = net * 100 + VAT = units * (10^8 + rate) / 10^12.
  constexpr Int den = power10(AmountDecimals + RateDecimals);
  const Int factor = power10(RateDecimals + 2) + *r;
  const std::optional<Int> v = roundedCents(*n, signOf(*r), [&](Int units) {
    return Cents{units * *r, den};
  });
  if (!v) return {};
  const std::optional<Int> g = roundedCents(*n, signOf(factor), [&](Int units) {
    return Cents{units * factor, den};
  });
  if (!g) return {};
  return {centsText(*g, locale), centsText(*v, locale)};
}

AmountResult GrossToNet(const QString& grossText, const QString& rateText, const QLocale& locale) {
  const std::optional<Int> r = toRate(readNumber(rateText, locale));
  const std::optional<Amount> g = toAmount(readNumber(grossText, locale));
  if (!r || !g) return {};
  // In cents, with d = 10^8 + rate (100 + the rate in millionths of a percent):
  // net = gross * 100 / (100 + rate) * 100 = units * 10^4 / d, and
  // VAT = gross * 100 - net = units * rate / (10^4 * d). A rate of -100 gives no result.
  const Int d = power10(RateDecimals + 2) + *r;
  if (d == 0) return {};
  const Int s = signOf(d);
  constexpr Int netScale = power10(RateDecimals - AmountDecimals + 4);
  const std::optional<Int> n = roundedCents(*g, int(s), [&](Int units) {
    return Cents{units * netScale * s, d * s};
  });
  if (!n) return {};
  const std::optional<Int> v = roundedCents(*g, signOf(*r) * int(s), [&](Int units) {
    return Cents{units * *r * s, netScale * d * s};
  });
  if (!v) return {};
  return {centsText(*n, locale), centsText(*v, locale)};
}

// Works on the typed digits themselves, so that no digit changes: only the decimals beyond
// two are rounded, half away from zero.
QString ReformattedAmount(const QString& fieldText, const QLocale& locale) {
  if (fieldText.isEmpty()) return fieldText;
  const TypedNumber number = readNumber(fieldText, locale);
  std::string cents = number.integer + (number.fraction + "00").substr(0, 2);
  if (number.fraction.size() > 2 && number.fraction[2] >= '5') cents = incremented(cents);
  if (cents.size() > std::size_t(IntegerDigits + 2)) return fieldText;
  return formattedCents(number.negative, cents, locale);
}

bool IsReturnKey(const QString& keyText) { return keyText.size() == 1 && keyText[0] == QChar(13); }

}  // namespace Zafo
