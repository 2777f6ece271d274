#include "calculator/NewCalculation.h"

#include "app/App.h"
#include "platform/services/Controls.h"
#include "platform/services/Sound.h"

namespace Zafo {

void NewCalculation(const CalculatorControls& controls) {
  const ::App& app = CheckedApp();
  controls.net->setText(QString());
  controls.gross->setText(QString());
  controls.rate->setCurrentIndex(0);
  // The literal text, not a formatted zero: it reads the same in every locale.
  controls.vat->setText(QStringLiteral("0,00"));
  if (app.settNetto)
    controls.net->setFocus(Qt::OtherFocusReason);
  else
    controls.gross->setFocus(Qt::OtherFocusReason);
  if (app.settSoundNEU) PlayResourceSound(QString::fromLatin1(NewCalculationSoundFile));
}

}  // namespace Zafo
