#include "platform/services/Controls.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/services/FontPreload.h"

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
  inPress_ = true;
  leftDuringPress_ = false;
  {
    const auto pressOver = qScopeGuard([this] { inPress_ = false; });
    pressClaimed_ = Event_MouseDown(p.x(), p.y());
  }
  // A window that the press opened took the pointer: it has left only if it is elsewhere
  // now. When it is still here, the label stays entered.
  if (leftDuringPress_) {
    leftDuringPress_ = false;
    const bool over = isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
    if (!over && hovered_) {
      hovered_ = false;
      holdUntilMoved_ = false;
      Event_MouseExit();
    }
  }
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
  if (holdUntilMoved_) {
    if (event->globalPosition().toPoint() == heldPointer_) return;
    holdUntilMoved_ = false;
  }
  const QPoint p = localPos(event);
  Event_MouseMove(p.x(), p.y());
}

void Label::enterEvent(QEnterEvent*) {
  if (hovered_) return;
  hovered_ = true;
  Event_MouseEnter();
}

void Label::leaveEvent(QEvent*) {
  if (inPress_) {
    leftDuringPress_ = true;
    holdUntilMoved_ = true;
    heldPointer_ = QCursor::pos();
    return;
  }
  hovered_ = false;
  holdUntilMoved_ = false;
  Event_MouseExit();
}

void Label::paintEvent(QPaintEvent* event) {
  const QString shown = text();
  const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  if (wordWrap() || shown.isEmpty() ||
      QFontMetricsF(font()).horizontalAdvance(shown) <= box.width()) {
    QLabel::paintEvent(event);
    return;
  }
  const QFont fitted = FittedFont(font(), shown, box.width());
  Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  if (QFontMetricsF(fitted).horizontalAdvance(shown) > box.width())
    align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;  // too wide even so
  QPainter p(this);
  p.setFont(fitted);
  style()->drawItemText(&p, box, int(align) | Qt::TextSingleLine, palette(), isEnabled(), shown,
                        foregroundRole());
}

// ---- TextField

namespace {

// The parent, once the font configuration is ready: a line edit lays out its text as it
// is made.
QWidget* AfterFontConfiguration(QWidget* parent) {
  AwaitFontConfiguration();
  return parent;
}

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(AfterFontConfiguration(parent)) {
  setFrame(true);
  setEchoMode(QLineEdit::Normal);
  setFocusPolicy(Qt::StrongFocus);
  // No length limit (a plain line edit stops at 32767 characters).
  setMaxLength(std::numeric_limits<int>::max());
  fit_ = new TextFit(this, this);
  // textEdited reports every change the user makes, and none the program makes.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (keyEdit_.ReportNow() && TextEdited) TextEdited(this);
  });
}

bool KeyEditGate::ReportNow() {
  if (inPress_) pending_ = true;
  return !inPress_;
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
  const auto pressing = keyEdit_.Pressing();
  QLineEdit::keyPressEvent(event);
}

void TextField::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  // X11 delivers a held key as pairs of press and release; only the last release is real.
  if (event->isAutoRepeat()) return;
  keyEdit_.Released();
  if (KeyUp) KeyUp(this, event->text());
}

void TextField::focusInEvent(QFocusEvent* event) {
  fit_->FocusIn();
  QLineEdit::focusInEvent(event);
}

void TextField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The focus left between a key's press and its release: the release goes elsewhere.
  if (keyEdit_.TakePending() && TextEdited) TextEdited(this);
  if (!IsFocusMove(event->reason())) return;
  if (FocusLost) FocusLost(this);
  fit_->Refit(true);
}

bool IsFocusMove(Qt::FocusReason reason, bool popupOpen) {
  switch (reason) {
    case Qt::PopupFocusReason:    // a popup menu or list opens
    case Qt::MenuBarFocusReason:  // the menu bar takes the keyboard (Alt, F10)
      return false;
    case Qt::ActiveWindowFocusReason:
      // Where the window system gives a menu's popup window the activation, the focus
      // leaves with the window; the popup still only borrows it.
      return !popupOpen;
    default:
      return true;
  }
}

bool IsFocusMove(Qt::FocusReason reason) {
  return IsFocusMove(reason, QApplication::activePopupWidget() != nullptr);
}

void ClearFocusLostHandlers(QWidget* window) {
  for (TextField* field : window->findChildren<TextField*>()) {
    field->FocusLost = nullptr;
    field->TextEdited = nullptr;
  }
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
  fit_ = new TextFit(lineEdit(), this);
  // A key's change is reported by its release; every other change by the user at once.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (keyEdit_.ReportNow() && TextEdited) TextEdited(this);
  });
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  const auto pressing = keyEdit_.Pressing();
  QComboBox::keyPressEvent(event);
}

void ComboBox::keyReleaseEvent(QKeyEvent* event) {
  QComboBox::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  keyEdit_.Released();
  if (KeyUp) KeyUp(this, event->text());
}

void ComboBox::focusInEvent(QFocusEvent* event) {
  fit_->FocusIn();
  QComboBox::focusInEvent(event);
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // The focus left between a key's press and its release: the release goes elsewhere.
  if (keyEdit_.TakePending() && TextEdited) TextEdited(this);
  if (IsFocusMove(event->reason())) fit_->Refit(true);  // from its start
}

// ---- TextFit

TextFit::TextFit(QLineEdit* edit, QWidget* focusOwner)
    : QObject(edit), edit_(edit), focusOwner_(focusOwner), design_(edit->font()) {
  designInherited_ = !edit->testAttribute(Qt::WA_SetFont);
  edit->installEventFilter(this);
  if (focusOwner != edit) focusOwner->installEventFilter(this);
  // A text the program sets shows from its start; one the user types keeps the cursor
  // where the typing puts it. The user's edit is reported just before the change.
  connect(edit, &QLineEdit::textEdited, this, [this] { typed_ = true; });
  connect(edit, &QLineEdit::textChanged, this, [this] {
    const bool typed = std::exchange(typed_, false);
    Refit(!typed);
  });
}

QFont TextFit::DesignFont() const {
  // A line edit that follows its parent's font (the one inside a combo box) has the
  // parent's current font as its design.
  if (designInherited_ && edit_->parentWidget()) return edit_->parentWidget()->font();
  return design_;
}

void TextFit::Refit(bool fromStart) {
  if (applying_) return;
  const QFont design = DesignFont();
  QFont wanted = design;
  // A line edit not yet shown has no final size to fit into.
  if (!focusOwner_->hasFocus() && edit_->isVisible()) {
    // The text area of a line edit: inside its frame and text margins, less the two
    // pixels Qt keeps at each side and the cursor's pixel. A text that fits there shows
    // whole once the cursor stands at its start.
    QRect area = edit_->contentsRect().marginsRemoved(edit_->textMargins());
    if (edit_->hasFrame()) {
      const int frame = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
      area.adjust(frame, frame, -frame, -frame);
    }
    wanted = FittedFont(design, edit_->text(), area.width() - 5);
    if (fromStart) {
      edit_->setCursorPosition(0);
      shownFromStart_ = true;
    }
  }
  // A design font that comes from the parent is given back as "follow the parent".
  const bool inherit = designInherited_ && wanted == design;
  if (edit_->font() == wanted && edit_->testAttribute(Qt::WA_SetFont) == !inherit) return;
  applying_ = true;
  edit_->setFont(inherit ? QFont() : wanted);
  applying_ = false;
}

void TextFit::FocusIn() {
  // Before the line edit's own focus handling: a Tab still selects the whole text, a click
  // still puts the cursor where it points.
  if (std::exchange(shownFromStart_, false)) edit_->end(false);
  Refit();
}

bool TextFit::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == edit_ && type == QEvent::FontChange && !applying_) {
    // The window set the line edit's own font, or the parent's font reached it.
    design_ = edit_->font();
    designInherited_ = !edit_->testAttribute(Qt::WA_SetFont);
    Refit();
  } else if (type == QEvent::Resize || type == QEvent::Show ||
             (watched != edit_ && type == QEvent::FontChange)) {
    Refit();
  }
  return false;
}

// ---- helpers

QFont FittedFont(QFont font, const QString& text, qreal width) {
  auto smaller = [&font] {
    if (font.pixelSize() > 0) {
      if (font.pixelSize() <= 8) return false;
      font.setPixelSize(font.pixelSize() - 1);
    } else {
      if (font.pointSizeF() <= 6) return false;
      font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return true;
  };
  while (QFontMetricsF(font).horizontalAdvance(text) > width && smaller()) {
  }
  return font;
}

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
  control->setObjectName(name);
  if (!controls_.contains(name)) order_.append(name);
  controls_.insert(name, control);
}

}  // namespace Zafo
