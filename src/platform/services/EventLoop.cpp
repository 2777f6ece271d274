/*
 * Runs pending Qt event handlers inside the call, before it returns.
 */
#include "platform/services/EventLoop.h"

#include <QCoreApplication>

namespace Zafo {

void DoEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace Zafo
