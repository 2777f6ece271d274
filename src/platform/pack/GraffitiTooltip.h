// Tooltips that the program's own mouse handlers show and hide.
//
// GraffitiTooltip is a non-visual manager (a child object of its window) that keeps its
// items in the order they were added. It watches no mouse: a window's enter, move and
// exit handlers look an item up with Item, then Show or Hide it.
//
// A GraffitiTooltipItem belongs to one control and shows either a text, wrapped into lines
// so that the tooltip is no wider than its maximum width, or a container widget, at the
// container's size. Where Show places the tooltip is the manager's placement: next to the
// mouse pointer, and again at the pointer's current place when it is already shown
// (AtPointer, the default); or beside its control, where it stays while it is shown
// (AtControl). Show does nothing while the control is not visible. Hide hides it, and the
// manager then raises ItemHidden with the item, on every Hide.
//
// The tooltip window never takes activation or the keyboard focus and lets the mouse
// through, so it never steals the pointer from the control under it. Its text is plain.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class GraffitiTooltip;

class GraffitiTooltipItem : public QObject {
  Q_OBJECT
 public:
  // An item showing the text, wrapped to at most maximumWidth pixels.
  GraffitiTooltipItem(QWidget* control, const QString& text, int maximumWidth);
  // An item showing the container; the item takes ownership of it.
  GraffitiTooltipItem(QWidget* control, QWidget* container);
  ~GraffitiTooltipItem() override;

  QWidget* Control() const { return control_; }
  QWidget* Container() const { return container_; }
  GraffitiTooltip* Owner() const;

  QString Text() const { return text_; }
  // Replaces the text; setting the same text again changes nothing.
  void SetText(const QString& text);
  int MaximumWidth() const { return maximumWidth_; }

  void Show();
  void Hide();
  bool IsShown() const;

  // The tooltip window (made on the first Show).
  QWidget* Window() const { return popup_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnsurePopup();
  void UpdatePopupSize();

  QPointer<QWidget> control_;
  QPointer<QWidget> container_;
  QString text_;
  int maximumWidth_ = 0;
  QPointer<QWidget> popup_;
};

class GraffitiTooltip : public QObject {
  Q_OBJECT
 public:
  enum Placement { AtPointer, AtControl };

  explicit GraffitiTooltip(QObject* parent = nullptr);
  ~GraffitiTooltip() override;

  Placement GetPlacement() const { return placement_; }
  void SetPlacement(Placement placement) { placement_ = placement; }

  // Appends the item and becomes its owner. Attaches nothing to the item's control and
  // does not look for another item of that control. An item already in the list stays
  // where it is.
  void Add(GraffitiTooltipItem* item);
  // The first item, in the order added, that belongs to the control; nullptr if none.
  GraffitiTooltipItem* Item(const QWidget* control) const;

  QList<GraffitiTooltipItem*> Items() const;
  int Count() const { return int(Items().size()); }

 signals:
  void ItemHidden(GraffitiTooltip* sender, GraffitiTooltipItem* item);

 private:
  friend class GraffitiTooltipItem;
  QList<QPointer<GraffitiTooltipItem>> items_;
  Placement placement_ = AtPointer;
};
