#include "platform/Controls.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <limits>

namespace Zafo {
namespace {

QPoint localPos(const QMouseEvent* event) { return event->position().toPoint(); }

}  // namespace

// ---- Canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  setMouseTracking(true);
}

void Canvas::SetBackdrop(const Picture& picture) {
  backdrop_ = picture;
  update();
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter g(this);
  if (!backdrop_.isNull()) {
    // At its size in device-independent pixels, from the representation that suits the
    // screen.
    g.drawPixmap(QRect(QPoint(0, 0), backdrop_.Size()), backdrop_.Best(devicePixelRatioF()));
  }
  if (Paint) {
    QList<QRect> areas;
    for (const QRect& r : event->region()) areas.append(r);
    Paint(this, g, areas);
  }
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  const QPoint p = localPos(event);
  pressClaimed_ = MouseDown ? MouseDown(this, p.x(), p.y()) : false;
  event->accept();  // the canvas is the target of the click, claimed or not
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!pressClaimed_) return;
  pressClaimed_ = false;
  const QPoint p = localPos(event);
  if (MouseUp) MouseUp(this, p.x(), p.y());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPoint p = localPos(event);
  if (MouseMove) MouseMove(this, p.x(), p.y());
}

void Canvas::enterEvent(QEnterEvent*) {
  if (MouseEnter) MouseEnter(this);
}

void Canvas::leaveEvent(QEvent*) {
  if (MouseExit) MouseExit(this);
}

// ---- Label

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(false);
}

void Label::SetTextColor(Color color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(p);
}

Color Label::TextColor() const { return FromQColor(palette().color(QPalette::WindowText)); }

void Label::SetUnderline(bool on) {
  QFont f = font();
  f.setUnderline(on);
  setFont(f);
}

bool Label::Underline() const { return font().underline(); }

void Label::SetMultiline(bool on) {
  setWordWrap(on);
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  setAlignment(horizontal | (on ? Qt::AlignTop : Qt::AlignVCenter));
}

void Label::Open() {
  if (opened_) return;
  opened_ = true;
  Event_Opening();
}

void Label::Event_Opening() {
  if (Opening) Opening(this);
}

bool Label::Event_MouseDown(int x, int y) { return MouseDown ? MouseDown(this, x, y) : false; }

void Label::Event_MouseUp(int x, int y) {
  if (MouseUp) MouseUp(this, x, y);
}

void Label::Event_MouseMove(int x, int y) {
  if (MouseMove) MouseMove(this, x, y);
}

void Label::Event_MouseEnter() {
  if (MouseEnter) MouseEnter(this);
}

void Label::Event_MouseExit() {
  if (MouseExit) MouseExit(this);
}

void Label::mousePressEvent(QMouseEvent* event) {
  const QPoint p = localPos(event);
  pressClaimed_ = false;
  pressClaimed_ = Event_MouseDown(p.x(), p.y());
  // A claimed press keeps the pointer grab so that the release comes here; an unclaimed
  // one is not passed to the parent either: the label is the target of the click.
  event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!pressClaimed_) return;
  pressClaimed_ = false;
  const QPoint p = localPos(event);
  Event_MouseUp(p.x(), p.y());
}

void Label::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = localPos(event);
  Event_MouseMove(p.x(), p.y());
}

void Label::enterEvent(QEnterEvent*) { Event_MouseEnter(); }

void Label::leaveEvent(QEvent*) { Event_MouseExit(); }

// ---- TextField

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  setFrame(true);
  setEchoMode(QLineEdit::Normal);
  setFocusPolicy(Qt::StrongFocus);
  // No length limit (a plain line edit stops at 32767 characters).
  setMaxLength(std::numeric_limits<int>::max());
}

void TextField::SetColors(Color background, Color text) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(background));
  p.setColor(QPalette::Text, ToQColor(text));
  setPalette(p);
}

void TextField::keyPressEvent(QKeyEvent* event) {
  if (KeyDown && KeyDown(this, event->text())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextField::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (KeyUp) KeyUp(this, event->text());
}

void TextField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A context menu or a popup that opens from the field does not take the focus away.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (FocusLost) FocusLost(this);
}

// ---- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setFocusPolicy(Qt::StrongFocus);
  // Qt selects the row whose text equals the typed text when the editing ends (Return or
  // focus out). Here typing never chooses a row: the selected row changes only when the
  // user picks one or the program sets it, and the typed text stays the box's text.
  QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

// ---- helpers

QFont SystemFont(int size, bool bold) {
  QFont f = QApplication::font();
  if (size > 0) f.setPixelSize(size);
  f.setBold(bold);
  f.setItalic(false);
  f.setUnderline(false);
  return f;
}

void PlaceInWindow(QWidget* control, const QRect& windowRect, QWidget* root) {
  QWidget* parent = control->parentWidget();
  const QPoint origin = (parent && parent != root) ? parent->mapTo(root, QPoint(0, 0)) : QPoint();
  control->setGeometry(windowRect.translated(-origin));
}

void ControlTable::Register(const QString& name, QObject* control) {
  if (control->objectName().isEmpty()) control->setObjectName(name);
  if (!controls_.contains(name)) order_.append(name);
  controls_.insert(name, control);
}

QObject* ControlTable::Find(const QString& name) const { return controls_.value(name).data(); }

}  // namespace Zafo
