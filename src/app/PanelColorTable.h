// The colours of the three result panels (net, tax, gross), as the settings model keeps
// them. Each panel has a header, a title text and a body colour, stored in App as
// FarbeNetto/Steuer/Brutto + Kopf/Text/Haupt. A stored colour whose red, green and blue are
// all 0 counts as "not set" and the default colour of that header, text or body is shown.
//
// PanelColorTable is the one description of the nine: the main window's panels, the colour
// page of the settings dialog (its buttons, pickers and previews) and that page's reset all
// run through it. Showing the colours on widgets is in calculator/PanelColors.
#pragma once

#include <QString>

#include "app/App.h"
#include "platform/services/Color.h"

namespace Zafo {

enum class Panel { Netto, Steuer, Brutto };
enum class PanelPart { Kopf, Text, Haupt };  // header, title text, body

inline constexpr Color PanelBodyDefault = 0xB0C4DE;    // Haupt
inline constexpr Color PanelHeaderDefault = 0x4682B4;  // Kopf
inline constexpr Color PanelTitleDefault = 0xADD8E6;   // Text

struct PanelColor {
  Panel panel;
  PanelPart part;
  Color App::*member;
  Color defaultColor;
};

// In the order of the colour page's buttons and pickers: per panel the header, the title
// text and the body.
inline constexpr PanelColor PanelColorTable[] = {
    {Panel::Netto, PanelPart::Kopf, &App::FarbeNettoKopf, PanelHeaderDefault},
    {Panel::Netto, PanelPart::Text, &App::FarbeNettoText, PanelTitleDefault},
    {Panel::Netto, PanelPart::Haupt, &App::FarbeNettoHaupt, PanelBodyDefault},
    {Panel::Steuer, PanelPart::Kopf, &App::FarbeSteuerKopf, PanelHeaderDefault},
    {Panel::Steuer, PanelPart::Text, &App::FarbeSteuerText, PanelTitleDefault},
    {Panel::Steuer, PanelPart::Haupt, &App::FarbeSteuerHaupt, PanelBodyDefault},
    {Panel::Brutto, PanelPart::Kopf, &App::FarbeBruttoKopf, PanelHeaderDefault},
    {Panel::Brutto, PanelPart::Text, &App::FarbeBruttoText, PanelTitleDefault},
    {Panel::Brutto, PanelPart::Haupt, &App::FarbeBruttoHaupt, PanelBodyDefault},
};

// "Netto", "Steuer", "Brutto".
QString PanelName(Panel panel);
// "Kopf", "Text", "Haupt".
QString PanelPartName(PanelPart part);

// The row of that panel and part.
const PanelColor& PanelColorOf(Panel panel, PanelPart part);

// The colour shown for a part: the stored colour unchanged (alpha included), or the
// default when the stored colour's brightness (largest of red, green, blue) is 0.
Color EffectivePanelColor(Color stored, Color defaultColor);
// The colour shown for the row now, from its App property (read at every call).
Color EffectivePanelColor(const PanelColor& row);

}  // namespace Zafo
