// An accordion of collapsible sections. Each section (GraffitiAccordionItem) is a header
// with a caption over a container widget; a click on a header expands or collapses that
// section alone, so several can be open at once. The sections scroll as one column inside
// the accordion; the accordion shows no scroll bar of its own but reports its scroll range
// and position (ScrollMax, ScrollPosition, ScrollUpdate) so that a window can couple one.
//
// Header colours come in three states: collapsed, expanded, and under the pointer (which
// wins). A section's own colours apply when its CustomColors is on, else the accordion's
// when UseCustomColors is on, else the system palette's.
#pragma once

#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "platform/pack/ContrastColor.h"
#include "platform/services/Color.h"

class GraffitiAccordion;
class QPainter;
class QVariantAnimation;

// The drawing surface of one section header: a painter whose origin is the header's
// top-left corner, and the header's size in pixels.
class GraffitiAccordionGraphics {
 public:
  GraffitiAccordionGraphics(QPainter& painter, double width, double height)
      : painter_(painter), width_(width), height_(height) {}
  QPainter& Painter() const { return painter_; }
  double Width() const { return width_; }
  double Height() const { return height_; }

 private:
  QPainter& painter_;
  double width_;
  double height_;
};

// The six header colours that a section and the accordion both carry: background and text,
// each collapsed, expanded and under the pointer. Indexes 0-2 are the backgrounds, 3-5 the
// texts, so the text colour of a state is at that state + 3.
class GraffitiHeaderColors {
 public:
  virtual ~GraffitiHeaderColors() = default;
  Zafo::Color BackgroundColor() const { return colors_[0]; }
  void SetBackgroundColor(Zafo::Color c) { SetColor(0, c); }
  Zafo::Color BackgroundColorExpanded() const { return colors_[1]; }
  void SetBackgroundColorExpanded(Zafo::Color c) { SetColor(1, c); }
  Zafo::Color BackgroundColorOver() const { return colors_[2]; }
  void SetBackgroundColorOver(Zafo::Color c) { SetColor(2, c); }
  Zafo::Color TextColor() const { return colors_[3]; }
  void SetTextColor(Zafo::Color c) { SetColor(3, c); }
  Zafo::Color TextColorExpanded() const { return colors_[4]; }
  void SetTextColorExpanded(Zafo::Color c) { SetColor(4, c); }
  Zafo::Color TextColorOver() const { return colors_[5]; }
  void SetTextColorOver(Zafo::Color c) { SetColor(5, c); }

 protected:
  // Repaints what shows the colours.
  virtual void HeaderColorsChanged() = 0;
  Zafo::Color colors_[6] = {0, 0, 0, 0, 0, 0};

 private:
  void SetColor(int index, Zafo::Color c) {
    colors_[index] = c;
    HeaderColorsChanged();
  }
};

class GraffitiAccordionItem : public QObject, public GraffitiHeaderColors {
  Q_OBJECT
 public:
  // A section with its header caption and the container it shows when expanded. The
  // container is shown at the accordion's width and at the height it has when the section
  // is added.
  GraffitiAccordionItem(const QString& caption, QWidget* container, QObject* parent = nullptr);
  ~GraffitiAccordionItem() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QWidget* Container() const { return container_; }

  bool CustomColors() const { return customColors_; }
  void SetCustomColors(bool on);

  // Any value the program attaches; an invalid QVariant means "no value".
  QVariant Tag() const { return tag_; }
  void SetTag(const QVariant& tag);

  // The state the section is in or moving to. Before the section is added this only sets
  // its first state; afterwards it expands or collapses the section as a click does.
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool expanded);

  // The accordion the section was added to, or nullptr.
  GraffitiAccordion* Accordion() const { return accordion_; }

 private:
  friend class GraffitiAccordion;
  friend class GraffitiAccordionHeader;
  void HeaderColorsChanged() override;

  QString caption_;
  QPointer<QWidget> container_;
  bool customColors_ = false;
  QVariant tag_;
  bool expanded_ = false;

  // Kept by the accordion once the section is added.
  GraffitiAccordion* accordion_ = nullptr;
  QWidget* header_ = nullptr;
  QWidget* clip_ = nullptr;    // shows the uncovered region of the container
  QWidget* holder_ = nullptr;  // the container's parent, always at its full height
  int naturalHeight_ = 0;
  double extent_ = 0;  // the container's shown height in pixels (animated)
  QVariantAnimation* animation_ = nullptr;
};

class GraffitiAccordion : public QWidget, public GraffitiHeaderColors {
  Q_OBJECT
 public:
  explicit GraffitiAccordion(QWidget* parent = nullptr);
  ~GraffitiAccordion() override;

  // Expanding and collapsing animate over AnimationTime milliseconds when Animated is on.
  bool Animated() const { return animated_; }
  void SetAnimated(bool on) { animated_ = on; }
  int AnimationTime() const { return animationTime_; }
  void SetAnimationTime(int ms) { animationTime_ = ms; }
  int HeaderHeight() const { return headerHeight_; }
  void SetHeaderHeight(int height);

  // Accordion-wide header colours, used for sections without their own colours while
  // UseCustomColors is on.
  bool UseCustomColors() const { return useCustomColors_; }
  void SetUseCustomColors(bool on);

  // Appends a section under the others and takes ownership of it and its container.
  void AddItem(GraffitiAccordionItem* item);
  int ItemCount() const { return int(items_.size()); }
  GraffitiAccordionItem* Item(int index) const;

  // How far the sections can scroll (0 when they fit), and how far they are scrolled.
  // Setting the position limits it to 0 ... ScrollMax and raises no ScrollUpdate.
  int ScrollMax() const;
  int ScrollPosition() const { return scroll_; }
  void SetScrollPosition(int position);
  // Height of all headers and shown containers.
  int ContentHeight() const { return contentHeight_; }

  // Raises Opening, once; also done when the accordion is first shown.
  void Open();
  // True while a section is expanding or collapsing.
  bool IsAnimating() const;

  // A header's place in the accordion's coordinates (for tests and drawing checks).
  QRect HeaderRect(const GraffitiAccordionItem* item) const;
  // The colours a header shows in its current state.
  Zafo::Color HeaderBackgroundColor(const GraffitiAccordionItem* item) const;
  Zafo::Color HeaderTextColor(const GraffitiAccordionItem* item) const;

  // Handlers with a result; each is optional and receives the accordion first.
  // ItemClick: a click on a section's header at (x, y) in header coordinates; returning
  // true keeps the accordion from expanding or collapsing the section.
  std::function<bool(GraffitiAccordion*, GraffitiAccordionItem*, int x, int y)> ItemClick;
  // Header drawing: returning true means the handler drew that part itself.
  std::function<bool(GraffitiAccordion*, GraffitiAccordionGraphics& g, GraffitiAccordionItem*,
                     const QRectF& rect)>
      DrawItemBackground;
  std::function<bool(GraffitiAccordion*, GraffitiAccordionGraphics& g, GraffitiAccordionItem*,
                     const QRectF& rect)>
      DrawItemText;
  // The expander symbol's rectangle may be changed; the symbol is then drawn there.
  std::function<bool(GraffitiAccordion*, GraffitiAccordionGraphics& g, GraffitiAccordionItem*,
                     QRectF& rect)>
      DrawItemExpander;

 signals:
  void Opening(GraffitiAccordion* sender);
  // After an expand or collapse has finished, and after a wheel turn changed the scroll
  // range or position.
  void ScrollUpdate(GraffitiAccordion* sender);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class GraffitiAccordionItem;
  friend class GraffitiAccordionHeader;
  void HeaderColorsChanged() override;
  void Relayout();
  void MoveTo(GraffitiAccordionItem* item, bool expanded);
  void HeaderClicked(GraffitiAccordionItem* item, QPoint pos);
  void PaintHeader(QPainter& p, GraffitiAccordionItem* item, QSize size, bool hovered);
  void HeaderColors(const GraffitiAccordionItem* item, bool hovered, Zafo::Color& background,
                    Zafo::Color& text) const;

  bool animated_ = true;
  int animationTime_ = 250;
  int headerHeight_ = 24;
  bool useCustomColors_ = false;
  QWidget* content_ = nullptr;
  QList<GraffitiAccordionItem*> items_;
  int scroll_ = 0;
  int contentHeight_ = 0;
  bool opened_ = false;
  bool layingOut_ = false;
};
