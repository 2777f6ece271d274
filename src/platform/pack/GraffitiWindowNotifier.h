// Toast notes in a corner of one window.
//
// The notifier belongs to its window (it is a child object of it, not a widget). Add shows
// a note at once: the first note sits Margin pixels from the chosen corner of the window's
// content area (below a main window's menu bar and tool bars), every further note stacks
// Margin pixels beyond the previous one. A note goes when its display time is up, when its
// close button is clicked or on Remove; the notes after it move up to close the gap. Notes
// slide in from the window's side edge and out again over AnimationTime milliseconds.
//
// The notifier owns a note from Add on and deletes it after it has gone; callers must not
// keep the pointer past NoteHidden.
//
// Position: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, 4 top centre,
// 5 bottom centre. Easing: 0 linear, 1 quadratic ease-in, 2 quadratic ease-out,
// 3 quadratic ease-in-out.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class GraffitiNote;
class QTimer;
class QPropertyAnimation;

class GraffitiWindowNotifier : public QObject {
  Q_OBJECT
 public:
  explicit GraffitiWindowNotifier(QWidget* window);
  ~GraffitiWindowNotifier() override;

  QWidget* Window() const { return window_; }

  int Position() const { return position_; }
  void SetPosition(int position);
  int Margin() const { return margin_; }
  void SetMargin(int px);
  int AnimationTime() const { return animationTime_; }
  void SetAnimationTime(int ms) { animationTime_ = ms < 0 ? 0 : ms; }
  int Easing() const { return easing_; }
  void SetEasing(int easing) { easing_ = easing; }
  // Kept for the program's settings: this platform shows no dock badge.
  bool ShowCountInDock() const { return showCountInDock_; }
  void SetShowCountInDock(bool on) { showCountInDock_ = on; }

  // Shows the note, stacked after the notes already shown, and takes it away after
  // displayTimeMs milliseconds (0 or less: it stays until it is closed or removed).
  // A note that is already shown, or none, is ignored.
  void Add(GraffitiNote* note, int displayTimeMs);
  // Takes the note away at once (it leaves the stack now and slides out).
  void Remove(GraffitiNote* note);

  // The notes currently shown, from the corner outwards.
  QList<GraffitiNote*> Notes() const;
  int Count() const { return int(entries_.size()); }

  // Where the note at that index of the stack rests, in the window's coordinates.
  QRect TargetGeometry(int index) const;
  // The region of the window in which the notes stack.
  QRect Area() const;

 signals:
  void NoteShown(GraffitiWindowNotifier* sender, GraffitiNote* note);
  void NoteHidden(GraffitiWindowNotifier* sender, GraffitiNote* note);
  void NotePressed(GraffitiWindowNotifier* sender, GraffitiNote* note);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QPointer<GraffitiNote> note;
    QTimer* timer = nullptr;
  };
  int IndexOf(const GraffitiNote* note) const;
  QPoint OffstagePosition(const QRect& target) const;
  void MoveTo(GraffitiNote* note, const QPoint& pos, bool animated);
  void Restack(bool animated);
  void Finish(GraffitiNote* note);

  QPointer<QWidget> window_;
  QList<Entry> entries_;
  int position_ = 0;
  int margin_ = 10;
  int animationTime_ = 250;
  int easing_ = 0;
  bool showCountInDock_ = false;
};
