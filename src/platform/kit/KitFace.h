// Shared drawing helpers of the button kit: choosing a picture representation and placing
// an icon and a caption on a button face.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/services/Picture.h"

namespace Zafo::Kit {

// Horizontal alignment values of IconAlign and CaptionAlign.
enum Align { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
// CaptionPlacement values: caption on the icon's line, or below it.
enum Placement { PlacementInLine = 0, PlacementBelow = 1 };

// The picture's size in device-independent pixels (its scale-1 representation).
QSizeF PictureSize(const Picture& picture);
// The representation that suits a display scale factor best: the smallest one at least as
// fine as the display, else the finest there is.
QPixmap BestRepresentation(const Picture& picture, qreal devicePixelRatio);

struct FaceLayout {
  int IconAlign = AlignCentre;
  int IconDeltaX = 0;
  int IconDeltaY = 0;
  int CaptionAlign = AlignCentre;
  int CaptionPlacement = PlacementInLine;
  int CaptionDeltaX = 0;
  int CaptionDeltaY = 0;
};

struct FaceRects {
  QRectF Icon;     // empty without an icon
  QRectF Caption;  // empty without a caption
};

// Places the icon and the caption inside bounds.
//  In line: both are centred vertically; a left or right icon sits at that edge, a centred
//  icon is centred together with the caption. Below: the icon starts at the top edge and
//  the caption follows under it. Deltas move each part from the place so found.
FaceRects PlaceFace(const QRectF& bounds, QSizeF iconSize, QSizeF captionSize,
                    const FaceLayout& layout);

// The caption's size in a font (empty for an empty caption).
QSizeF CaptionSize(const QString& caption, const QFont& font);

// Draws a face placed by PlaceFace: the icon (faded when disabled) and the caption in the
// given colour.
void DrawFace(QPainter& p, const FaceRects& rects, const Picture& icon, const QString& caption,
              const QFont& font, const QColor& captionColour, bool enabled);

}  // namespace Zafo::Kit
