// Amounts as the calculator windows show them: the locale-aware reading of a text, the
// "#,#.00" formatting, and the two calculations (net to gross, gross to net). The main window
// and the compact window both compute through these functions.
//
// The calculations and the reformatting work on the typed decimal digits, never on doubles:
// every amount with up to 21 digits before the decimal separator is exact to the cent, with
// any rate below 100 000 in magnitude of up to six decimals. A typed amount keeps six
// decimals exactly; its further digits only count where all the values they can stand for
// give the same cents. Beyond that, a calculation shows no result (empty texts) and
// reformatting keeps the text as typed: no wrong amount is ever shown.
#pragma once

#include <QLocale>
#include <QString>

namespace Zafo {

// The number in a text as a double, read with the locale's decimal and grouping
// separators: the leading number is read and the rest ignored; a text without one gives 0.
// A grouping separator counts as one only between full groups of three digits ("1.190,00" and
// "1.000.000" in German); otherwise, in a number without a decimal separator, it is the
// decimal point ("19.5" gives 19.5, "2.50" gives 2.5), and in one with a decimal
// separator it ends the number ("1.5,00" gives 1). After the decimal separator any
// separator ends the number ("1,2.5" gives 1.2). The locale's own signs and the ASCII
// "+" and "-" are read. Never fails.
double AmountFromText(const QString& text, const QLocale& locale = QLocale());

// The "#,#.00" form of a number: integer digits grouped in threes, the locale's decimal
// separator and exactly two decimals ("1.190,00", "0,50", "-5,00" in German).
// An exact half at the second decimal rounds away from zero, judged on the decimal value
// that the number stands for (0.175 gives "0,18" although the nearest double lies just
// below). A value that rounds to zero shows without sign. A value that is not finite
// gives the empty text.
QString AmountText(double value, const QLocale& locale = QLocale());

// The texts a calculation writes.
struct AmountResult {
  QString other;  // the other amount field (gross for a net entry, net for a gross entry)
  QString vat;    // the VAT amount label
};

// Every shown value is its own exact value rounded to cents, half away from zero
// ("-0,00" is never shown); no value is computed from another shown, rounded one, so
// where exact values lie on a half cent the shown net and VAT can differ from the gross
// by a cent. Empty texts where there is no result.
//
// From the net field's text and the rate box's text: VAT = net * rate / 100 and
// gross = net + VAT.
AmountResult NetToGross(const QString& netText, const QString& rateText,
                        const QLocale& locale = QLocale());
// From the gross field's text and the rate box's text: net = gross / ((rate + 100) / 100),
// VAT = gross - net. A rate of -100 gives no result.
AmountResult GrossToNet(const QString& grossText, const QString& rateText,
                        const QLocale& locale = QLocale());

// The text a field shows after losing the focus: its own typed digits formatted, decimals
// beyond two rounded half away from zero (1,005 gives 1,01); the empty text left empty. A
// text with more than 21 digits before the decimal separator is kept as typed.
QString ReformattedAmount(const QString& fieldText, const QLocale& locale = QLocale());

// True for the key text that the amount fields swallow: Return (the single character 13).
bool IsReturnKey(const QString& keyText);

}  // namespace Zafo
