/*
 * Stacks notes inside one window and slides them in and out. The order of entries_ is the stacking
 * order, and resting places are computed from it on demand instead of being stored. Add appends an
 * entry, puts the note outside the area and has MoveTo slide it in. The display timer, a close
 * click and direct callers all end in Remove, which takes the entry out, restacks the rest and
 * slides the note away until Finish announces it and schedules its deletion. A leaving note is
 * thus still visible but no longer in entries_.
 */
#include "platform/pack/GraffitiWindowNotifier.h"

#include <QEasingCurve>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <utility>

#include "platform/pack/GraffitiNote.h"

namespace {

const char* const kMoveAnimation = "noteMove";

QEasingCurve CurveFor(int easing) {
  switch (easing) {
    case 1:
      return QEasingCurve::InQuad;
    case 2:
      return QEasingCurve::OutQuad;
    case 3:
      return QEasingCurve::InOutQuad;
    default:
      return QEasingCurve::Linear;
  }
}

// Positions 4 and 5 are neither left nor right, which is how the geometry code arrives at its
// centred branches.
bool IsLeft(int position) { return position == 0 || position == 2; }
bool IsRight(int position) { return position == 1 || position == 3; }
bool IsBottom(int position) { return position == 2 || position == 3 || position == 5; }

}  // namespace

GraffitiWindowNotifier::GraffitiWindowNotifier(QWidget* window) : QObject(window), window_(window) {
  if (window_) window_->installEventFilter(this);
}

// The list is emptied first and each note is disconnected before its deletion, so the destroyed
// handler set up in Add does not run and restack during teardown.
GraffitiWindowNotifier::~GraffitiWindowNotifier() {
  // The notes shown are ours: they go with the notifier.
  const QList<Entry> entries = std::exchange(entries_, {});
  for (const Entry& e : entries) {
    if (!e.note) continue;
    e.note->disconnect(this);
    e.note->notifier_ = nullptr;
    delete e.note.data();
  }
}

void GraffitiWindowNotifier::SetPosition(int position) {
  position_ = (position >= 0 && position <= 5) ? position : 0;
  Restack(false);
}

void GraffitiWindowNotifier::SetMargin(int px) {
  margin_ = px < 0 ? 0 : px;
  Restack(false);
}

QList<GraffitiNote*> GraffitiWindowNotifier::Notes() const {
  QList<GraffitiNote*> list;
  for (const Entry& e : entries_)
    if (e.note) list.append(e.note);
  return list;
}

// Doubles as the test for being in the stack: a note already sliding out gives -1, so a second
// Remove for it does nothing.
int GraffitiWindowNotifier::IndexOf(const GraffitiNote* note) const {
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].note == note) return i;
  return -1;
}

QRect GraffitiWindowNotifier::Area() const {
  if (!window_) return QRect();
  auto* mw = qobject_cast<QMainWindow*>(window_.data());
  if (!mw) return window_->rect();
  if (QWidget* central = mw->centralWidget()) return central->geometry();
  // No central widget: the window below its menu bar and top tool bars, above its status bar.
  QRect r = mw->rect();
  if (QWidget* menu = mw->menuWidget(); menu && menu->isVisible())
    r.setTop(std::max(r.top(), menu->geometry().bottom() + 1));
  for (QToolBar* bar : mw->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
    // A floating tool bar is a window of its own and takes no room from this one.
    if (!bar->isVisible() || bar->isFloating()) continue;
    if (mw->toolBarArea(bar) == Qt::TopToolBarArea)
      r.setTop(std::max(r.top(), bar->geometry().bottom() + 1));
  }
  if (QStatusBar* status = mw->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
      status && status->isVisible())
    r.setBottom(std::min(r.bottom(), status->geometry().top() - 1));
  return r;
}

// Adds up the heights of the earlier notes, so the result does not depend on where a sliding note
// happens to be. With margin 10 and earlier notes 40 and 60 high, the third note's offset is 10 +
// 50 + 70 = 130. In an area with top 0 and bottom 399, a third note 30 high rests at y 130 when
// stacked from the top and at 399 + 1 - 130 - 30 = 240 from the bottom.
QRect GraffitiWindowNotifier::TargetGeometry(int index) const {
  const QRect area = Area();
  if (index < 0 || index >= entries_.size() || !entries_[index].note) return QRect();
  int offset = margin_;
  for (int i = 0; i < index; ++i)
    if (entries_[i].note) offset += entries_[i].note->height() + margin_;
  const GraffitiNote* note = entries_[index].note;
  const int w = note->width();
  const int h = note->height();
  int x;
  if (IsLeft(position_))
    x = area.left() + margin_;
  else if (IsRight(position_))
    x = area.right() + 1 - margin_ - w;
  else
    x = area.left() + (area.width() - w) / 2;
  const int y = IsBottom(position_) ? area.bottom() + 1 - offset - h : area.top() + offset;
  return QRect(x, y, w, h);
}

// Gives the place just outside the area's edge. The side tests come first, so notes in the corners
// travel sideways and only the centred ones travel vertically.
QPoint GraffitiWindowNotifier::OffstagePosition(const QRect& target) const {
  const QRect area = Area();
  if (IsLeft(position_)) return QPoint(area.left() - target.width(), target.top());
  if (IsRight(position_)) return QPoint(area.right() + 1, target.top());
  if (IsBottom(position_)) return QPoint(target.left(), area.bottom() + 1);
  return QPoint(target.left(), area.top() - target.height());
}

void GraffitiWindowNotifier::MoveTo(GraffitiNote* note, const QPoint& pos, bool animated) {
  auto* anim = note->findChild<QPropertyAnimation*>(QLatin1String(kMoveAnimation),
                                                    Qt::FindDirectChildrenOnly);
  // Stopped for a direct move too, or the running animation would overwrite the position set
  // below.
  if (anim) anim->stop();
  if (!animated || animationTime_ <= 0) {
    note->move(pos);
    return;
  }
  if (!anim) {
    anim = new QPropertyAnimation(note, "pos", note);
    anim->setObjectName(QLatin1String(kMoveAnimation));
  }
  // Drops the finished handler of an earlier slide-out, which would otherwise end the note when
  // this movement is over.
  anim->disconnect(this);
  anim->setDuration(animationTime_);
  anim->setEasingCurve(CurveFor(easing_));
  anim->setStartValue(note->pos());
  anim->setEndValue(pos);
  anim->start();
}

void GraffitiWindowNotifier::Restack(bool animated) {
  for (int i = 0; i < entries_.size(); ++i) {
    GraffitiNote* note = entries_[i].note;
    if (!note) continue;
    const QPoint target = TargetGeometry(i).topLeft();
    // A note still sliding in keeps sliding, towards its new place.
    MoveTo(note, target, animated);
  }
}

void GraffitiWindowNotifier::Add(GraffitiNote* note, int displayTimeMs) {
  if (!note || !window_ || IndexOf(note) >= 0) return;
  if (note->notifier_ && note->notifier_ != this) note->notifier_->Remove(note);
  note->notifier_ = this;
  note->setParent(window_);
  note->ApplySize();  // the window's font may differ from the one it was measured in

  Entry entry{note, nullptr};
  if (displayTimeMs > 0) {
    entry.timer = new QTimer(this);
    entry.timer->setSingleShot(true);
    entry.timer->setInterval(displayTimeMs);
    QPointer<GraffitiNote> guard(note);
    connect(entry.timer, &QTimer::timeout, this, [this, guard] {
      if (guard) Remove(guard);
    });
  }
  // Appended before TargetGeometry is called below, because the new note's place is that of the
  // last index.
  entries_.append(entry);

  connect(note, &GraffitiNote::Pressed, this, [this](GraffitiNote* n) {
    if (IndexOf(n) >= 0) emit NotePressed(this, n);
  });
  connect(note, &GraffitiNote::CloseClicked, this, [this](GraffitiNote* n) { Remove(n); });
  connect(note, &QObject::destroyed, this, [this](QObject* gone) {
    for (int i = 0; i < entries_.size(); ++i) {
      // The pointer of the note being destroyed already reads null.
      if (entries_[i].note.isNull() || entries_[i].note.data() == gone) {
        delete entries_[i].timer;
        entries_.removeAt(i);
        Restack(true);
        return;
      }
    }
  });

  const QRect target = TargetGeometry(int(entries_.size()) - 1);
  // Positioned before it is shown, so it does not flash up elsewhere. Without animation it is
  // already at its resting place and MoveTo changes nothing.
  note->move(animationTime_ > 0 ? OffstagePosition(target) : target.topLeft());
  note->show();
  note->raise();
  MoveTo(note, target.topLeft(), true);
  if (entry.timer) entry.timer->start();
  emit NoteShown(this, note);
}

void GraffitiWindowNotifier::Remove(GraffitiNote* note) {
  const int index = IndexOf(note);
  if (index < 0) return;
  // Out of the list before Restack, so the later notes close the gap while this one is still
  // leaving.
  const Entry entry = entries_.takeAt(index);
  delete entry.timer;
  Restack(true);

  if (animationTime_ <= 0) {
    Finish(note);
    return;
  }
  // Slide out towards the side it came from, then go.
  const QRect now(note->pos(), note->size());
  MoveTo(note, OffstagePosition(now), true);
  // Looked up and connected only after MoveTo, which drops such connections. The animation time is
  // above 0 here, so MoveTo has left an animation to find.
  auto* anim = note->findChild<QPropertyAnimation*>(QLatin1String(kMoveAnimation),
                                                    Qt::FindDirectChildrenOnly);
  QPointer<GraffitiNote> guard(note);
  connect(anim, &QPropertyAnimation::finished, this, [this, guard] {
    if (guard) Finish(guard);
  });
}

// Without animation this can run inside the note's own CloseClicked signal, so the deletion is
// left to the event loop. NoteHidden goes out while the pointer is still valid.
void GraffitiWindowNotifier::Finish(GraffitiNote* note) {
  note->disconnect(this);
  note->hide();
  emit NoteHidden(this, note);
  note->notifier_ = nullptr;
  note->deleteLater();
}

bool GraffitiWindowNotifier::eventFilter(QObject* watched, QEvent* event) {
  // Notes in a right or bottom corner follow the window's size.
  if (watched == window_ && event->type() == QEvent::Resize) Restack(false);
  return QObject::eventFilter(watched, event);
}
