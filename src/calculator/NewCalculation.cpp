#include "calculator/NewCalculation.h"

#include "app/App.h"
#include "platform/services/Controls.h"
#include "platform/services/Exceptions.h"
#include "platform/services/Sound.h"

namespace Zafo {

void NewCalculation(TextField* net, TextField* gross, ComboBox* rate, Label* vat) {
  ::App* app = Zafo::App();
  if (!app) throw NilObjectException(QStringLiteral("Kein Anwendungsobjekt"));
  net->setText(QString());
  gross->setText(QString());
  rate->setCurrentIndex(0);
  // The literal text, not a formatted zero: it reads the same in every locale.
  vat->setText(QStringLiteral("0,00"));
  if (app->settNetto)
    net->setFocus(Qt::OtherFocusReason);
  else
    gross->setFocus(Qt::OtherFocusReason);
  if (app->settSoundNEU) PlayResourceSound(QString::fromLatin1(NewCalculationSoundFile));
}

}  // namespace Zafo
