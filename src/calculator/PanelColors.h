// The result panels' colours on the widgets that show them. The colours, their parts and
// defaults are described once, in app/PanelColorTable.h; this applies them.
//
// Both the main window and the colour page of the settings dialog show the panels with
// controls of the same names (PanelControlName): per panel a body canvas ("canNetto"), a
// header canvas on it ("canNettoTitel") and a title label on that ("lblNettoTitel"). The
// nine handlers below are shared: both windows bind them to those controls, so both
// follow the one rule.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "app/PanelColorTable.h"
#include "platform/services/Color.h"

class QPainter;

namespace Zafo {

class Canvas;
class ControlTable;
class Label;

// The name of the control that shows the row's part: "can" + panel for the body, "can" +
// panel + "Titel" for the header, "lbl" + panel + "Titel" for the title text.
QString PanelControlName(const PanelColor& row);

// Fills the whole drawing surface of g with the effective colour, whatever part of it
// needs repainting.
void FillPanel(QPainter& g, Color stored, Color defaultColor);

// Shows the row's current colour on its control in controls: the title label takes the
// colour at once, a canvas repaints.
void ShowPanelColor(const ControlTable& controls, const PanelColor& row);
// The same for every row of the table.
void ShowPanelColors(const ControlTable& controls);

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
