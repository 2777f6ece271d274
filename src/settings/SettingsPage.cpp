#include "settings/SettingsPage.h"

#include "calculator/Window1.h"
#include "platform/services/Rectangle.h"

SettingsPage::SettingsPage(const QSize& designSize) : designSize_(designSize) {
  // The white background colour of the design is switched off again: the page is
  // transparent and its host shows through.
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  resize(designSize);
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
