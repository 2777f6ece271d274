// Anchors: a control keeps its distances to chosen edges of its parent when the parent is
// resized: anchored to both edges of an axis it stretches, to the far edge only it moves,
// otherwise it stays where it was designed.
#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

namespace Zafo {

// Records the control's current geometry against its parent's current size as the design
// state; from then on every resize of the parent applies the anchors. Call it after the
// control and its parent have their design geometry.
void Anchor(QWidget* control, Qt::Edges edges);

// The edge sets the windows anchor their controls to.
inline constexpr Qt::Edges AnchorLT = Qt::LeftEdge | Qt::TopEdge;
inline constexpr Qt::Edges AnchorLTR = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
inline constexpr Qt::Edges AnchorAll = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

}  // namespace Zafo
