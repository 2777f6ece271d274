/*
 * Measures, places and draws the icon and caption of a button face. PictureSize and CaptionSize
 * supply the sizes, PlaceFace turns them into rectangles, and DrawFace paints into these. An empty
 * size leads to an empty rectangle, which DrawFace skips, so a missing part needs no special
 * handling by the caller.
 */
#include "platform/kit/KitFace.h"

#include <QFontMetricsF>
#include <cmath>

namespace Zafo::Kit {
namespace {
constexpr qreal kGap = 4;      // between icon and caption
constexpr qreal kPadding = 4;  // between a left or right caption and the edge
}  // namespace

QSizeF PictureSize(const Picture& picture) {
  const QPixmap first = picture.Representation(0);
  if (first.isNull()) return {};
  return first.deviceIndependentSize();
}

QPixmap BestRepresentation(const Picture& picture, qreal devicePixelRatio) {
  QPixmap best;
  for (int i = 0; i < picture.RepresentationCount(); ++i) {
    const QPixmap rep = picture.Representation(i);
    if (rep.isNull()) continue;
    best = rep;
    if (rep.devicePixelRatio() >= devicePixelRatio) break;
  }
  return best;
}

FaceRects PlaceFace(const QRectF& bounds, QSizeF iconSize, QSizeF captionSize,
                    const FaceLayout& l) {
  FaceRects r;
  // A default QSizeF is -1 by -1 and counts as empty, so the widths and heights below are used
  // only under these flags.
  const bool hasIcon = !iconSize.isEmpty();
  const bool hasCaption = !captionSize.isEmpty();
  const qreal W = bounds.width(), H = bounds.height();
  const qreal iw = iconSize.width(), ih = iconSize.height();
  const qreal tw = captionSize.width(), th = captionSize.height();

  // For a width W of 100 and a caption 30 wide, left gives 4, right 66 and centre 35.
  auto alignX = [&](int align, qreal w) {
    switch (align) {
      case AlignLeft:
        return kPadding;
      case AlignRight:
        return W - w - kPadding;
      default:
        return (W - w) / 2;
    }
  };

  if (l.CaptionPlacement == PlacementBelow && hasIcon) {
    // Unlike captions, icons get no padding: left and right lie exactly on the edge.
    qreal ix = l.IconAlign == AlignLeft ? 0 : l.IconAlign == AlignRight ? W - iw : (W - iw) / 2;
    r.Icon = QRectF(ix + l.IconDeltaX, l.IconDeltaY, iw, ih);
    if (hasCaption)
      r.Caption = QRectF(alignX(l.CaptionAlign, tw) + l.CaptionDeltaX,
                         r.Icon.bottom() + kGap + l.CaptionDeltaY, tw, th);
  } else if (hasIcon && l.IconAlign == AlignCentre) {
    // Icon and caption centred as one group.
    const qreal group = hasCaption ? iw + kGap + tw : iw;
    // With W 100, an icon 16 wide and a caption 40 wide, the group is 60 wide: the icon starts at
    // 20 and the caption at 40. CaptionAlign has no effect here.
    const qreal x0 = (W - group) / 2;
    r.Icon = QRectF(x0 + l.IconDeltaX, (H - ih) / 2 + l.IconDeltaY, iw, ih);
    if (hasCaption)
      r.Caption = QRectF(x0 + iw + kGap + l.CaptionDeltaX, (H - th) / 2 + l.CaptionDeltaY, tw, th);
  } else {
    if (hasIcon) {
      const qreal ix = l.IconAlign == AlignRight ? W - iw : 0;
      r.Icon = QRectF(ix + l.IconDeltaX, (H - ih) / 2 + l.IconDeltaY, iw, ih);
    }
    if (hasCaption) {
      // A 60 wide caption centred in 100 starts at 20; a left icon ending at 26 pushes it to 30.
      // The caption's own delta is added after this limit.
      qreal x = alignX(l.CaptionAlign, tw);
      if (hasIcon) {
        // Keep the caption clear of an icon at the edge.
        if (l.IconAlign == AlignRight)
          x = std::min(x, r.Icon.left() - kGap - tw);
        else
          x = std::max(x, r.Icon.right() + kGap);
      }
      r.Caption = QRectF(x + l.CaptionDeltaX, (H - th) / 2 + l.CaptionDeltaY, tw, th);
    }
  }
  // Everything above is measured from (0, 0), so the offset of bounds is added once, at the end.
  r.Icon.translate(bounds.topLeft());
  r.Caption.translate(bounds.topLeft());
  return r;
}

QSizeF CaptionSize(const QString& caption, const QFont& font) {
  if (caption.isEmpty()) return {};
  const QFontMetricsF fm(font);
  // Rounded up so that a fractional width does not make the rectangle too narrow for the text.
  return QSizeF(std::ceil(fm.horizontalAdvance(caption)), std::ceil(fm.height()));
}

void DrawFace(QPainter& p, const FaceRects& rects, const Picture& icon, const QString& caption,
              const QFont& font, const QColor& captionColour, bool enabled) {
  if (!rects.Icon.isEmpty()) {
    const QPixmap pm = BestRepresentation(icon, p.device() ? p.device()->devicePixelRatioF() : 1);
    p.save();
    if (!enabled) p.setOpacity(0.4);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is in device-independent units, the source in the pixmap's real pixels: a 32
    // pixel image of scale 2 fills a 16 unit rectangle.
    p.drawPixmap(rects.Icon, pm, QRectF(QPointF(0, 0), QSizeF(pm.size())));
    p.restore();
  }
  if (!rects.Caption.isEmpty()) {
    p.save();
    p.setFont(font);
    p.setPen(captionColour);
    // One line; a caption wider than the face is clipped by it.
    p.drawText(rects.Caption.adjusted(0, 0, 1, 0),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    p.restore();
  }
}

}  // namespace Zafo::Kit
