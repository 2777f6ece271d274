/*
 * Puts the main calculator window into a known state, and makes a window really lose and regain
 * activation by letting a short-lived second window become active first.
 */
#include "support/CalculatorWindows.h"

#include <QTest>
#include <QWidget>

#include "app/App.h"
#include "calculator/Window1.h"

namespace ZafoTest {

::Window1* OpenMainCalculator() {
  ::Window1* main = Zafo::Window1();
  Zafo::App()->settZafoSatz = QStringLiteral("19;7");
  Zafo::App()->settSoundTippen = false;
  return main;
}

void ActivateAgain(QWidget* window) {
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace ZafoTest
