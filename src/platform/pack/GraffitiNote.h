// Notes: short messages with a title and a text, drawn as a card with a coloured bar.
//
// A GraffitiNote is a widget that works two ways:
// - as a toast: made by the program, set up, and handed to a GraffitiWindowNotifier, which
//   stacks it in a corner of its window, takes it away after its display time, on its
//   close button or on Remove, and then deletes it;
// - as a fixed note box placed into a window like any other control.
//
// Types give the colours: 0 information (blue), 1 success (green), 2 warning (orange),
// 3 error (red), 4 custom (BackgroundColor, BarColor, TitleColor, ContentColor). Style 3
// is a flat panel with square corners; the other styles are cards with rounded corners.
// Compact draws title and content closer together, with half the margin above and below.
//
// Notes never take the keyboard focus.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "platform/services/Color.h"

class GraffitiWindowNotifier;

class GraffitiNote : public QWidget {
  Q_OBJECT
 public:
  explicit GraffitiNote(QWidget* parent = nullptr);
  ~GraffitiNote() override;

  QString Title() const { return title_; }
  void SetTitle(const QString& title);
  QString Content() const { return content_; }
  void SetContent(const QString& content);

  int Type() const { return type_; }
  void SetType(int type);
  int Style() const { return style_; }
  void SetStyle(int style);
  bool Compact() const { return compact_; }
  void SetCompact(bool on);
  bool CloseButton() const { return closeButton_; }
  void SetCloseButton(bool on);
  // Kept for the program's settings; a note never takes the keyboard focus.
  bool AllowFocus() const { return allowFocus_; }
  void SetAllowFocus(bool on);

  std::int64_t Tag() const { return tag_; }
  void SetTag(std::int64_t tag) { tag_ = tag; }

  // The design size. With AutoHeight (the default) the note grows beyond Height to show
  // all of its text, up to MaximumHeight.
  int Width() const { return width_; }
  void SetWidth(int w);
  int Height() const { return height_; }
  void SetHeight(int h);
  bool AutoHeight() const { return autoHeight_; }
  void SetAutoHeight(bool on);
  int MaximumHeight() const { return maximumHeight_; }
  void SetMaximumHeight(int h);

  // Geometry of the drawing, in pixels.
  int BarSize() const { return barSize_; }
  void SetBarSize(int px);
  int BorderSize() const { return borderSize_; }
  void SetBorderSize(int px);
  int Margin() const { return margin_; }
  void SetMargin(int px);
  // Kept for the program's settings: a fixed note box shows at once, and a toast moves as
  // its notifier's AnimationTime says.
  int AnimationTime() const { return animationTime_; }
  void SetAnimationTime(int ms) { animationTime_ = ms; }

  // Fonts: "System" is the platform's user-interface font, size 0 its default size.
  QString TitleFont() const { return titleFont_; }
  void SetTitleFont(const QString& family);
  double TitleSize() const { return titleSize_; }
  void SetTitleSize(double points);
  bool TitleBold() const { return titleBold_; }
  void SetTitleBold(bool on);
  QString ContentFont() const { return contentFont_; }
  void SetContentFont(const QString& family);
  double ContentSize() const { return contentSize_; }
  void SetContentSize(double points);
  bool ContentItalic() const { return contentItalic_; }
  void SetContentItalic(bool on);

  // The colours of type 4 (custom); the other types have their own.
  Zafo::Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Zafo::Color c);
  Zafo::Color BarColor() const { return barColor_; }
  void SetBarColor(Zafo::Color c);
  Zafo::Color TitleColor() const { return titleColor_; }
  void SetTitleColor(Zafo::Color c);
  Zafo::Color ContentColor() const { return contentColor_; }
  void SetContentColor(Zafo::Color c);

  // The colours the note is drawn with for its type.
  struct Colors {
    Zafo::Color background, bar, title, content;
  };
  Colors EffectiveColors() const;
  static Colors TypeColors(int type);

  // The height the note takes at its width: Height, or with AutoHeight what its text
  // needs (at least Height, at most MaximumHeight).
  int EffectiveHeight() const;

  // The note's close button (nullptr while CloseButton is off).
  QAbstractButton* CloseButtonWidget() const { return closeWidget_; }

  // The notifier that shows the note as a toast, while it does.
  GraffitiWindowNotifier* Notifier() const { return notifier_; }

  QSize sizeHint() const override;

 signals:
  // A click on the note outside its close button.
  void Pressed(GraffitiNote* note);
  // A click on the close button.
  void CloseClicked(GraffitiNote* note);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class GraffitiWindowNotifier;
  QFont MakeFont(const QString& family, double size, bool bold, bool italic) const;
  QRectF TextRect(int w, int h) const;
  qreal TextHeight(qreal textWidth) const;
  int VerticalPadding() const;
  void PlaceCloseButton();
  void SyncDesignSize();
  void ApplySize();

  QString title_;
  QString content_;
  int type_ = 0;
  int style_ = 0;
  bool compact_ = false;
  bool closeButton_ = false;
  bool allowFocus_ = false;
  std::int64_t tag_ = 0;
  int width_ = 300;
  int height_ = 60;
  bool autoHeight_ = true;
  int maximumHeight_ = 10000;
  int barSize_ = 5;
  int borderSize_ = 1;
  int margin_ = 8;
  int animationTime_ = 0;
  QString titleFont_ = QStringLiteral("System");
  double titleSize_ = 0;
  bool titleBold_ = true;
  QString contentFont_ = QStringLiteral("System");
  double contentSize_ = 0;
  bool contentItalic_ = false;
  Zafo::Color backgroundColor_ = Zafo::RGB(0xFF, 0xFF, 0xFF);
  Zafo::Color barColor_ = Zafo::RGB(0x80, 0x80, 0x80);
  Zafo::Color titleColor_ = Zafo::RGB(0, 0, 0);
  Zafo::Color contentColor_ = Zafo::RGB(0, 0, 0);

  QAbstractButton* closeWidget_ = nullptr;
  QPointer<GraffitiWindowNotifier> notifier_;
  QSize appliedSize_;  // the size ApplySize gave; any other size was set from outside
};
