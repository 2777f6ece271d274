/*
 * Draws whole numbers from Qt's global generator unless a hook held in a function-local static
 * answers instead.
 */
#include "platform/services/Random.h"

#include <QRandomGenerator>
#include <algorithm>

namespace Zafo {
namespace {
RandomHook& hook() {
  static RandomHook h;
  return h;
}
}  // namespace

void SetRandomHook(RandomHook h) { hook() = std::move(h); }

int RandomInRange(int low, int high) {
  if (high <= low) return low;
  if (hook()) return std::clamp(hook()(low, high), low, high);
  // bounded() excludes its upper end; the 64-bit arguments keep high + 1 from overflowing at the
  // largest int.
  return int(QRandomGenerator::global()->bounded(qint64(low), qint64(high) + 1));
}

}  // namespace Zafo
