/*
 * Builds a toolbar of six push buttons and two separators from its constructor. One local helper
 * makes an item, sets its properties and appends it, so the order of the calls is the order of the
 * items.
 */
#include "info/Toolbar_Hilfe.h"

#include <functional>

#include "app/Pictures.h"

namespace {
using Style = Zafo::ToolbarButton::Style;
}

Toolbar_Hilfe::Toolbar_Hilfe(QWidget* parent) : Zafo::Toolbar(parent) { Constructor(); }

void Toolbar_Hilfe::Constructor() {
  setObjectName(QStringLiteral("Toolbar_Hilfe1"));
  // Each item is set up completely, then appended, before the next one is made.
  auto make = [this](QPointer<Zafo::ToolbarButton>& slot, const char* name, const char* caption,
                     int style, const std::function<Zafo::Picture()>& picture) {
    // slot refers to the member itself, so this assignment is what fills tiZurueck and the others.
    slot = new Zafo::ToolbarButton(this);
    slot->SetName(QString::fromLatin1(name));
    // Captions are read as UTF-8 for umlauts such as the one in "Zurück"; the names are plain
    // ASCII.
    slot->SetCaption(QString::fromUtf8(caption));
    slot->SetEnabled(true);
    slot->SetButtonStyle(style);
    slot->SetTooltip(QString());
    // An empty function, as the separators pass, counts as false here; calling it would throw.
    if (picture) slot->SetIcon(picture());
    AddButton(slot);
  };
  const std::function<Zafo::Picture()> none;
  make(tiZurueck, "tiZurueck", "Zurück", Style::PushButton, Zafo::arrowcircleleft2x);
  make(tiVor, "tiVor", "Vor", Style::PushButton, Zafo::arrowcircleright2x);
  make(ToolItem3, "ToolItem3", "Untitled", Style::Separator, none);
  make(tiHome, "tiHome", "Start", Style::PushButton, Zafo::home2x);
  make(tiReaload, "tiReaload", "Reload", Style::PushButton, Zafo::loopcircular2x);
  make(tiPrint, "tiPrint", "Drucken", Style::PushButton, Zafo::print2x);
  make(ToolItem11, "ToolItem11", "Untitled", Style::Separator, none);
  make(tiExit, "tiExit", "Schließen", Style::PushButton, Zafo::x2x);
}
