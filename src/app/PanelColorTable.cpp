#include "app/PanelColorTable.h"

#include <algorithm>

#include "core/Exceptions.h"

namespace Zafo {

QString PanelName(Panel panel) {
  switch (panel) {
    case Panel::Netto:
      return QStringLiteral("Netto");
    case Panel::Steuer:
      return QStringLiteral("Steuer");
    case Panel::Brutto:
      break;
  }
  return QStringLiteral("Brutto");
}

QString PanelPartName(PanelPart part) {
  switch (part) {
    case PanelPart::Kopf:
      return QStringLiteral("Kopf");
    case PanelPart::Text:
      return QStringLiteral("Text");
    case PanelPart::Haupt:
      break;
  }
  return QStringLiteral("Haupt");
}

const PanelColor& PanelColorOf(Panel panel, PanelPart part) {
  for (const PanelColor& row : PanelColorTable)
    if (row.panel == panel && row.part == part) return row;
  throw NilObjectException(QStringLiteral("Keine Farbe: ") + PanelName(panel) +
                           PanelPartName(part));
}

Color EffectivePanelColor(Color stored, Color defaultColor) {
  const int brightness = std::max({Red(stored), Green(stored), Blue(stored)});
  return brightness == 0 ? defaultColor : stored;
}

Color EffectivePanelColor(const PanelColor& row) {
  return EffectivePanelColor(CheckedApp().*row.member, row.defaultColor);
}

}  // namespace Zafo
