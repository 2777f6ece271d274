/*
 * Connects each row of the panel colour table to the control that displays it. A row yields a
 * control name, which is looked up in a ControlTable: a title label gets the colour directly, a
 * canvas is only asked to repaint. The paint then arrives at a canvas handler, which finds its row
 * again, reads the App member and fills the surface. A changed canvas colour therefore shows only
 * once that repaint has run.
 */
#include "calculator/PanelColors.h"

#include <QPaintDevice>
#include <QPainter>

#include "platform/services/Controls.h"

namespace Zafo {

QString PanelControlName(const PanelColor& row) {
  const QString panel = PanelName(row.panel);
  switch (row.part) {
    case PanelPart::Kopf:
      return QStringLiteral("can") + panel + QStringLiteral("Titel");
    case PanelPart::Text:
      return QStringLiteral("lbl") + panel + QStringLiteral("Titel");
    case PanelPart::Haupt:
      break;
  }
  // Reached for Haupt: the body's name has no suffix, so Netto gives "canNetto" here and
  // "canNettoTitel" for Kopf.
  return QStringLiteral("can") + panel;
}

void FillPanel(QPainter& g, Color stored, Color defaultColor) {
  // device() is null while the painter is not active.
  const QPaintDevice* device = g.device();
  if (!device) return;
  // The full surface in the painter's coordinates: a widget reports its size in
  // device-independent pixels already, an image or pixmap in device pixels.
  const qreal dpr = device->devType() == QInternal::Widget ? 1.0 : device->devicePixelRatioF();
  // An image 412 pixels wide with a ratio of 2 is filled 206 units wide.
  const QRectF all(0, 0, device->width() / dpr, device->height() / dpr);
  g.fillRect(all, ToQColor(EffectivePanelColor(stored, defaultColor)));
}

void ShowPanelColor(const ControlTable& controls, const PanelColor& row) {
  const QString name = PanelControlName(row);
  if (row.part == PanelPart::Text)
    controls.Get<Label>(name)->SetTextColor(EffectivePanelColor(row));
  else
    controls.Get<Canvas>(name)->update();
}

void ShowPanelColors(const ControlTable& controls) {
  for (const PanelColor& row : PanelColorTable) ShowPanelColor(controls, row);
}

namespace {
void paint(QPainter& g, Panel panel, PanelPart part) {
  const PanelColor& row = PanelColorOf(panel, part);
  // row.member is a pointer to an App member, so this one function serves every canvas handler
  // below.
  FillPanel(g, CheckedApp().*row.member, row.defaultColor);
}
void colourTitle(Label* label, Panel panel) {
  label->SetTextColor(EffectivePanelColor(PanelColorOf(panel, PanelPart::Text)));
}
}  // namespace

namespace PanelHandlers {
void canNetto_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  paint(g, Panel::Netto, PanelPart::Haupt);
}
void canNettoTitel_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  paint(g, Panel::Netto, PanelPart::Kopf);
}
void lblNettoTitel_Opening(Label* label) { colourTitle(label, Panel::Netto); }
void canSteuer_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  paint(g, Panel::Steuer, PanelPart::Haupt);
}
void canSteuerTitel_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  paint(g, Panel::Steuer, PanelPart::Kopf);
}
void lblSteuerTitel_Opening(Label* label) { colourTitle(label, Panel::Steuer); }
void canBrutto_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  paint(g, Panel::Brutto, PanelPart::Haupt);
}
void canBruttoTitel_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  paint(g, Panel::Brutto, PanelPart::Kopf);
}
void lblBruttoTitel_Opening(Label* label) { colourTitle(label, Panel::Brutto); }
}  // namespace PanelHandlers

}  // namespace Zafo
