/*
 * Resolves a stored panel colour to the one shown and paints with it. The paint handlers fill
 * their canvas through FillPanel and the title handlers set a label's text colour, both by way of
 * EffectivePanelColor. A repaint therefore picks up a changed body or header colour, while a title
 * keeps its colour until SetTextColor is called again.
 */
#include "calculator/PanelColors.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "app/App.h"
#include "platform/services/Controls.h"

namespace Zafo {

Color EffectivePanelColor(Color stored, Color defaultColor) {
  // Alpha takes no part. A stored 0x000100 has brightness 1 and is kept, while black falls back to
  // the default.
  const int brightness = std::max({Red(stored), Green(stored), Blue(stored)});
  return brightness == 0 ? defaultColor : stored;
}

void FillPanel(QPainter& g, Color stored, Color defaultColor) {
  const QPaintDevice* device = g.device();
  // A painter that is not active has no device, so there is nothing to fill.
  if (!device) return;
  // The full surface in the painter's coordinates: a widget reports its size in
  // device-independent pixels already, an image or pixmap in device pixels.
  const qreal dpr = device->devType() == QInternal::Widget ? 1.0 : device->devicePixelRatioF();
  // An image 400 device pixels wide with ratio 2 gives a rectangle 200 wide.
  const QRectF all(0, 0, device->width() / dpr, device->height() / dpr);
  g.fillRect(all, ToQColor(EffectivePanelColor(stored, defaultColor)));
}

namespace PanelHandlers {
void canNetto_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  FillPanel(g, CheckedApp().FarbeNettoHaupt, PanelBodyDefault);
}
void canNettoTitel_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  FillPanel(g, CheckedApp().FarbeNettoKopf, PanelHeaderDefault);
}
void lblNettoTitel_Opening(Label* label) {
  label->SetTextColor(EffectivePanelColor(CheckedApp().FarbeNettoText, PanelTitleDefault));
}
void canSteuer_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  FillPanel(g, CheckedApp().FarbeSteuerHaupt, PanelBodyDefault);
}
void canSteuerTitel_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  FillPanel(g, CheckedApp().FarbeSteuerKopf, PanelHeaderDefault);
}
void lblSteuerTitel_Opening(Label* label) {
  label->SetTextColor(EffectivePanelColor(CheckedApp().FarbeSteuerText, PanelTitleDefault));
}
void canBrutto_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  FillPanel(g, CheckedApp().FarbeBruttoHaupt, PanelBodyDefault);
}
void canBruttoTitel_Paint(Canvas*, QPainter& g, const QList<QRect>&) {
  FillPanel(g, CheckedApp().FarbeBruttoKopf, PanelHeaderDefault);
}
void lblBruttoTitel_Opening(Label* label) {
  label->SetTextColor(EffectivePanelColor(CheckedApp().FarbeBruttoText, PanelTitleDefault));
}
}  // namespace PanelHandlers

}  // namespace Zafo
