/*
 * Fills the help viewer's toolbar from its constructor, so the item members are set before the
 * owning window uses them.
 */
#include "helpviewer/Toolbar_Hilfe.h"

#include <functional>

#include "app/Pictures.h"

namespace {
using Style = Zafo::ToolbarButton::Style;
}

Toolbar_Hilfe::Toolbar_Hilfe(QWidget* parent) : Zafo::Toolbar(parent) { Constructor(); }

void Toolbar_Hilfe::Constructor() {
  setObjectName(QStringLiteral("Toolbar_Hilfe1"));
  // An empty function: the separators have no picture.
  const std::function<Zafo::Picture()> none;
  // HelpViewerWindow chooses the action for a press by comparing these names, so an item renamed
  // here alone, "tiReaload" included, would do nothing.
  tiZurueck = AddItem("tiZurueck", "Zurück", Style::PushButton, Zafo::arrowcircleleft2x);
  tiVor = AddItem("tiVor", "Vor", Style::PushButton, Zafo::arrowcircleright2x);
  ToolItem3 = AddItem("ToolItem3", "Untitled", Style::Separator, none);
  tiHome = AddItem("tiHome", "Start", Style::PushButton, Zafo::home2x);
  tiReaload = AddItem("tiReaload", "Reload", Style::PushButton, Zafo::loopcircular2x);
  tiPrint = AddItem("tiPrint", "Drucken", Style::PushButton, Zafo::print2x);
  ToolItem11 = AddItem("ToolItem11", "Untitled", Style::Separator, none);
  tiExit = AddItem("tiExit", "Schließen", Style::PushButton, Zafo::x2x);
}
