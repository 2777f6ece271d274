/*
 * Draws a note box with a coloured bar, a border, a wrapped title and text, and reports presses on
 * it and on its close button as signals. Setters that touch the layout go through ApplySize, which
 * measures the text again and resizes the widget; setters of colours only repaint. Two sizes are
 * kept apart: the design size that was asked for, and the size last applied, whose difference from
 * the real one shows that outside code resized the note. Measuring and painting share TextRect,
 * MakeFont and the text wrapping, so they must change together.
 */
#include "platform/pack/GraffitiNote.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/pack/GraffitiWindowNotifier.h"
#include "platform/services/WrappedText.h"

namespace {

constexpr int kCloseSize = 16;
constexpr int kCloseGap = 4;  // between the text and the close button

// A small square button drawing a cross, darker while the pointer is over it.
class NoteCloseButton : public QAbstractButton {
 public:
  explicit NoteCloseButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover, true);
    setObjectName(QStringLiteral("closeButton"));
    setToolTip(QString());
    resize(kCloseSize, kCloseSize);
  }
  QColor crossColor = Qt::black;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor c = crossColor;
    // Under the pointer or pressed: a faint disc with a full-strength cross; otherwise the cross
    // alone, at 65 percent.
    if (underMouse() || isDown()) {
      QColor back = c;
      back.setAlphaF(0.15);
      p.setPen(Qt::NoPen);
      p.setBrush(back);
      p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
      c.setAlphaF(0.65);
    }
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF r = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
  }
};

}  // namespace

GraffitiNote::GraffitiNote(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  resize(width_, height_);
  // Keeps the first ApplySize from taking this size for one set from outside.
  appliedSize_ = size();
}

GraffitiNote::~GraffitiNote() = default;

GraffitiNote::Colors GraffitiNote::TypeColors(int type) {
  switch (type) {
    case 1:  // success
      return {Zafo::RGB(0xE8, 0xF6, 0xE8), Zafo::RGB(0x4C, 0xAF, 0x50), 0, 0};
    case 2:  // warning
      return {Zafo::RGB(0xFF, 0xF4, 0xE0), Zafo::RGB(0xF0, 0x9A, 0x2E), 0, 0};
    case 3:  // error
      return {Zafo::RGB(0xFD, 0xEA, 0xEA), Zafo::RGB(0xD9, 0x44, 0x3F), 0, 0};
    default:  // 0, information
      return {Zafo::RGB(0xE6, 0xF0, 0xFF), Zafo::RGB(0x50, 0xA0, 0xE6), 0, 0};
  }
}

GraffitiNote::Colors GraffitiNote::EffectiveColors() const {
  // Type 4 takes the note's own four colours; an unknown type falls back to those of type 0.
  if (type_ == 4) return {backgroundColor_, barColor_, titleColor_, contentColor_};
  return TypeColors(type_);
}

void GraffitiNote::SetTitle(const QString& title) {
  title_ = title;
  ApplySize();
  update();
}
void GraffitiNote::SetContent(const QString& content) {
  content_ = content;
  ApplySize();
  update();
}
void GraffitiNote::SetType(int type) {
  type_ = type;
  update();
}
void GraffitiNote::SetStyle(int style) {
  style_ = style;
  update();
}
void GraffitiNote::SetCompact(bool on) {
  compact_ = on;
  ApplySize();
  update();
}
void GraffitiNote::SetCloseButton(bool on) {
  closeButton_ = on;
  if (on && !closeWidget_) {
    closeWidget_ = new NoteCloseButton(this);
    connect(closeWidget_, &QAbstractButton::clicked, this, [this] { emit CloseClicked(this); });
    closeWidget_->show();
  } else if (!on && closeWidget_) {
    delete closeWidget_;
    closeWidget_ = nullptr;
  }
  PlaceCloseButton();
  ApplySize();
  update();
}
void GraffitiNote::SetAllowFocus(bool on) { allowFocus_ = on; }

// SyncDesignSize has to run before the new value is stored. After an outside resize to 300 by 80,
// SetWidth(200) takes over 300 by 80 first and ends at width 200; otherwise the sync inside
// ApplySize would put 300 back.
void GraffitiNote::SetWidth(int w) {
  SyncDesignSize();
  width_ = std::max(1, w);
  ApplySize();
}
void GraffitiNote::SetHeight(int h) {
  SyncDesignSize();
  height_ = std::max(1, h);
  ApplySize();
}
void GraffitiNote::SetAutoHeight(bool on) {
  autoHeight_ = on;
  ApplySize();
}
void GraffitiNote::SetMaximumHeight(int h) {
  maximumHeight_ = std::max(1, h);
  ApplySize();
}
void GraffitiNote::SetBarSize(int px) {
  barSize_ = std::max(0, px);
  ApplySize();
  update();
}
void GraffitiNote::SetBorderSize(int px) {
  borderSize_ = std::max(0, px);
  ApplySize();
  update();
}
void GraffitiNote::SetMargin(int px) {
  margin_ = std::max(0, px);
  // Moved here because resize sends no resize event when the size stays the same.
  PlaceCloseButton();
  ApplySize();
  update();
}

void GraffitiNote::SetTitleFont(const QString& family) {
  titleFont_ = family;
  ApplySize();
  update();
}
void GraffitiNote::SetTitleSize(double points) {
  titleSize_ = points;
  ApplySize();
  update();
}
void GraffitiNote::SetTitleBold(bool on) {
  titleBold_ = on;
  ApplySize();
  update();
}
void GraffitiNote::SetContentFont(const QString& family) {
  contentFont_ = family;
  ApplySize();
  update();
}
void GraffitiNote::SetContentSize(double points) {
  contentSize_ = points;
  ApplySize();
  update();
}
void GraffitiNote::SetContentItalic(bool on) {
  contentItalic_ = on;
  ApplySize();
  update();
}

void GraffitiNote::SetBackgroundColor(Zafo::Color c) {
  backgroundColor_ = c;
  update();
}
void GraffitiNote::SetBarColor(Zafo::Color c) {
  barColor_ = c;
  update();
}
void GraffitiNote::SetTitleColor(Zafo::Color c) {
  titleColor_ = c;
  update();
}
void GraffitiNote::SetContentColor(Zafo::Color c) {
  contentColor_ = c;
  update();
}

QFont GraffitiNote::MakeFont(const QString& family, double size, bool bold, bool italic) const {
  QFont font = QApplication::font(this);
  // An empty family or "System" keeps the application's font, and a size of 0 or less keeps its
  // size.
  if (!family.isEmpty() && family.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
    font.setFamily(family);
  if (size > 0) font.setPointSizeF(size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

int GraffitiNote::VerticalPadding() const { return compact_ ? margin_ / 2 : margin_; }

// The close button takes its column off the whole height, not just the first line. With width 300,
// border 1, bar 4, margin 10 and a close button, the text runs from 15 to 269.
QRectF GraffitiNote::TextRect(int w, int h) const {
  const int left = borderSize_ + barSize_ + margin_;
  int right = w - borderSize_ - margin_;
  if (closeWidget_) right -= kCloseSize + kCloseGap;
  const int top = borderSize_ + VerticalPadding();
  const int bottom = h - borderSize_ - VerticalPadding();
  return QRectF(left, top, std::max(1, right - left), std::max(0, bottom - top));
}

qreal GraffitiNote::TextHeight(qreal textWidth) const {
  const QFont tf = MakeFont(titleFont_, titleSize_, titleBold_, false);
  const QFont cf = MakeFont(contentFont_, contentSize_, false, contentItalic_);
  const qreal titleH = Zafo::WrappedTextSize(tf, title_, textWidth).height();
  const qreal contentH = Zafo::WrappedTextSize(cf, content_, textWidth).height();
  // paintEvent leaves the same 2 pixels below the title; the two must agree or the text is cut.
  const qreal gap = (!title_.isEmpty() && !content_.isEmpty() && !compact_) ? 2 : 0;
  return titleH + gap + contentH;
}

// With automatic height, the design height is the least and maximumHeight_ the most, even when the
// design height is larger. Text 45.2 high with border 1 and padding 10 needs 46 + 22 = 68. Without
// automatic height, the maximum plays no part.
int GraffitiNote::EffectiveHeight() const {
  if (!autoHeight_) return height_;
  // Only the width matters here; the text is wrapped to it and the height is ignored.
  const QRectF text = TextRect(width_, height_);
  int needed = int(std::ceil(TextHeight(text.width()))) + 2 * (borderSize_ + VerticalPadding());
  if (closeWidget_) needed = std::max(needed, kCloseSize + 2 * (borderSize_ + margin_ / 2));
  return std::clamp(std::max(height_, needed), 1, std::max(1, maximumHeight_));
}

// A size set from outside (a fixed note box placed into a window with setGeometry)
// becomes the design size.
void GraffitiNote::SyncDesignSize() {
  // A match means the current size came from the note itself, so a height grown to fit the text is
  // not taken for the design height and can shrink again.
  if (size() == appliedSize_) return;
  width_ = std::max(1, width());
  height_ = std::max(1, height());
  appliedSize_ = size();
}

void GraffitiNote::ApplySize() {
  SyncDesignSize();
  resize(width_, EffectiveHeight());
  // Read back, because size limits on the widget can make the result differ from the size asked
  // for.
  appliedSize_ = size();
}

QSize GraffitiNote::sizeHint() const { return QSize(width_, EffectiveHeight()); }

void GraffitiNote::PlaceCloseButton() {
  if (!closeWidget_) return;
  const int inset = borderSize_ + std::max(2, margin_ / 2);
  closeWidget_->move(width() - inset - kCloseSize, inset);
}

void GraffitiNote::resizeEvent(QResizeEvent* event) {
  PlaceCloseButton();
  QWidget::resizeEvent(event);
}

void GraffitiNote::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const Colors colors = EffectiveColors();
  const qreal radius = style_ == 3 ? 0 : 6;
  const QRectF outer(rect());

  QPainterPath shape;
  shape.addRoundedRect(outer, radius, radius);
  p.fillPath(shape, Zafo::ToQColor(colors.background));

  if (barSize_ > 0) {
    p.save();
    // Cuts the bar to the rounded corners; restore lifts the clip before the border and text are
    // drawn.
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 0, borderSize_ + barSize_, height()), Zafo::ToQColor(colors.bar));
    p.restore();
  }
  if (borderSize_ > 0) {
    // A pen is centred on its line, so moving in by half its width keeps the border inside the
    // widget: a border of 2 is drawn 1 pixel in, with radius 5 instead of 6.
    const qreal half = borderSize_ / 2.0;
    p.setPen(QPen(Zafo::ToQColor(colors.bar), borderSize_));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(half, half, -half, -half), std::max<qreal>(0, radius - half),
                      std::max<qreal>(0, radius - half));
  }

  const QRectF text = TextRect(width(), height());
  const QFont tf = MakeFont(titleFont_, titleSize_, titleBold_, false);
  const QFont cf = MakeFont(contentFont_, contentSize_, false, contentItalic_);
  qreal y = text.top();
  if (!title_.isEmpty()) {
    p.setPen(Zafo::ToQColor(colors.title));
    const qreal h = Zafo::WrappedTextSize(tf, title_, text.width()).height();
    Zafo::DrawWrappedText(p, QRectF(text.left(), y, text.width(), text.bottom() - y), tf, title_);
    y += h + (compact_ ? 0 : 2);
  }
  if (!content_.isEmpty() && y < text.bottom()) {
    p.setPen(Zafo::ToQColor(colors.content));
    Zafo::DrawWrappedText(p, QRectF(text.left(), y, text.width(), text.bottom() - y), cf, content_);
  }
  // A child paints after its parent, so the cross gets the colour in time for this repaint.
  if (auto* close = static_cast<NoteCloseButton*>(closeWidget_))
    close->crossColor = Zafo::ToQColor(colors.title);
}

void GraffitiNote::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // A left press stays accepted here; the base class would pass it on to the parent.
    emit Pressed(this);
    return;
  }
  QWidget::mousePressEvent(event);
}
