/*
 * Puts the frame's top-left corner half the frame size left of and above the centre of the
 * screen's available area.
 */
#include "platform/services/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Zafo {

void CentreOnPrimaryScreen(QWidget* window, const QSize& frameSize) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    window->move(available.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2));
  }
}

}  // namespace Zafo
