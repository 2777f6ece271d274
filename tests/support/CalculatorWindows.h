// Set-up shared by the suites that drive the two calculator windows.
#pragma once

class QWidget;
class Window1;

namespace ZafoTest {

// The main window as the accessor makes it, with the rate list "19;7" and the key sound
// off; null when it could not be made.
::Window1* OpenMainCalculator();

// Another window takes the activation, then window gets it back. A failure fails the
// calling test.
void ActivateAgain(QWidget* window);

}  // namespace ZafoTest
