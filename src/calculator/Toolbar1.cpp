/*
 * Builds the main window's toolbar once, during construction. Each AddItem call adds an item and
 * its result is kept in the member of the same name, so the order of the calls is the order on the
 * bar and the members can be used as soon as the object exists. Reactions to a press are not set
 * here: Window1 assigns them to the finished toolbar.
 */
#include "calculator/Toolbar1.h"

#include <functional>

#include "app/Pictures.h"
#include "core/Exceptions.h"

namespace {
using Style = Zafo::ToolbarButton::Style;
}

Toolbar1::Toolbar1(QWidget* parent) : Zafo::Toolbar(parent) { Constructor(); }

void Toolbar1::Constructor() {
  // Separators and the flexible space pass this empty function in place of a picture.
  const std::function<Zafo::Picture()> none;
  tbNeu = AddItem("tbNeu", "Neu", Style::PushButton, Zafo::file2x);
  tbKopieren = AddItem("tbKopieren", "Kopieren", Style::DropDownMenu, Zafo::clipboard2x);
  ToolItem1 = AddItem("ToolItem1", "Untitled", Style::Separator, none);
  tbAnsicht = AddItem("tbAnsicht", "Ansicht", Style::PushButton, Zafo::eye2x);
  ToolItem2 = AddItem("ToolItem2", "Untitled", Style::Separator, none);
  tbInfo = AddItem("tbInfo", "Info", Style::PushButton, Zafo::info2x);
  tbMehr = AddItem("tbMehr", "Mehr...", Style::DropDownMenu, Zafo::globe2x);
  ToolItem4 = AddItem("ToolItem4", "Untitled", Style::Separator, none);
  tbUpdate = AddItem("tbUpdate", "Update", Style::PushButton, Zafo::clouddownload2x);
  tbEinstellungen = AddItem("tbEinstellungen", "Einstellungen", Style::PushButton, Zafo::cog2x);
  ToolItem5 = AddItem("ToolItem5", "Untitled", Style::Separator, none);
  tbPlix = AddItem("tbPlix", "Plix-Codes", Style::PushButton, Zafo::Plix_Icon);
  ToolItem6 = AddItem("ToolItem6", "Untitled", Style::Separator, none);
  // ToolItem3 follows ToolItem6: the numbers do not give the positions.
  ToolItem3 = AddItem("ToolItem3", "Untitled", Style::FlexibleSpace, none);
  tbHilfe = AddItem("tbHilfe", "Hilfe", Style::PushButton, Zafo::questionmark2x);
  tbBeenden = AddItem("tbBeenden", "Beenden", Style::PushButton, Zafo::accountlogin2x);
}
