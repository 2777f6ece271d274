// The application's menu bar: File, Edit and Help with English captions. Items are plain
// actions named as in the design; the Edit items act on the focused text control, and
// File > Exit quits through the shutdown routine.
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

class MainMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  MainMenuBar();

  // Finds a menu of the bar by its name (FileMenu, EditMenu, HelpMenu).
  QMenu* MenuByName(const QString& name) const;
  // Finds an item of any menu by its name (FileQuit, EditCopy ...).
  QAction* ItemByName(const QString& name) const;

 private:
  void Constructor();
  void Untitled0();  // File
  void Untitled1();  // Edit
  void Untitled2();  // Help
  QMenu* addNamedMenu(const QString& name, const QString& caption);
  QAction* addNamedItem(const QString& menuName, const QString& name, const QString& caption,
                        const QString* shortcut);
};

namespace Zafo {
// Builds the bar on first use and returns that same bar afterwards.
::MainMenuBar* MainMenuBar();
// Runs the standard edit action named by an Edit item on the focused text control.
void RunEditAction(const QString& itemName);
}  // namespace Zafo
