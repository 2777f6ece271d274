/*
 * Keeps one process-wide list of names and windows, plus the shutdown flag. The windows are held
 * through QPointer, so one destroyed without Remove leaves a null entry, which Find, Add and
 * OpenWindows prune before they use the list. Add does not check for a name already present; Find
 * returns the earliest match.
 */
#include "platform/services/WindowRegistry.h"

#include <QObject>
#include <vector>

namespace Zafo {
namespace {

struct Entry {
  QString name;
  QPointer<QWidget> window;
};

std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}

bool& shuttingDownFlag() {
  static bool flag = false;
  return flag;
}

void prune() {
  auto& list = entries();
  std::erase_if(list, [](const Entry& e) { return e.window.isNull(); });
}

}  // namespace

QWidget* WindowRegistry::Find(const QString& registeredName) {
  prune();
  for (const Entry& e : entries())
    if (e.name == registeredName) return e.window.data();
  return nullptr;
}

void WindowRegistry::Add(const QString& registeredName, QWidget* window) {
  prune();
  entries().push_back({registeredName, window});
}

void WindowRegistry::Remove(const QString& registeredName, QWidget* window) {
  auto& list = entries();
  std::erase_if(list, [&](const Entry& e) {
    // Name and pointer must both match, so a different window under the same name stays
    // registered.
    return e.window.isNull() || (e.name == registeredName && e.window.data() == window);
  });
}

QList<QWidget*> WindowRegistry::OpenWindows() {
  prune();
  QList<QWidget*> result;
  for (const Entry& e : entries()) result.append(e.window.data());
  return result;
}

bool WindowRegistry::ShuttingDown() { return shuttingDownFlag(); }
void WindowRegistry::SetShuttingDown(bool on) { shuttingDownFlag() = on; }

}  // namespace Zafo
