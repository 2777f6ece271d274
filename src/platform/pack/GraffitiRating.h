// Star-rating control: 0 to 5 stars in half steps, or -1 for "not rated".
//
// The value is a double kept within -1..5. Setting a value that differs from the stored
// one (from code or by a click) stores it clamped, redraws and raises ValueChange, also
// when the clamped value is the stored one; setting the stored value does nothing. A click on the
// stars sets 0 to 5 in half steps; the user cannot set -1.
//
// View 0 is the compact view: the control shows its text (Caption while the value is -1,
// otherwise ValueFormat with "%1" replaced by the value) and draws the five stars instead
// while the pointer is over it or it has the focus. Any other view shows the stars always.
//
// Colours are Zafo::Color values (alpha byte = transparency).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/services/Color.h"

class GraffitiRating : public QWidget {
  Q_OBJECT
 public:
  static constexpr double NotRated = -1.0;
  static constexpr double MaximumValue = 5.0;
  static constexpr int StarCount = 5;

  explicit GraffitiRating(QWidget* parent = nullptr);
  ~GraffitiRating() override;

  double Value() const { return value_; }
  // Clamps into -1..5 (a value that is not a number counts as -1).
  void SetValue(double value);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QString ValueFormat() const { return valueFormat_; }
  void SetValueFormat(const QString& format);
  // What the control's text reads for the current value.
  QString DisplayText() const;

  int View() const { return view_; }
  void SetView(int view);
  int Style() const { return style_; }
  void SetStyle(int style);

  // "System" is the platform's user-interface font. The size is in pixels, as every font
  // size of the windows' designs; 0 is the platform's default size.
  QString TextFont() const { return textFont_; }
  void SetTextFont(const QString& family);
  double TextSize() const { return textSize_; }
  void SetTextSize(double pixels);
  // The font of the control's text (a text too long for the control is drawn smaller).
  QFont EffectiveFont() const;

  Zafo::Color IconColor() const { return iconColor_; }
  void SetIconColor(Zafo::Color c);
  Zafo::Color IconBorder() const { return iconBorder_; }
  void SetIconBorder(Zafo::Color c);
  Zafo::Color IconBackground() const { return iconBackground_; }
  void SetIconBackground(Zafo::Color c);
  Zafo::Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Zafo::Color c);
  Zafo::Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Zafo::Color c);
  Zafo::Color TextColor() const { return textColor_; }
  void SetTextColor(Zafo::Color c);

  // True while the stars are drawn (compact view: pointer over the control or focus).
  bool StarsShown() const;
  // The rectangle of the five stars, in the control's coordinates.
  QRectF StarsRect() const;
  // The value that a click at x (control coordinates) sets: 0 to 5 in half steps.
  double ValueAt(qreal x) const;

  QSize sizeHint() const override;

 signals:
  void ValueChange(GraffitiRating* sender);
  // The window that holds the control is closing.
  void Closing(GraffitiRating* sender);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchWindow();
  void PaintStars(QPainter& p, double shownValue) const;

  double value_ = NotRated;
  QString caption_;
  QString valueFormat_ = QStringLiteral("%1");
  int view_ = 0;
  int style_ = 0;
  QString textFont_ = QStringLiteral("System");
  double textSize_ = 0;
  Zafo::Color iconColor_ = Zafo::RGB(0xFF, 0xD7, 0x00);
  Zafo::Color iconBorder_ = Zafo::RGB(0x89, 0x89, 0x89);
  Zafo::Color iconBackground_ = Zafo::RGB(0xE1, 0xE1, 0xE1);
  Zafo::Color borderColor_ = Zafo::RGB(0xC8, 0xC8, 0xC8);
  Zafo::Color backgroundColor_ = Zafo::RGB(0xFF, 0xFF, 0xFF);
  Zafo::Color textColor_ = Zafo::RGB(0, 0, 0);

  bool hovered_ = false;
  double hoverValue_ = -1;  // value under the pointer while hovering the stars, else -1
  QPointer<QWidget> watchedWindow_;
  bool windowClosing_ = false;  // Closing already raised for this showing of the window
  bool closePending_ = false;   // a close event is being handled
};
