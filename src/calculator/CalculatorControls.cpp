#include "calculator/CalculatorControls.h"

#include "app/App.h"
#include "core/Amount.h"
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

void AmountFieldHandlers::txtNetto_KeyUp(TextField* field, const QString&) {
  const CalculatorControls c = Calculator();
  const AmountResult result = NetToGross(field->text(), c.rate->currentText());
  c.gross->setText(result.other);
  c.vat->setText(result.vat);
  PlayKeySound();
}

void AmountFieldHandlers::txtBrutto_KeyUp(TextField* field, const QString&) {
  const CalculatorControls c = Calculator();
  const AmountResult result = GrossToNet(field->text(), c.rate->currentText());
  c.vat->setText(result.vat);
  c.net->setText(result.other);
  PlayKeySound();
}

void AmountFieldHandlers::txtNetto_FocusLost(TextField* field) {
  if (!field->text().isEmpty()) field->setText(ReformattedAmount(field->text()));
}
void AmountFieldHandlers::txtBrutto_FocusLost(TextField* field) { txtNetto_FocusLost(field); }

bool AmountFieldHandlers::txtNetto_KeyDown(TextField*, const QString& key) {
  return IsReturnKey(key);
}
bool AmountFieldHandlers::txtBrutto_KeyDown(TextField* field, const QString& key) {
  return txtNetto_KeyDown(field, key);
}

}  // namespace Zafo
