/*
 * Stacks sections in one tall child widget that is moved up and down inside the accordion to
 * scroll. A header click or SetExpanded ends in MoveTo, which flips the section's state at once
 * and lets its shown height follow, by animation or in one step. Relayout turns those heights into
 * the widgets' places, the content height and a valid scroll position, so whatever changes a
 * height calls it afterwards. Painting goes the other way: a header widget asks the accordion to
 * draw it, and the accordion offers each part to a handler first.
 */
#include "platform/pack/GraffitiAccordion.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <cmath>

// One section header: draws itself through the accordion and reports clicks to it.
class GraffitiAccordionHeader : public QWidget {
 public:
  GraffitiAccordionHeader(GraffitiAccordion* accordion, GraffitiAccordionItem* item,
                          QWidget* parent)
      : QWidget(parent), accordion_(accordion), item_(item) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
  }
  bool Hovered() const { return hovered_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    accordion_->PaintHeader(p, item_, size(), hovered_);
  }
  void enterEvent(QEnterEvent*) override {
    hovered_ = true;
    update();
  }
  void leaveEvent(QEvent*) override {
    hovered_ = false;
    update();
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Pressing another button while the left one is held clears the flag, so the click is dropped.
    pressed_ = e->button() == Qt::LeftButton;
    if (!pressed_) e->ignore();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !pressed_) {
      e->ignore();
      return;
    }
    pressed_ = false;
    const QPoint pos = e->position().toPoint();
    if (rect().contains(pos)) accordion_->HeaderClicked(item_, pos);
  }

 private:
  GraffitiAccordion* accordion_;
  GraffitiAccordionItem* item_;
  bool hovered_ = false;
  bool pressed_ = false;
};

// ---- GraffitiAccordionItem ------------------------------------------------------------

GraffitiAccordionItem::GraffitiAccordionItem(const QString& caption, QWidget* container,
                                             QObject* parent)
    : QObject(parent), caption_(caption), container_(container) {}

GraffitiAccordionItem::~GraffitiAccordionItem() = default;

void GraffitiAccordionItem::SetCaption(const QString& caption) {
  caption_ = caption;
  if (header_) header_->update();
}

void GraffitiAccordionItem::SetCustomColors(bool on) {
  customColors_ = on;
  if (header_) header_->update();
}

void GraffitiAccordionItem::HeaderColorsChanged() {
  if (header_) header_->update();
}

void GraffitiAccordionItem::SetTag(const QVariant& tag) {
  tag_ = tag;
  // Draw handlers receive the section and may paint by its tag, so the header is repainted.
  if (header_) header_->update();
}

void GraffitiAccordionItem::SetExpanded(bool expanded) {
  if (accordion_) {
    accordion_->MoveTo(this, expanded);
  } else {
    // AddItem reads this to pick the section's first height, without animation.
    expanded_ = expanded;
  }
}

// ---- GraffitiAccordion ----------------------------------------------------------------

GraffitiAccordion::GraffitiAccordion(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  content_ = new QWidget(this);
  content_->setObjectName(QStringLiteral("GraffitiAccordionContent"));
}

GraffitiAccordion::~GraffitiAccordion() {
  // The sections are children and outlive this body; a running animation must not reach Relayout
  // while the accordion is being taken down.
  for (auto* item : items_)
    if (item->animation_) item->animation_->stop();
}

void GraffitiAccordion::SetHeaderHeight(int height) {
  headerHeight_ = std::max(0, height);
  Relayout();
}

void GraffitiAccordion::SetUseCustomColors(bool on) {
  useCustomColors_ = on;
  for (auto* item : items_) item->header_->update();
}

void GraffitiAccordion::HeaderColorsChanged() {
  for (auto* item : items_) item->header_->update();
}

void GraffitiAccordion::AddItem(GraffitiAccordionItem* item) {
  if (!item || item->accordion_) return;
  item->setParent(this);
  item->accordion_ = this;
  item->header_ = new GraffitiAccordionHeader(this, item, content_);
  item->clip_ = new QWidget(content_);
  item->holder_ = new QWidget(item->clip_);
  if (QWidget* c = item->container_) {
    // Read before reparenting and layout; from here on this is the height of the fully open
    // section.
    item->naturalHeight_ = c->height();
    c->setParent(item->holder_);
    c->move(0, 0);
    c->installEventFilter(this);
    // setParent hides a widget, so it has to be shown again.
    c->show();
  }
  item->extent_ = item->expanded_ ? item->naturalHeight_ : 0;
  item->header_->show();
  item->holder_->show();
  items_.append(item);
  Relayout();
}

GraffitiAccordionItem* GraffitiAccordion::Item(int index) const {
  return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

int GraffitiAccordion::ScrollMax() const { return std::max(0, contentHeight_ - height()); }

void GraffitiAccordion::SetScrollPosition(int position) {
  const int clamped = std::clamp(position, 0, ScrollMax());
  if (clamped == scroll_) return;
  scroll_ = clamped;
  content_->move(0, -scroll_);
}

void GraffitiAccordion::Open() {
  if (opened_) return;
  // Set before the signal, so a handler that calls Open again raises nothing.
  opened_ = true;
  emit Opening(this);
}

bool GraffitiAccordion::IsAnimating() const {
  for (auto* item : items_)
    if (item->animation_ && item->animation_->state() == QAbstractAnimation::Running) return true;
  return false;
}

QRect GraffitiAccordion::HeaderRect(const GraffitiAccordionItem* item) const {
  if (!item || item->accordion_ != this) return {};
  return QRect(item->header_->mapTo(this, QPoint(0, 0)), item->header_->size());
}

void GraffitiAccordion::HeaderColors(const GraffitiAccordionItem* item, bool hovered,
                                     Zafo::Color& background, Zafo::Color& text) const {
  const int state = hovered ? 2 : item->expanded_ ? 1 : 0;
  if (item->customColors_) {
    background = item->colors_[state];
    text = item->colors_[state + 3];
  } else if (useCustomColors_) {
    background = colors_[state];
    text = colors_[state + 3];
  } else {
    static const QPalette::ColorRole backgrounds[3] = {QPalette::Button, QPalette::Mid,
                                                       QPalette::Light};
    background = Zafo::FromQColor(palette().color(backgrounds[state]));
    text = Zafo::FromQColor(palette().color(QPalette::ButtonText));
  }
}

Zafo::Color GraffitiAccordion::HeaderBackgroundColor(const GraffitiAccordionItem* item) const {
  Zafo::Color background = 0, text = 0;
  if (item && item->accordion_ == this)
    HeaderColors(item, static_cast<GraffitiAccordionHeader*>(item->header_)->Hovered(), background,
                 text);
  return background;
}

Zafo::Color GraffitiAccordion::HeaderTextColor(const GraffitiAccordionItem* item) const {
  Zafo::Color background = 0, text = 0;
  if (item && item->accordion_ == this)
    HeaderColors(item, static_cast<GraffitiAccordionHeader*>(item->header_)->Hovered(), background,
                 text);
  return text;
}

void GraffitiAccordion::PaintHeader(QPainter& p, GraffitiAccordionItem* item, QSize size,
                                    bool hovered) {
  Zafo::Color background = 0, text = 0;
  HeaderColors(item, hovered, background, text);
  GraffitiAccordionGraphics g(p, size.width(), size.height());
  const QRectF whole(QPointF(0, 0), QSizeF(size));

  // Runs one optional handler and tells whether it drew the part; save and restore keep its
  // painter changes out of what follows. The rectangle is const for background and text, while the
  // expander's can be changed even by a handler that returns false.
  auto handled = [&](const auto& handler, auto& rect) {
    if (!handler) return false;
    p.save();
    const bool done = handler(this, g, item, rect);
    p.restore();
    return done;
  };

  const QRectF backgroundRect = whole;
  if (!handled(DrawItemBackground, backgroundRect)) p.fillRect(whole, Zafo::ToQColor(background));

  // The expander: a small triangle at the left, pointing right when collapsed, down when
  // expanded.
  const qreal side = std::min<qreal>(10, size.height());
  QRectF expander(8, (size.height() - side) / 2, side, side);
  if (!handled(DrawItemExpander, expander)) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // Taken after the handler ran, so a rectangle it changed is the one used.
    const QRectF r = expander;
    if (item->expanded_) {
      arrow.moveTo(r.left(), r.top() + r.height() * 0.25);
      arrow.lineTo(r.right(), r.top() + r.height() * 0.25);
      arrow.lineTo(r.center().x(), r.bottom() - r.height() * 0.15);
    } else {
      arrow.moveTo(r.left() + r.width() * 0.25, r.top());
      arrow.lineTo(r.right() - r.width() * 0.15, r.center().y());
      arrow.lineTo(r.left() + r.width() * 0.25, r.bottom());
    }
    arrow.closeSubpath();
    p.fillPath(arrow, Zafo::ToQColor(text));
    p.restore();
  }

  // Equal margins keep the caption centred in the header, and the left one clears the expander's
  // default place, which ends at x 18 at most.
  const QRectF textRect = whole.adjusted(24, 0, -24, 0);
  if (!handled(DrawItemText, textRect)) {
    p.setFont(font());
    p.setPen(Zafo::ToQColor(text));
    const QString caption =
        p.fontMetrics().elidedText(item->caption_, Qt::ElideRight, int(textRect.width()));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
  }
}

void GraffitiAccordion::HeaderClicked(GraffitiAccordionItem* item, QPoint pos) {
  // The click handler may delete the accordion, so the guard is tested before a member is read
  // again.
  const QPointer<GraffitiAccordion> self(this);
  if (ItemClick && ItemClick(this, item, pos.x(), pos.y())) return;
  if (!self || !items_.contains(item)) return;
  MoveTo(item, !item->expanded_);
}

// Sets the section's goal and starts from the height shown now, so reversing halfway does not
// jump. A call for the current state does nothing unless an animation is running, which is then
// started afresh towards the same goal.
void GraffitiAccordion::MoveTo(GraffitiAccordionItem* item, bool expanded) {
  if (item->expanded_ == expanded &&
      !(item->animation_ && item->animation_->state() == QAbstractAnimation::Running))
    return;
  item->expanded_ = expanded;
  item->header_->update();
  const double target = expanded ? item->naturalHeight_ : 0;
  // Stopping short of the end raises no finished signal, so an interrupted movement sends no
  // ScrollUpdate.
  if (item->animation_) item->animation_->stop();

  // A height of 0 or less has to leave here, because it is the divisor of the duration below.
  if (!animated_ || animationTime_ <= 0 || item->naturalHeight_ <= 0) {
    item->extent_ = target;
    Relayout();
    emit ScrollUpdate(this);
    return;
  }
  if (!item->animation_) {
    item->animation_ = new QVariantAnimation(item);
    item->animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(item->animation_, &QVariantAnimation::valueChanged, this,
            [this, item](const QVariant& v) {
              item->extent_ = v.toDouble();
              Relayout();
            });
    connect(item->animation_, &QVariantAnimation::finished, this, [this] {
      Relayout();
      emit ScrollUpdate(this);
    });
  }
  // A reversed movement takes the share of the time that its distance needs.
  const double distance = std::abs(target - item->extent_);
  // Both ends are doubles, since QVariantAnimation interpolates between values of one type only.
  item->animation_->setStartValue(item->extent_);
  item->animation_->setEndValue(target);
  // With 250 ms and a height of 200, reopening from 50 covers 150 pixels and takes 188 ms.
  item->animation_->setDuration(
      std::max(1, int(std::lround(animationTime_ * distance / item->naturalHeight_))));
  item->animation_->start();
}

// Places headers and containers from top to bottom. With headers of 24 pixels and two sections
// showing 100 and 0, the second header lies at 124 and the content is 148 high. Raises no
// ScrollUpdate, even when the scroll position is cut back; that is left to the callers.
void GraffitiAccordion::Relayout() {
  // Resizing a container below comes back through eventFilter; the flag keeps that from counting
  // as the container's own change and from starting a nested layout.
  if (layingOut_) return;
  layingOut_ = true;
  const int w = width();
  int y = 0;
  for (auto* item : items_) {
    item->header_->setGeometry(0, y, w, headerHeight_);
    y += headerHeight_;
    const int shown = int(std::lround(item->extent_));
    item->clip_->setGeometry(0, y, w, shown);
    item->clip_->setVisible(shown > 0);
    // The holder keeps its full height under the shorter clip, so a container is uncovered from
    // its top rather than squeezed.
    item->holder_->setGeometry(0, 0, w, item->naturalHeight_);
    if (QWidget* c = item->container_) c->setGeometry(0, 0, w, item->naturalHeight_);
    y += shown;
  }
  contentHeight_ = y;
  // Needs the new contentHeight_, which ScrollMax reads; shorter content after a collapse can
  // leave the old position out of range.
  scroll_ = std::clamp(scroll_, 0, ScrollMax());
  content_->setGeometry(0, -scroll_, w, std::max(contentHeight_, height()));
  layingOut_ = false;
}

void GraffitiAccordion::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void GraffitiAccordion::wheelEvent(QWheelEvent* event) {
  int delta = event->pixelDelta().y();
  // A wheel notch is 120 units: at 3 lines of 20 pixels it moves 60. Multiplying first keeps finer
  // steps, so 40 units still move 20.
  if (delta == 0) delta = event->angleDelta().y() * QApplication::wheelScrollLines() * 20 / 120;
  const int before = scroll_;
  SetScrollPosition(scroll_ - delta);
  event->accept();
  if (scroll_ != before) emit ScrollUpdate(this);
}

void GraffitiAccordion::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Open();
}

bool GraffitiAccordion::eventFilter(QObject* watched, QEvent* event) {
  // A container that changes its own height is shown at its new height.
  if (event->type() == QEvent::Resize && !layingOut_) {
    for (auto* item : items_) {
      if (item->container_ == watched) {
        const int h = item->container_->height();
        if (h != item->naturalHeight_) {
          // Compared before naturalHeight_ changes. Only a section standing fully open takes the
          // new height at once; a collapsed one keeps it for its next expansion.
          const bool full = item->expanded_ && item->extent_ == item->naturalHeight_;
          item->naturalHeight_ = h;
          if (full) item->extent_ = h;
          Relayout();
        }
        break;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}
