// The registry of open windows: at most one window per class, reached through that
// class's accessor (Zafo::Window1(), Zafo::frmKlein() ...).
//
// A window is registered before its controls are built and stays registered (also while
// hidden or closing) until its closing has finished. During shutdown an accessor never
// constructs a new window; it returns nullptr instead.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Zafo {

class WindowRegistry {
 public:
  static QWidget* Find(const QString& registeredName);
  static void Add(const QString& registeredName, QWidget* window);
  // Removes the window if it is the one registered under that name.
  static void Remove(const QString& registeredName, QWidget* window);
  static QList<QWidget*> OpenWindows();  // in registration order

  static bool ShuttingDown();
  static void SetShuttingDown(bool on);
};

// The open window of class W, or nullptr; never constructs one.
template <class W>
W* OpenWindow() {
  return static_cast<W*>(WindowRegistry::Find(QString::fromLatin1(W::RegisteredName)));
}

// One accessor body for every window class. W provides:
//   static constexpr const char* RegisteredName = "W.W";
//   void Construct();   // Layout, controls, Event_Opening, and showing (unless modal)
// W's constructor builds nothing; Construct() runs after registration so that code it
// runs (for example a modal window opened from Event_Opening) finds this window.
template <class W>
W* AccessWindow() {
  if (W* open = OpenWindow<W>()) return open;
  if (WindowRegistry::ShuttingDown()) return nullptr;
  const QString name = QString::fromLatin1(W::RegisteredName);
  auto* window = new W;
  WindowRegistry::Add(name, window);
  try {
    window->Construct();
  } catch (...) {
    WindowRegistry::Remove(name, window);
    window->deleteLater();
    throw;
  }
  return window;
}

}  // namespace Zafo
