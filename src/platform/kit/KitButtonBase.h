// Common ground of the button kit's controls: mouse tracking (pressed while the button
// goes down inside, hovered while the pointer is over it), a caption, and no keyboard
// focus. A click is a press and a release inside an enabled control.
#pragma once

#include <QWidget>

#include "platform/kit/KitFace.h"
#include "platform/services/Color.h"
#include "platform/services/Picture.h"

namespace Zafo::Kit {

class ButtonBase : public QWidget {
  Q_OBJECT
 public:
  explicit ButtonBase(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // Bold caption; the rest of the caption font is the control's font.
  bool Bold() const { return font().bold(); }
  void SetBold(bool bold);

  // While the mouse button is held after a press inside (and the pointer is inside).
  bool IsDown() const { return down_ && inside_; }
  bool IsHovered() const { return hovered_; }

 protected:
  // Runs for a click; the control may have been deleted by a handler when it returns.
  virtual void Clicked() = 0;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

  static QColor Q(Color c) { return ToQColor(c); }

 private:
  QString caption_;
  bool down_ = false;
  bool inside_ = false;
  bool hovered_ = false;
};

// Buttons with an icon and a caption placed on their face.
class PushBase : public ButtonBase {
  Q_OBJECT
 public:
  explicit PushBase(QWidget* parent = nullptr) : ButtonBase(parent) {}

  Picture Icon() const { return icon_; }
  void SetIcon(const Picture& icon);

  // 0 left, 1 right, 2 centre.
  int IconAlign() const { return layout_.IconAlign; }
  void SetIconAlign(int align);
  int IconDeltaX() const { return layout_.IconDeltaX; }
  void SetIconDeltaX(int dx);
  int IconDeltaY() const { return layout_.IconDeltaY; }
  void SetIconDeltaY(int dy);
  // 0 left, 1 right, 2 centre.
  int CaptionAlign() const { return layout_.CaptionAlign; }
  void SetCaptionAlign(int align);
  // 0 on the icon's line, 1 below the icon.
  int CaptionPlacement() const { return layout_.CaptionPlacement; }
  void SetCaptionPlacement(int placement);
  int CaptionDeltaX() const { return layout_.CaptionDeltaX; }
  void SetCaptionDeltaX(int dx);
  int CaptionDeltaY() const { return layout_.CaptionDeltaY; }
  void SetCaptionDeltaY(int dy);

  // Where the icon and the caption lie on the face (for drawing and for tests).
  FaceRects FacePlacement() const;

 protected:
  Picture icon_;
  FaceLayout layout_;
};

}  // namespace Zafo::Kit
