// A toolbar built from named items. Items are appended in order; each has a name, a
// caption, an enabled flag, a tooltip, an icon and a button style:
//   0 push button, 1 separator, 3 button with a drop-down menu, 6 flexible space.
// The holding window binds three events: Opening (once, when the window opens), Pressed
// (a push button was pressed) and MenuItemSelected (an entry of a drop-down menu was
// chosen). Items are told apart by their name.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QToolBar>
#include <QWidgetAction>
#include <functional>

#include "platform/services/Picture.h"

namespace Zafo {

class ToolbarButton : public QWidgetAction {
  Q_OBJECT
 public:
  enum Style { PushButton = 0, Separator = 1, DropDownMenu = 3, FlexibleSpace = 6 };

  explicit ToolbarButton(QObject* parent = nullptr);

  QString Name() const { return objectName(); }
  void SetName(const QString& name) { setObjectName(name); }
  QString Caption() const { return text(); }
  // Shown as it stands on the button (Qt would drop a trailing "..." from the text).
  void SetCaption(const QString& caption) {
    setText(caption);
    setIconText(caption);
  }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool on) { setEnabled(on); }
  QString Tooltip() const { return tooltip_; }
  void SetTooltip(const QString& tip);
  int ButtonStyle() const { return style_; }
  // Set before the item is appended to its toolbar.
  void SetButtonStyle(int style);
  const Picture& Icon() const { return icon_; }
  void SetIcon(const Picture& picture);
  // The drop-down menu of a menu button (none until the window gives one).
  QMenu* Menu() const { return menu_; }

 protected:
  QWidget* createWidget(QWidget* parent) override;

 private:
  friend class Toolbar;
  int style_ = PushButton;
  QString tooltip_;
  Picture icon_;
  QPointer<QMenu> menu_;
};

class Toolbar : public QToolBar {
  Q_OBJECT
 public:
  explicit Toolbar(QWidget* parent = nullptr);

  // Appends the item at the end.
  void AddButton(ToolbarButton* item);
  // Makes an item with its name, caption, enabled state, style, empty tooltip and icon (no
  // icon when `picture` is empty), appends it and returns it. Each item is complete before
  // the next one is made; a picture that fails stops the construction at its item.
  ToolbarButton* AddItem(const char* name, const char* caption, int style,
                         const std::function<Picture()>& picture);
  int Count() const { return int(items_.size()); }
  ToolbarButton* Item(int index) const;  // nullptr outside 0 .. Count() - 1

  // Gives a drop-down button its menu; choosing an entry raises MenuItemSelected.
  void SetMenu(ToolbarButton* item, QMenu* menu);

  // Raises Opening once; the holding window calls it when its controls exist.
  void Open();

  std::function<void(Toolbar*)> Opening;
  std::function<void(Toolbar*, ToolbarButton*)> Pressed;
  std::function<void(Toolbar*, ToolbarButton*, QAction*)> MenuItemSelected;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QPointer<ToolbarButton>> items_;
  bool opened_ = false;
};

}  // namespace Zafo
