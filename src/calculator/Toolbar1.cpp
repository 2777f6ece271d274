#include "calculator/Toolbar1.h"

#include <functional>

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
  // GAP(resources): the icons come from the picture accessors (Zafo::file2x() ...) once
  // they have landed.
  const std::function<Zafo::Picture()> none;
  make(tbNeu, "tbNeu", "Neu", Style::PushButton, none);
  make(tbKopieren, "tbKopieren", "Kopieren", Style::DropDownMenu, none);
  make(ToolItem1, "ToolItem1", "Untitled", Style::Separator, none);
  make(tbAnsicht, "tbAnsicht", "Ansicht", Style::PushButton, none);
  make(ToolItem2, "ToolItem2", "Untitled", Style::Separator, none);
  make(tbInfo, "tbInfo", "Info", Style::PushButton, none);
  make(tbMehr, "tbMehr", "Mehr...", Style::DropDownMenu, none);
  make(ToolItem4, "ToolItem4", "Untitled", Style::Separator, none);
  make(tbUpdate, "tbUpdate", "Update", Style::PushButton, none);
  make(tbEinstellungen, "tbEinstellungen", "Einstellungen", Style::PushButton, none);
  make(ToolItem5, "ToolItem5", "Untitled", Style::Separator, none);
  make(tbPlix, "tbPlix", "Plix-Codes", Style::PushButton, none);
  make(ToolItem6, "ToolItem6", "Untitled", Style::Separator, none);
  make(ToolItem3, "ToolItem3", "Untitled", Style::FlexibleSpace, none);
  make(tbHilfe, "tbHilfe", "Hilfe", Style::PushButton, none);
  make(tbBeenden, "tbBeenden", "Beenden", Style::PushButton, none);
}
