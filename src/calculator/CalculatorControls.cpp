#include "calculator/CalculatorControls.h"

#include <QLineEdit>
#include <QObject>

#include "app/App.h"
#include "calculator/RateBox.h"
#include "core/Amount.h"
#include "core/RateList.h"
#include "platform/services/Controls.h"
#include "platform/services/Sound.h"

namespace Zafo {
namespace {

// The sound file played on each key release in an amount field when App::settSoundTippen
// is on.
constexpr const char* KeySoundFile = "mech-keyboard-02-102918.mp3";

// Plays the key sound when App::settSoundTippen is on and the file exists; otherwise
// nothing. Called after the amounts have been written.
void PlayKeySound() {
  ::App* app = Zafo::App();
  if (!app || !app->settSoundTippen) return;
  PlayResourceSound(QString::fromLatin1(KeySoundFile));
}

}  // namespace

void CopyAmountTexts(const CalculatorControls& from, const CalculatorControls& to) {
  to.net->setText(from.net->text());
  to.vat->setText(from.vat->text());
  to.gross->setText(from.gross->text());
}

void ShowRate(ComboBox* box, const QString& rateText) {
  if (box->currentText() != rateText) box->setEditText(rateText);
}

void AmountFieldHandlers::NetToGrossFrom(TextField* field) {
  const CalculatorControls c = Calculator();
  const AmountResult result = NetToGross(field->text(), c.rate->currentText());
  c.gross->setText(result.other);
  c.vat->setText(result.vat);
}

void AmountFieldHandlers::GrossToNetFrom(TextField* field) {
  const CalculatorControls c = Calculator();
  const AmountResult result = GrossToNet(field->text(), c.rate->currentText());
  c.vat->setText(result.vat);
  c.net->setText(result.other);
}

void AmountFieldHandlers::txtNetto_KeyUp(TextField* field, const QString&) {
  NetToGrossFrom(field);
  PlayKeySound();
}

void AmountFieldHandlers::txtBrutto_KeyUp(TextField* field, const QString&) {
  GrossToNetFrom(field);
  PlayKeySound();
}

void AmountFieldHandlers::txtNetto_TextEdited(TextField* field) { NetToGrossFrom(field); }
void AmountFieldHandlers::txtBrutto_TextEdited(TextField* field) { GrossToNetFrom(field); }

void AmountFieldHandlers::txtNetto_FocusLost(TextField* field) {
  if (!field->text().isEmpty()) field->setText(ReformattedAmount(field->text()));
}
// Goes through the virtual net handler, so an override of that one changes both fields.
void AmountFieldHandlers::txtBrutto_FocusLost(TextField* field) { txtNetto_FocusLost(field); }

bool AmountFieldHandlers::txtNetto_KeyDown(TextField*, const QString& key) {
  return IsReturnKey(key);
}
bool AmountFieldHandlers::txtBrutto_KeyDown(TextField* field, const QString& key) {
  return txtNetto_KeyDown(field, key);
}

void AmountFieldHandlers::RecomputeForRate() {
  const CalculatorControls c = Calculator();
  // With no amount there is nothing to compute: both fields stay empty and show their
  // hints.
  if (c.net->text().isEmpty() && c.gross->text().isEmpty()) return;
  if (typedLast_ == AmountSource::Gross)
    txtBrutto_KeyUp(c.gross, QString());
  else
    txtNetto_KeyUp(c.net, QString());
}

void AmountFieldHandlers::BindRateBox(QObject* context) {
  const CalculatorControls c = Calculator();
  // Only the user's own edits count as typing; a text set by the program does not.
  QObject::connect(c.net, &QLineEdit::textEdited, context,
                   [this] { typedLast_ = AmountSource::Net; });
  QObject::connect(c.gross, &QLineEdit::textEdited, context,
                   [this] { typedLast_ = AmountSource::Gross; });
  // A row chosen by the user (list, arrow keys, wheel); the program's own selections
  // raise no activation.
  QObject::connect(c.rate, &QComboBox::activated, context, [this] { RecomputeForRate(); });
  c.rate->KeyUp = [this](ComboBox*, const QString&) { RecomputeForRate(); };
  // A rate pasted, cut or dropped by the pointer or a menu is a new rate as well.
  c.rate->TextEdited = [this](ComboBox*) { RecomputeForRate(); };
}

void AmountFieldHandlers::RebuildRates(const QString& rates) {
  ComboBox* box = Calculator().rate;
  const QStringList rows = SplitZafoSatz(rates);
  QStringList current;
  for (int i = 0; i < box->count(); ++i) current << box->itemText(i);
  if (rows == current) return;
  const QString shown = box->currentText();
  FillRateBox(box, rates);
  const int kept = rows.indexOf(shown);
  box->setCurrentIndex(kept >= 0 ? kept : (rows.isEmpty() ? -1 : 0));
  if (box->currentText() != shown) RecomputeForRate();
}

}  // namespace Zafo
