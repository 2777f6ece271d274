// The colours of the three result panels (net, tax, gross). Each panel has a body, a
// header and a title text colour, stored in App as FarbeNetto/Steuer/Brutto + Haupt/Kopf/
// Text. A stored colour whose red, green and blue are all 0 counts as "not set" and the
// part's default is shown instead.
//
// The nine handlers below are shared: the main window binds them to its panels and the
// colour page of the settings dialog binds them to its previews (controls of the same
// names), so both follow the one rule.
#pragma once

#include <QList>
#include <QRect>

#include "platform/services/Color.h"

class QPainter;

namespace Zafo {

class Canvas;
class Label;

inline constexpr Color PanelBodyDefault = 0xB0C4DE;    // Haupt
inline constexpr Color PanelHeaderDefault = 0x4682B4;  // Kopf
inline constexpr Color PanelTitleDefault = 0xADD8E6;   // Text

// The colour shown for a part: the stored colour unchanged (alpha included), or the
// default when the stored colour's brightness (largest of red, green, blue) is 0.
Color EffectivePanelColor(Color stored, Color defaultColor);

// Fills the whole drawing surface of g with the effective colour, whatever part of it
// needs repainting.
void FillPanel(QPainter& g, Color stored, Color defaultColor);

namespace PanelHandlers {
// Each reads its App property at the moment of use; nothing is cached.
void canNetto_Paint(Canvas* canvas, QPainter& g, const QList<QRect>& areas);
void canNettoTitel_Paint(Canvas* canvas, QPainter& g, const QList<QRect>& areas);
void lblNettoTitel_Opening(Label* label);
void canSteuer_Paint(Canvas* canvas, QPainter& g, const QList<QRect>& areas);
void canSteuerTitel_Paint(Canvas* canvas, QPainter& g, const QList<QRect>& areas);
void lblSteuerTitel_Opening(Label* label);
void canBrutto_Paint(Canvas* canvas, QPainter& g, const QList<QRect>& areas);
void canBruttoTitel_Paint(Canvas* canvas, QPainter& g, const QList<QRect>& areas);
void lblBruttoTitel_Opening(Label* label);
}  // namespace PanelHandlers

}  // namespace Zafo
