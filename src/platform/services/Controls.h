// The plain controls the windows are built from: canvas, label and single-line text field,
// each with the events the windows bind (one optional handler per event, raised only when
// set, receiving the control first), and a window's table of controls by name.
#pragma once

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QScopedValueRollback>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

#include "core/Exceptions.h"
#include "platform/services/Anchors.h"
#include "platform/services/Color.h"
#include "platform/services/Picture.h"

class QPainter;

namespace Zafo {

// A drawing surface. A paint draws the backdrop picture (if any) at the top-left corner,
// then raises Paint with a painter on the canvas and the rectangles that need repainting.
// Transparent: what the canvas does not draw shows the parent's background. Takes no
// focus.
class Canvas : public QWidget {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent = nullptr);

  void SetBackdrop(const Picture& picture);
  const Picture& Backdrop() const { return backdrop_; }

  std::function<void(Canvas*, QPainter&, const QList<QRect>&)> Paint;
  // Returns whether the canvas claims the press (then the release comes to MouseUp).
  std::function<bool(Canvas*, int x, int y)> MouseDown;
  std::function<void(Canvas*, int x, int y)> MouseUp;
  // Moves over the canvas, with or without a button held.
  std::function<void(Canvas*, int x, int y)> MouseMove;
  std::function<void(Canvas*)> MouseEnter;
  std::function<void(Canvas*)> MouseExit;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Picture backdrop_;
  bool pressClaimed_ = false;
};

// A text label: plain text (never interpreted as markup), not selectable, no focus.
// Its mouse events go to overridable Event_ members whose default bodies raise the
// handlers; hyperlink labels override them. A single-line text wider than the label is
// drawn in a smaller font until it fits (its font property stays), and from its start if
// it is too wide even then.
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  void SetTextColor(Color color);
  Color TextColor() const;
  void SetUnderline(bool on);
  bool Underline() const;
  void SetMultiline(bool on);  // wraps, text from the top-left

  // Runs the label's opening once its window has created all controls.
  void Open();

  std::function<void(Label*)> Opening;
  // Returns whether the label claims the press; only a claimed press delivers its release.
  std::function<bool(Label*, int x, int y)> MouseDown;
  std::function<void(Label*, int x, int y)> MouseUp;
  std::function<void(Label*, int x, int y)> MouseMove;
  std::function<void(Label*)> MouseEnter;
  std::function<void(Label*)> MouseExit;

 protected:
  virtual void Event_Opening();
  virtual bool Event_MouseDown(int x, int y);
  virtual void Event_MouseUp(int x, int y);
  virtual void Event_MouseMove(int x, int y);
  virtual void Event_MouseEnter();
  virtual void Event_MouseExit();

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressClaimed_ = false;
  // Whether the pointer is over the label as its enter and exit notifications tell it. A
  // modal window opened by the label's own press takes the pointer away and gives it back
  // when it closes; that raises neither notification unless the pointer has really left,
  // and the pointer resting where it was pressed is no movement.
  bool hovered_ = false;
  bool inPress_ = false;
  bool leftDuringPress_ = false;
  bool holdUntilMoved_ = false;
  QPoint heldPointer_;
  bool opened_ = false;
};

class TextFit;

// When a user's change of a line edit's text is reported: a key's change waits for the
// key's real release (which reports it, however often a held key repeats), or for the
// focus to leave before that release; every other change is reported at once. A text
// field and a combo box each keep one.
class KeyEditGate {
 public:
  // Call around the base class's key press handling.
  [[nodiscard]] QScopedValueRollback<bool> Pressing() {
    return QScopedValueRollback<bool>(inPress_, true);
  }
  // On the line edit's textEdited: whether the change is to be reported now.
  bool ReportNow();
  // A key's real release reports any change its press made.
  void Released() { pending_ = false; }
  // On a focus loss: whether a key's change is still unreported (and now taken).
  bool TakePending() { return std::exchange(pending_, false); }

 private:
  bool inPress_ = false;
  bool pending_ = false;
};

// A single-line text field. KeyDown gets each pressed key's text and returns True to keep
// the key from the field; KeyUp gets each released key's text (a held key's auto-repeat
// releases are no releases: only the real one counts); FocusLost runs when the keyboard
// focus moves away from the field (a menu or popup that takes it is no move, see
// IsFocusMove). TextEdited runs after every change of the text by the user that no key
// release reports: a paste, cut, delete, undo or redo by the pointer or a menu, a
// middle-click paste, a drop, an input method's text; and, as the field loses the focus,
// for a key's change whose release went elsewhere. Setting the text from code raises none
// of them.
// While the field has no focus its text shows from its start, in a smaller font where the
// text is wider than the field (TextFit); once it has the focus, the cursor stands at the
// end of a text the program set.
class TextField : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextField(QWidget* parent = nullptr);

  void SetColors(Color background, Color text);

  std::function<bool(TextField*, const QString& key)> KeyDown;
  std::function<void(TextField*, const QString& key)> KeyUp;
  std::function<void(TextField*)> FocusLost;
  std::function<void(TextField*)> TextEdited;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TextFit* fit_;
  KeyEditGate keyEdit_;
};

// Clears FocusLost and TextEdited (which a focus loss can raise) of every text field inside
// window. A window's destructor calls it first: a window destroyed while shown is hidden
// by Qt on the way, and the focus loss that delivers must not run the half-destroyed
// window's handlers.
void ClearFocusLostHandlers(QWidget* window);

// Whether a focus loss for this reason is a move of the focus to somewhere else, popupOpen
// telling whether a popup (a menu, a list) is open: a menu (of the menu bar, a toolbar or
// a context menu) that opens takes the keyboard focus only until it closes, which is no
// move, and so does the menu bar taken by the keyboard. A window's loss of the activation
// moves the focus, unless it went to an open popup.
bool IsFocusMove(Qt::FocusReason reason, bool popupOpen);
// The same with the popup that is open now, if any.
bool IsFocusMove(Qt::FocusReason reason);

// An editable combo box as the windows use it: typed text is never added as a row, never
// completed and never selects a row, not even one of the same text. Its text fits as a
// text field's does. KeyUp gets each released key's text and TextEdited each other change
// of the text by the user, as a text field's do.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  std::function<void(ComboBox*, const QString& key)> KeyUp;
  std::function<void(ComboBox*)> TextEdited;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TextFit* fit_;
  KeyEditGate keyEdit_;
};

// Keeps the text of a line edit whole while it is not being edited (its focus owner has
// no focus): scrolled to its start, and in a font made smaller (FittedFont) where the
// text is wider than the line edit. While it is edited, the line edit has the font the
// window gave it. The geometry never changes.
class TextFit : public QObject {
  Q_OBJECT
 public:
  TextFit(QLineEdit* edit, QWidget* focusOwner);

  // Applies the rule for the current text and focus; fromStart when the text is to show
  // from its start (the focus has just left, or the program set the text).
  void Refit(bool fromStart = false);
  // The focus owner gets the focus: a text shown from its start only for the view gets the
  // cursor at its end, where the next key adds to it.
  void FocusIn();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFont DesignFont() const;

  QLineEdit* edit_;
  QWidget* focusOwner_;
  QFont design_;  // the font the window set (or the line edit inherited)
  bool designInherited_ = true;
  bool applying_ = false;
  bool typed_ = false;           // the coming text change is the user's edit
  bool shownFromStart_ = false;  // the cursor went to the start to show the text whole
};

// font made smaller step by step (a pixel, or half a point) until text is at most width
// wide, down to 8 pixels or 6 points; font itself where the text fits.
QFont FittedFont(QFont font, const QString& text, qreal width);

// Fonts of the design: the platform's user-interface font at a size in logical pixels
// (0: the platform's default size).
QFont SystemFont(int size, bool bold = false);

// Places a control given in its window's coordinates: the rectangle is converted into the
// coordinates of the control's parent, which must already be placed inside root.
void PlaceInWindow(QWidget* control, const QRect& windowRect, QWidget* root);

// A window's controls by name. The window creates each control through its table, which
// names the control after its entry and keeps it under that name; every use looks it up
// again (a control that is gone is not found).
class ControlTable {
 public:
  // Creates a control of type T from args (its parent among them) and keeps it under name.
  // For controls that are no widgets of the window's area or that the window places itself.
  template <class T, class... Args>
  T* Create(const QString& name, Args&&... args) {
    auto* control = new T(std::forward<Args>(args)...);
    Register(name, control);
    return control;
  }
  // Creates a control on parent (the window's area or a control on it), keeps it under
  // name and places it at windowRect, given in the coordinates of root (see
  // PlaceInWindow). With anchors, the control keeps its distances to those edges of its
  // parent when the parent is resized; without, it stays where it was placed.
  template <class T>
  T* Add(const QString& name, QWidget* parent, const QRect& windowRect, QWidget* root,
         Qt::Edges anchors = {}) {
    T* control = Create<T>(name, parent);
    PlaceInWindow(control, windowRect, root);
    if (anchors) Anchor(control, anchors);
    return control;
  }

  // The control of that name as T, or nullptr when there is none of that type.
  template <class T = QObject>
  T* Find(const QString& name) const {
    return qobject_cast<T*>(controls_.value(name).data());
  }
  // The control of that name as T; a missing control is a nil-object failure.
  template <class T>
  T* Get(const QString& name) const {
    T* control = Find<T>(name);
    if (!control) throw NilObjectException(QStringLiteral("Kein Steuerelement: ") + name);
    return control;
  }
  QStringList Names() const { return order_; }  // in creation order

 private:
  void Register(const QString& name, QObject* control);

  QHash<QString, QPointer<QObject>> controls_;
  QStringList order_;
};

}  // namespace Zafo
