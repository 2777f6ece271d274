#include "platform/pack/GraffitiTooltip.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

#include "platform/services/WrappedText.h"

namespace {

constexpr int kPadX = 6;
constexpr int kPadY = 4;
// Where the tooltip sits relative to the pointer: below and to the right of the arrow.
const QPoint kPointerOffset(12, 18);
// The gap between a control and a tooltip placed beside it.
constexpr int kControlGap = 4;

// The tooltip window: a frameless tool-tip window that takes no activation, no focus and
// no mouse input. It paints the tooltip ground and either a text or nothing (a container
// child paints itself).
class TooltipWindow : public QWidget {
 public:
  explicit TooltipWindow(QWidget* parent)
      : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                            Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("GraffitiTooltipWindow"));
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
  }
  QString text;  // drawn when there is no container

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPalette pal = palette();
    p.fillRect(rect(), pal.color(QPalette::ToolTipBase));
    p.setPen(pal.color(QPalette::ToolTipBase).darker(170));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!text.isEmpty()) {
      p.setPen(pal.color(QPalette::ToolTipText));
      Zafo::DrawWrappedText(p, QRectF(rect()).adjusted(kPadX, kPadY, -kPadX, -kPadY), font(), text);
    }
  }
};

}  // namespace

// ---- GraffitiTooltipItem ---------------------------------------------------------------

GraffitiTooltipItem::GraffitiTooltipItem(QWidget* control, const QString& text, int maximumWidth)
    : control_(control), text_(text), maximumWidth_(maximumWidth) {
  if (control_) control_->installEventFilter(this);
}

GraffitiTooltipItem::GraffitiTooltipItem(QWidget* control, QWidget* container)
    : control_(control), container_(container) {
  if (control_) control_->installEventFilter(this);
  // The container waits, hidden, until the tooltip window exists.
  if (container_) container_->hide();
}

GraffitiTooltipItem::~GraffitiTooltipItem() {
  if (control_) control_->removeEventFilter(this);
  delete popup_.data();  // with the container in it
  // A container that was never shown is not inside a tooltip window yet.
  if (container_ && !container_->parent()) delete container_.data();
}

GraffitiTooltip* GraffitiTooltipItem::Owner() const {
  return qobject_cast<GraffitiTooltip*>(parent());
}

void GraffitiTooltipItem::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (popup_ && !container_) {
    static_cast<TooltipWindow*>(popup_.data())->text = text_;
    UpdatePopupSize();
    popup_->update();
  }
}

bool GraffitiTooltipItem::IsShown() const { return popup_ && popup_->isVisible(); }

void GraffitiTooltipItem::EnsurePopup() {
  if (popup_) return;
  auto* popup = new TooltipWindow(control_ ? control_->window() : nullptr);
  popup_ = popup;
  if (container_) {
    container_->setParent(popup);
    container_->move(0, 0);
    container_->show();
  } else {
    popup->text = text_;
  }
}

void GraffitiTooltipItem::UpdatePopupSize() {
  if (!popup_) return;
  if (container_) {
    popup_->resize(container_->size());
    return;
  }
  const int maxWidth = std::max(maximumWidth_, 2 * kPadX + 20);
  const QSizeF text = Zafo::WrappedTextSize(popup_->font(), text_, maxWidth - 2 * kPadX);
  popup_->resize(std::min(maxWidth, int(text.width()) + 2 * kPadX),
                 std::max(int(text.height()), popup_->fontMetrics().height()) + 2 * kPadY);
}

void GraffitiTooltipItem::Show() {
  // A control that is gone or out of sight has no tooltip to show.
  if (!control_ || !control_->isVisible()) return;
  const bool atControl = Owner() && Owner()->GetPlacement() == GraffitiTooltip::AtControl;
  // Beside its control, a shown tooltip stays where it is.
  if (atControl && IsShown()) return;
  EnsurePopup();
  UpdatePopupSize();
  const QSize size = popup_->size();
  QPoint pos;
  QPoint anchor;  // a point the tooltip must not cover
  if (atControl) {
    // To the right of the control, centred on it; to its left where the screen ends.
    const QRect control(control_->mapToGlobal(QPoint(0, 0)), control_->size());
    anchor = control.center();
    pos = QPoint(control.right() + 1 + kControlGap, control.center().y() - size.height() / 2);
  } else {
    anchor = QCursor::pos();
    pos = anchor + kPointerOffset;
  }
  QScreen* screen = QGuiApplication::screenAt(anchor);
  if (!screen) screen = control_->screen();
  if (screen) {
    const QRect avail = screen->availableGeometry();
    if (pos.x() + size.width() > avail.right() + 1) {
      const int left = atControl
                           ? control_->mapToGlobal(QPoint(0, 0)).x() - kControlGap - size.width()
                           : avail.right() + 1 - size.width();
      pos.setX(std::max(avail.left(), left));
    }
    if (pos.y() + size.height() > avail.bottom() + 1)
      pos.setY(std::max(avail.top(), atControl ? avail.bottom() + 1 - size.height()
                                               : anchor.y() - 4 - size.height()));
    if (pos.y() < avail.top()) pos.setY(avail.top());
  }
  popup_->move(pos);
  if (!popup_->isVisible()) popup_->show();
  popup_->raise();
}

void GraffitiTooltipItem::Hide() {
  if (popup_) popup_->hide();
  if (GraffitiTooltip* owner = Owner()) emit owner->ItemHidden(owner, this);
}

bool GraffitiTooltipItem::eventFilter(QObject* watched, QEvent* event) {
  // A tooltip never outlives the sight of its control: when the control (or its window)
  // is hidden, the tooltip goes too. This is not a Hide of the item and raises nothing.
  if (watched == control_ && event->type() == QEvent::Hide && popup_) popup_->hide();
  return QObject::eventFilter(watched, event);
}

// ---- GraffitiTooltip ---------------------------------------------------------------------

GraffitiTooltip::GraffitiTooltip(QObject* parent) : QObject(parent) {}

GraffitiTooltip::~GraffitiTooltip() = default;

void GraffitiTooltip::Add(GraffitiTooltipItem* item) {
  if (!item) return;
  for (const auto& existing : items_)
    if (existing == item) return;
  items_.append(item);
  item->setParent(this);
}

GraffitiTooltipItem* GraffitiTooltip::Item(const QWidget* control) const {
  if (!control) return nullptr;
  for (const auto& item : items_)
    if (item && item->Control() == control) return item;
  return nullptr;
}

QList<GraffitiTooltipItem*> GraffitiTooltip::Items() const {
  QList<GraffitiTooltipItem*> list;
  for (const auto& item : items_)
    if (item) list.append(item);
  return list;
}
