#include "platform/services/Toolbar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QSizePolicy>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace Zafo {

ToolbarButton::ToolbarButton(QObject* parent) : QWidgetAction(parent) {}

void ToolbarButton::SetTooltip(const QString& tip) {
  // Kept apart from Qt's own tooltip, which reads as the caption when empty; eventFilter needs to
  // know what was really set.
  tooltip_ = tip;
  setToolTip(tip);
}

void ToolbarButton::SetButtonStyle(int style) {
  style_ = style;
  setSeparator(style == Separator);
}

void ToolbarButton::SetIcon(const Picture& picture) {
  icon_ = picture;
  setIcon(picture.isNull() ? QIcon() : picture.Icon());
}

namespace {

// A button's hover frame follows the window system's enter and leave notifications. While
// the button's menu or a modal window it opened is up, the pointer can leave without a
// notice reaching the button (the menu holds the pointer; a window blocked by a modal one
// gets no leave), and the frame would stay after the closing. So once the menu or window
// has closed, a button that still counts as hovered is asked where the pointer really is.
void dropStaleHover(QToolButton* button) {
  if (!button || !button->testAttribute(Qt::WA_UnderMouse)) return;
  const QPoint pointer = QCursor::pos();
  const bool over = button->isVisible() &&
                    button->rect().contains(button->mapFromGlobal(pointer)) &&
                    QApplication::widgetAt(pointer) == button;
  if (over) return;
  button->setAttribute(Qt::WA_UnderMouse, false);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(button, &leave);
  if (button->testAttribute(Qt::WA_Hover)) {
    const QPointF outside(-1, -1);
    QHoverEvent hoverLeave(QEvent::HoverLeave, outside, button->mapToGlobal(outside), outside);
    QCoreApplication::sendEvent(button, &hoverLeave);
  }
  button->update();
}

// The separator line between groups of buttons, drawn by the style as a toolbar's own.
class SeparatorWidget : public QWidget {
 public:
  explicit SeparatorWidget(QToolBar* toolbar) : QWidget(toolbar), toolbar_(toolbar) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  }
  QSize sizeHint() const override {
    QStyleOption option;
    option.initFrom(this);
    const int extent = style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, toolbar_);
    // Square, so the same hint serves a horizontal and a vertical toolbar.
    return QSize(extent, extent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    // Tells the style that the toolbar runs horizontally, which makes the separator an upright
    // line.
    option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &p, toolbar_);
  }

 private:
  QToolBar* toolbar_;
};
}  // namespace

QWidget* ToolbarButton::createWidget(QWidget* parent) {
  // The separator and the flexible space are widgets of their own; the other kinds are the
  // toolbar's standard buttons.
  if (style_ == Separator) return new SeparatorWidget(qobject_cast<QToolBar*>(parent));
  // A null result makes QToolBar create its standard QToolButton for the action.
  if (style_ != FlexibleSpace) return nullptr;
  auto* spacer = new QWidget(parent);
  // Takes up the spare width and so pushes the items after it to the far end.
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  spacer->setFocusPolicy(Qt::NoFocus);
  return spacer;
}

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(16, 16));
  setFocusPolicy(Qt::NoFocus);
}

ToolbarButton* Toolbar::AddItem(const char* name, const char* caption, int style,
                                const std::function<Picture()>& picture) {
  auto* item = new ToolbarButton(this);
  item->SetName(QString::fromLatin1(name));
  item->SetCaption(QString::fromUtf8(caption));
  item->SetEnabled(true);
  item->SetButtonStyle(style);
  item->SetTooltip(QString());
  if (picture) item->SetIcon(picture());
  AddButton(item);
  return item;
}

void Toolbar::AddButton(ToolbarButton* item) {
  item->setParent(this);
  items_.append(item);
  addAction(item);
  if (item->ButtonStyle() == ToolbarButton::PushButton) {
    connect(item, &QAction::triggered, this, [this, item] {
      if (Pressed) Pressed(this, item);
      // A modal window the press opened has closed again.
      if (item) dropStaleHover(qobject_cast<QToolButton*>(widgetForAction(item)));
    });
  }
  if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item))) {
    button->setFocusPolicy(Qt::NoFocus);
    button->installEventFilter(this);
  }
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
  // Qt falls back to the caption for an empty tooltip; an item without a tooltip shows
  // none.
  if (event->type() == QEvent::ToolTip) {
    if (auto* button = qobject_cast<QToolButton*>(watched)) {
      auto* item = qobject_cast<ToolbarButton*>(button->defaultAction());
      // Returning true ends the event here, before the button can show the caption.
      if (item && item->Tooltip().isEmpty()) return true;
    }
  }
  return QToolBar::eventFilter(watched, event);
}

ToolbarButton* Toolbar::Item(int index) const {
  if (index < 0 || index >= items_.size()) return nullptr;
  // Also null once the item has been destroyed; its place in the list stays, so later indexes do
  // not shift.
  return items_[index].data();
}

void Toolbar::SetMenu(ToolbarButton* item, QMenu* menu) {
  if (item->menu_) disconnect(item->menu_, nullptr, this, nullptr);
  item->menu_ = menu;
  item->setMenu(menu);
  if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item)))
    button->setPopupMode(QToolButton::InstantPopup);
  if (menu) {
    connect(menu, &QMenu::triggered, this, [this, item](QAction* entry) {
      if (MenuItemSelected) MenuItemSelected(this, item, entry);
    });
    // After the menu's own event loop has ended, and so after any window that an entry
    // opened has closed.
    connect(
        menu, &QMenu::aboutToHide, this,
        [this, item] {
          if (item) dropStaleHover(qobject_cast<QToolButton*>(widgetForAction(item)));
        },
        Qt::QueuedConnection);
  }
}

void Toolbar::Open() {
  if (opened_) return;
  // Set before the callback, so a nested Open from inside Opening does nothing.
  opened_ = true;
  if (Opening) Opening(this);
}

}  // namespace Zafo
