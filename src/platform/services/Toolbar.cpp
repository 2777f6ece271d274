/*
 * Turns a list of styled actions into a fixed toolbar and passes Qt's signals on to the
 * std::function callbacks that the window binds. AddItem fills an item completely and hands it to
 * AddButton, whose addAction makes Qt ask the item's createWidget for a widget. That choice reads
 * the style, so the style must be set before the item is added. The callbacks are looked up when
 * they fire, so they may be bound after the items exist.
 */
#include "platform/services/Toolbar.h"

#include <QEvent>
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
  // Drop-down buttons are left out: their choices are reported by the connection made in SetMenu.
  if (item->ButtonStyle() == ToolbarButton::PushButton) {
    connect(item, &QAction::triggered, this, [this, item] {
      if (Pressed) Pressed(this, item);
    });
  }
  // The separator and the spacer are plain widgets, so the cast skips them.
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
  // Without this the former menu would go on reporting its entries for this item, and setting the
  // same menu twice would report each choice twice.
  if (item->menu_) disconnect(item->menu_, nullptr, this, nullptr);
  item->menu_ = menu;
  item->setMenu(menu);
  if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item)))
    button->setPopupMode(QToolButton::InstantPopup);
  if (menu) {
    connect(menu, &QMenu::triggered, this, [this, item](QAction* entry) {
      if (MenuItemSelected) MenuItemSelected(this, item, entry);
    });
  }
}

void Toolbar::Open() {
  if (opened_) return;
  // Set before the callback, so a nested Open from inside Opening does nothing.
  opened_ = true;
  if (Opening) Opening(this);
}

}  // namespace Zafo
