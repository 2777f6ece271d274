#include "settings/SettingsPage.h"

#include "calculator/Window1.h"
#include "platform/kit/KitToggleBase.h"
#include "platform/services/Rectangle.h"
#include "settings/PageSwitches.h"

SettingsPage::SettingsPage(const QSize& designSize) : designSize_(designSize) {
  // The white background colour of the design is switched off again: the page is
  // transparent and its host shows through.
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  resize(designSize);
}

namespace {

// Runs step(control, member) for each of the page's switches, in the table's order; a
// switch that is missing from the page is a nil-object failure.
template <class Step>
void eachSwitch(const QObject* page, const Zafo::ControlTable& controls, Step&& step) {
  for (const Zafo::PageSwitch& row : Zafo::PageSwitches())
    if (row.page == page->metaObject())
      step(controls.Get<Zafo::Kit::ToggleBase>(QString::fromLatin1(row.control)), row.member);
}

}  // namespace

void SettingsPage::LoadSwitches() {
  eachSwitch(this, controls_, [](Zafo::Kit::ToggleBase* control, bool App::*member) {
    control->SetValue(Zafo::CheckedApp().*member);
  });
}

void SettingsPage::StoreSwitches() {
  eachSwitch(this, controls_, [](Zafo::Kit::ToggleBase* control, bool App::*member) {
    Zafo::CheckedApp().*member = control->Value();
  });
}

void SettingsPage::StoreSwitch(Zafo::Kit::ToggleBase* sender) {
  eachSwitch(this, controls_, [sender](Zafo::Kit::ToggleBase* control, bool App::*member) {
    if (control == sender) Zafo::CheckedApp().*member = sender->Value();
  });
}

void SaveSettingsThroughMainWindow() {
  if (::Window1* w = Zafo::Window1()) w->SettingsSpeichern();
}

namespace SettingsUi {

void HeadingBand(Zafo::Rectangle* band) {
  band->SetBorderColor(0x000000);
  band->SetFillColor(0xFFFFFF);
  band->SetBorderThickness(0);
  band->SetCornerSize(0);
}

void Heading(Zafo::Label* label, const QString& text) {
  label->SetTextColor(0x000000);
  label->setFont(Zafo::SystemFont(0, true));
  label->setText(text);
}

void BodyText(Zafo::Label* label, const QString& text, unsigned color) {
  label->SetTextColor(color);
  label->setFont(Zafo::SystemFont(0));
  label->SetMultiline(true);
  label->setText(text);
}

}  // namespace SettingsUi
