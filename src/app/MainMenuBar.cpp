/*
 * Builds the menu bar with its File, Edit and Help menus and carries out the Edit commands on
 * whichever text control has the focus. Each builder adds its menu before its items, because items
 * find their menu by object name. A triggered Edit item passes its own name to RunEditAction,
 * which picks the operation by that name, so the names in the table and in the comparisons must
 * agree. One shared bar is created on first request.
 */
#include "app/MainMenuBar.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleOptionMenuItem>
#include <QTextEdit>

#include "platform/services/Shutdown.h"

namespace {

// A menu whose separator items are drawn as plain lines. A separator keeps its caption
// ("-"), but styles draw the text of a separator as a section label; the drawing leaves
// it out.
class PlainSeparatorMenu : public QMenu {
 public:
  using QMenu::QMenu;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    // The base call fills in the text, so clearing has to come after it.
    QMenu::initStyleOption(option, action);
    if (action->isSeparator()) option->text.clear();
  }
};

}  // namespace

MainMenuBar::MainMenuBar() { Constructor(); }

// The order of the calls is the order of the menus in the bar.
void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
}

// The bar is the menu's parent and deletes it. MenuByName compares the menu's own object name, not
// the one given to its action.
QMenu* MainMenuBar::addNamedMenu(const QString& name, const QString& caption) {
  auto* menu = new PlainSeparatorMenu(this);
  menu->setObjectName(name);
  menu->setTitle(caption);
  menu->menuAction()->setObjectName(name);
  menu->menuAction()->setVisible(true);
  menu->menuAction()->setShortcut(QKeySequence());
  addMenu(menu);
  return menu;
}

// The named menu must already be in the bar, since the lookup result is used unchecked. A null
// shortcut leaves the item's shortcut untouched, while an empty text sets an empty one.
QAction* MainMenuBar::addNamedItem(const QString& menuName, const QString& name,
                                   const QString& caption, const QString* shortcut) {
  auto* item = new QAction(this);
  item->setObjectName(name);
  item->setText(caption);
  // The caption "-" makes the item a separator line.
  if (caption == QLatin1String("-")) item->setSeparator(true);
  item->setVisible(true);
  // PortableText reads "Ctrl+Z" the same way whatever the user's language.
  if (shortcut) item->setShortcut(QKeySequence(*shortcut, QKeySequence::PortableText));
  MenuByName(menuName)->addAction(item);
  return item;
}

void MainMenuBar::Untitled0() {
  addNamedMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
  const QString none;
  QAction* quit = addNamedItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"),
                               QStringLiteral("E&xit"), &none);
  connect(quit, &QAction::triggered, this, [] { Zafo::Quit(); });
}

void MainMenuBar::Untitled1() {
  const QString menu = QStringLiteral("EditMenu");
  addNamedMenu(menu, QStringLiteral("&Edit"));
  struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;  // nullptr: never set
  };
  static const Row rows[] = {
      {"EditUndo", "&Undo", "Ctrl+Z"},   {"EditSeparator1", "-", nullptr},
      {"EditCut", "Cu&t", "Ctrl+X"},     {"EditCopy", "&Copy", "Ctrl+C"},
      {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "&Delete", ""},
      {"EditSeparator2", "-", nullptr},  {"EditSelectAll", "Select &All", "Ctrl+A"},
  };
  for (const Row& r : rows) {
    // EditClear has "" and so passes a pointer to an empty text; the separators have nullptr and
    // pass none.
    const QString shortcut = QString::fromLatin1(r.shortcut ? r.shortcut : "");
    QAction* item = addNamedItem(menu, QString::fromLatin1(r.name), QString::fromLatin1(r.caption),
                                 r.shortcut ? &shortcut : nullptr);
    if (!item->isSeparator()) {
      // The focused control handles its own standard keys; the items serve the mouse.
      item->setShortcutContext(Qt::WidgetShortcut);
      const QString itemName = item->objectName();
      // The name is captured by value because the handler runs long after this loop has ended.
      connect(item, &QAction::triggered, this, [itemName] { Zafo::RunEditAction(itemName); });
    }
  }
}

void MainMenuBar::Untitled2() { addNamedMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help")); }

QMenu* MainMenuBar::MenuByName(const QString& name) const {
  for (QAction* a : actions())
    if (a->menu() && a->menu()->objectName() == name) return a->menu();
  return nullptr;
}

// Searches only the direct items of each menu, not submenus, and returns the first match.
QAction* MainMenuBar::ItemByName(const QString& name) const {
  for (QAction* a : actions()) {
    if (!a->menu()) continue;
    for (QAction* item : a->menu()->actions())
      if (item->objectName() == name) return item;
  }
  return nullptr;
}

namespace Zafo {

::MainMenuBar* MainMenuBar() {
  // QPointer turns null when the bar is destroyed, so the next call builds a new bar instead of
  // returning a dangling pointer.
  static QPointer<::MainMenuBar> bar;
  if (!bar) bar = new ::MainMenuBar;
  return bar.data();
}

// Without a focused widget, or with one that is no text control, every cast gives null and nothing
// happens.
void RunEditAction(const QString& itemName) {
  QWidget* focus = QApplication::focusWidget();
  // An editable combo box is replaced by its inner line edit; one that is not editable has none
  // and is left without effect.
  if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit())
    focus = combo->lineEdit();
  // A spin box does its text editing in a child line edit, so that child becomes the target.
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) focus = spin->findChild<QLineEdit*>();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    // With nothing selected, del() removes the character after the cursor, whereas EditClear in
    // the multi-line editors below removes only a selection.
    if (itemName == QLatin1String("EditUndo"))
      line->undo();
    else if (itemName == QLatin1String("EditCut"))
      line->cut();
    else if (itemName == QLatin1String("EditCopy"))
      line->copy();
    else if (itemName == QLatin1String("EditPaste"))
      line->paste();
    else if (itemName == QLatin1String("EditClear"))
      line->del();
    else if (itemName == QLatin1String("EditSelectAll"))
      line->selectAll();
    return;
  }
  // Generic because QTextEdit and QPlainTextEdit offer the same methods without a common base
  // class declaring them. textCursor() returns a copy, but removing text through it still changes
  // the document.
  auto apply = [&](auto* edit) {
    if (itemName == QLatin1String("EditUndo"))
      edit->undo();
    else if (itemName == QLatin1String("EditCut"))
      edit->cut();
    else if (itemName == QLatin1String("EditCopy"))
      edit->copy();
    else if (itemName == QLatin1String("EditPaste"))
      edit->paste();
    else if (itemName == QLatin1String("EditClear"))
      edit->textCursor().removeSelectedText();
    else if (itemName == QLatin1String("EditSelectAll"))
      edit->selectAll();
  };
  if (auto* text = qobject_cast<QTextEdit*>(focus))
    apply(text);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
    apply(plain);
}

}  // namespace Zafo
