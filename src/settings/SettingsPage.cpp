#include "settings/SettingsPage.h"

#include "calculator/Window1.h"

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
