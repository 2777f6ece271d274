#include "calculator/Toolbar1.h"

#include <functional>

#include "app/Pictures.h"
#include "platform/Exceptions.h"

namespace {
using Style = Zafo::ToolbarButton::Style;
}

Toolbar1::Toolbar1(QWidget* parent) : Zafo::Toolbar(parent) { Constructor(); }

Toolbar1::~Toolbar1() {
  for (QPointer<Zafo::ToolbarButton>* p :
       {&tbNeu, &tbKopieren, &ToolItem1, &tbAnsicht, &ToolItem2, &tbInfo, &tbMehr, &ToolItem4,
        &tbUpdate, &tbEinstellungen, &ToolItem5, &tbPlix, &ToolItem6, &ToolItem3, &tbHilfe,
        &tbBeenden})
    *p = nullptr;
}

void Toolbar1::Constructor() {
  // Each item is set up completely, then appended, before the next one is made; a picture
  // that fails stops the construction at its item.
  auto make = [this](QPointer<Zafo::ToolbarButton>& slot, const char* name, const char* caption,
                     int style, const std::function<Zafo::Picture()>& picture) {
    slot = new Zafo::ToolbarButton(this);
    if (!slot) throw Zafo::NilObjectException(QString::fromLatin1(name));
    slot->SetName(QString::fromLatin1(name));
    slot->SetCaption(QString::fromUtf8(caption));
    slot->SetEnabled(true);
    slot->SetButtonStyle(style);
    slot->SetTooltip(QString());
    if (picture) slot->SetIcon(picture());
    AddButton(slot);
  };
  const std::function<Zafo::Picture()> none;
  make(tbNeu, "tbNeu", "Neu", Style::PushButton, Zafo::file2x);
  make(tbKopieren, "tbKopieren", "Kopieren", Style::DropDownMenu, Zafo::clipboard2x);
  make(ToolItem1, "ToolItem1", "Untitled", Style::Separator, none);
  make(tbAnsicht, "tbAnsicht", "Ansicht", Style::PushButton, Zafo::eye2x);
  make(ToolItem2, "ToolItem2", "Untitled", Style::Separator, none);
  make(tbInfo, "tbInfo", "Info", Style::PushButton, Zafo::info2x);
  make(tbMehr, "tbMehr", "Mehr...", Style::DropDownMenu, Zafo::globe2x);
  make(ToolItem4, "ToolItem4", "Untitled", Style::Separator, none);
  make(tbUpdate, "tbUpdate", "Update", Style::PushButton, Zafo::clouddownload2x);
  make(tbEinstellungen, "tbEinstellungen", "Einstellungen", Style::PushButton, Zafo::cog2x);
  make(ToolItem5, "ToolItem5", "Untitled", Style::Separator, none);
  make(tbPlix, "tbPlix", "Plix-Codes", Style::PushButton, Zafo::Plix_Icon);
  make(ToolItem6, "ToolItem6", "Untitled", Style::Separator, none);
  make(ToolItem3, "ToolItem3", "Untitled", Style::FlexibleSpace, none);
  make(tbHilfe, "tbHilfe", "Hilfe", Style::PushButton, Zafo::questionmark2x);
  make(tbBeenden, "tbBeenden", "Beenden", Style::PushButton, Zafo::accountlogin2x);
}
