#include "platform/pack/GraffitiRating.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/services/Controls.h"

namespace {

// A five-pointed star inside a square of the given size at (x, y), point upwards.
QPainterPath StarPath(const QRectF& box) {
  QPainterPath path;
  const QPointF c = box.center();
  const qreal outer = box.width() / 2.0;
  const qreal inner = outer * 0.45;
  // Move the centre down a little so that the star sits visually centred in its box.
  const QPointF centre(c.x(), c.y() + outer * 0.08);
  for (int i = 0; i < 10; ++i) {
    const qreal r = (i % 2 == 0) ? outer : inner;
    const qreal angle = -M_PI / 2 + i * M_PI / 5;
    const QPointF pt(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

constexpr qreal kPadding = 4;

}  // namespace

GraffitiRating::GraffitiRating(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover, true);
  resize(100, 32);
  WatchWindow();
}

GraffitiRating::~GraffitiRating() = default;

void GraffitiRating::SetValue(double value) {
  // The value given is compared, then clamped: a value out of range is a change even when
  // it clamps to the stored one. Not a number differs from every value and means -1.
  if (value == value_) return;
  value_ = std::isnan(value) ? NotRated : std::clamp(value, NotRated, MaximumValue);
  update();
  emit ValueChange(this);
}

void GraffitiRating::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void GraffitiRating::SetValueFormat(const QString& format) {
  valueFormat_ = format;
  update();
}

QString GraffitiRating::DisplayText() const {
  if (value_ == NotRated) return caption_;
  QString number = QLocale().toString(value_, 'f', QLocale::FloatingPointShortest);
  QString text = valueFormat_;
  return text.replace(QLatin1String("%1"), number);
}

void GraffitiRating::SetView(int view) {
  view_ = view;
  update();
}

void GraffitiRating::SetStyle(int style) {
  style_ = style;
  update();
}

void GraffitiRating::SetTextFont(const QString& family) {
  textFont_ = family;
  update();
}

void GraffitiRating::SetTextSize(double pixels) {
  textSize_ = pixels;
  update();
}

void GraffitiRating::SetIconColor(Zafo::Color c) {
  iconColor_ = c;
  update();
}
void GraffitiRating::SetIconBorder(Zafo::Color c) {
  iconBorder_ = c;
  update();
}
void GraffitiRating::SetIconBackground(Zafo::Color c) {
  iconBackground_ = c;
  update();
}
void GraffitiRating::SetBorderColor(Zafo::Color c) {
  borderColor_ = c;
  update();
}
void GraffitiRating::SetBackgroundColor(Zafo::Color c) {
  backgroundColor_ = c;
  update();
}
void GraffitiRating::SetTextColor(Zafo::Color c) {
  textColor_ = c;
  update();
}

bool GraffitiRating::StarsShown() const { return view_ != 0 || hovered_ || hasFocus(); }

QRectF GraffitiRating::StarsRect() const {
  const qreal availW = width() - 2 * kPadding;
  const qreal availH = height() - 2 * kPadding;
  const qreal star = std::max<qreal>(1, std::min(availH, availW / StarCount));
  const qreal w = star * StarCount;
  return QRectF((width() - w) / 2.0, (height() - star) / 2.0, w, star);
}

double GraffitiRating::ValueAt(qreal x) const {
  const QRectF stars = StarsRect();
  const qreal star = stars.width() / StarCount;
  const qreal offset = x - stars.left();
  // The first fifth of the first star sets no star at all; the rest counts in half stars,
  // rounding up, so that a click on the left half of a star gives that half star.
  if (offset < star * 0.2) return 0.0;
  const double halves = std::ceil(offset / (star / 2.0));
  return std::clamp(halves / 2.0, 0.0, MaximumValue);
}

QSize GraffitiRating::sizeHint() const { return QSize(100, 32); }

QFont GraffitiRating::EffectiveFont() const {
  QFont font = QApplication::font(this);
  if (!textFont_.isEmpty() && textFont_.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
    font.setFamily(textFont_);
  if (textSize_ > 0) font.setPixelSize(std::max(1, qRound(textSize_)));
  return font;
}

void GraffitiRating::PaintStars(QPainter& p, double shownValue) const {
  const QRectF stars = StarsRect();
  const qreal star = stars.width() / StarCount;
  // A small inset keeps the outline of neighbouring stars apart.
  const qreal inset = std::max<qreal>(0.5, star * 0.04);
  const QPen border(Zafo::ToQColor(iconBorder_), 1.0);
  for (int i = 0; i < StarCount; ++i) {
    const QRectF box(stars.left() + i * star + inset, stars.top() + inset, star - 2 * inset,
                     star - 2 * inset);
    const QPainterPath path = StarPath(box);
    p.fillPath(path, Zafo::ToQColor(iconBackground_));
    const double fill = std::clamp(shownValue - i, 0.0, 1.0);
    if (fill > 0) {
      p.save();
      p.setClipRect(QRectF(box.left(), stars.top(), box.width() * fill, stars.height()));
      p.fillPath(path, Zafo::ToQColor(iconColor_));
      p.restore();
    }
    p.strokePath(path, border);
  }
}

void GraffitiRating::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(Zafo::ToQColor(borderColor_), 1.0));
  p.setBrush(Zafo::ToQColor(backgroundColor_));
  p.drawRoundedRect(frame, 4, 4);

  if (StarsShown()) {
    PaintStars(p, hoverValue_ >= 0 ? hoverValue_ : value_);
  } else {
    // The text keeps its size where it fits; a longer one is set smaller rather than cut.
    const QString text = DisplayText();
    const QRect box = rect().adjusted(int(kPadding), 0, -int(kPadding), 0);
    p.setFont(Zafo::FittedFont(EffectiveFont(), text, box.width()));
    p.setPen(Zafo::ToQColor(textColor_));
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
  }
}

void GraffitiRating::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  hoverValue_ = ValueAt(event->position().x());
  update();
  QWidget::enterEvent(event);
}

void GraffitiRating::leaveEvent(QEvent* event) {
  hovered_ = false;
  hoverValue_ = -1;
  update();
  QWidget::leaveEvent(event);
}

void GraffitiRating::mouseMoveEvent(QMouseEvent* event) {
  if (!rect().contains(event->position().toPoint())) return;
  hovered_ = true;
  const double v = ValueAt(event->position().x());
  if (v != hoverValue_) {
    hoverValue_ = v;
    update();
  }
}

void GraffitiRating::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  hovered_ = true;
  hoverValue_ = -1;  // show the value just set, not the preview
  SetValue(ValueAt(event->position().x()));
  update();
}

void GraffitiRating::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void GraffitiRating::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

bool GraffitiRating::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) WatchWindow();
  return QWidget::event(event);
}

// Closing is raised when the window that holds the control closes: an accepted close
// (a close event followed by the window's hiding) or a dialog that finishes. At most once
// until the window is shown again.
void GraffitiRating::WatchWindow() {
  QWidget* w = window();
  if (w == watchedWindow_) return;
  if (watchedWindow_) {
    watchedWindow_->removeEventFilter(this);
    if (auto* dlg = qobject_cast<QDialog*>(watchedWindow_.data()))
      disconnect(dlg, &QDialog::finished, this, nullptr);
  }
  watchedWindow_ = w;
  if (!w || w == this) return;
  w->installEventFilter(this);
  if (auto* dlg = qobject_cast<QDialog*>(w)) {
    connect(dlg, &QDialog::finished, this, [this] {
      if (windowClosing_) return;
      windowClosing_ = true;
      emit Closing(this);
    });
  }
}

bool GraffitiRating::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_) {
    switch (event->type()) {
      case QEvent::Show:
        windowClosing_ = false;
        closePending_ = false;
        break;
      case QEvent::Close:
        // The window hides right after an accepted close, within the same call.
        closePending_ = true;
        QTimer::singleShot(0, this, [this] { closePending_ = false; });
        break;
      case QEvent::Hide:
        if (closePending_ && !windowClosing_) {
          closePending_ = false;
          windowClosing_ = true;
          emit Closing(this);
        }
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}
