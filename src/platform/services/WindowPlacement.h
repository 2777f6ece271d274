// Where windows first appear.
#pragma once

class QSize;
class QWidget;

namespace Zafo {

// Moves window so that a frame of frameSize is centred on the available area of the primary
// screen. Without a screen the window stays where it is.
void CentreOnPrimaryScreen(QWidget* window, const QSize& frameSize);

}  // namespace Zafo
