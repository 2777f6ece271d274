#include "platform/services/ApplicationStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <optional>

namespace Zafo {
namespace {

// An icon that asks the style for its standard icon when it is first drawn or measured.
class StyleIconAtFirstUse : public QIconEngine {
 public:
  // direction: that of the option the icon was asked with, if any.
  StyleIconAtFirstUse(QStyle* style, QStyle::StandardPixmap which,
                      std::optional<Qt::LayoutDirection> direction)
      : style_(style), which_(which), direction_(direction) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  // The style's icons for these buttons are never null; asking must not read them.
  bool isNull() override { return icon_ && icon_->isNull(); }
  QString key() const override { return QStringLiteral("StyleIconAtFirstUse"); }
  QIconEngine* clone() const override {
    auto* copy = new StyleIconAtFirstUse(style_, which_, direction_);
    copy->icon_ = icon_;
    return copy;
  }

 private:
  const QIcon& icon() {
    if (!icon_ && style_) {
      // Asked as the button asked: with the direction of its option, or with none, when the
      // style goes by the application's direction.
      QStyleOption option;
      if (direction_) option.direction = *direction_;
      icon_ = style_->standardIcon(which_, direction_ ? &option : nullptr);
    }
    return icon_ ? *icon_ : empty_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  std::optional<Qt::LayoutDirection> direction_;
  std::optional<QIcon> icon_;
  QIcon empty_;
};

}  // namespace

ApplicationStyle::ApplicationStyle() = default;

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const {
  if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
      standardIcon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  return QIcon(new StyleIconAtFirstUse(
      baseStyle(), standardIcon,
      option ? std::optional<Qt::LayoutDirection>(option->direction) : std::nullopt));
}

}  // namespace Zafo
