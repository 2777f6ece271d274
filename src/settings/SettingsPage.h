// The common ground of the settings window's four pages: an embeddable container that
// builds its controls when it is created and is opened and closed by the window that hosts
// it. Controls are kept by name and placed in page coordinates.
#pragma once

#include <QRect>
#include <QWidget>

#include "platform/services/Controls.h"

namespace Zafo {
class Rectangle;
namespace Kit {
class ToggleBase;
}  // namespace Kit
}  // namespace Zafo

class SettingsPage : public QWidget {
  Q_OBJECT
 public:
  // The page as designed: transparent, no focus of its own, tabbing among its controls.
  explicit SettingsPage(const QSize& designSize);

  // Run by the settings window once the page is placed in it, and when the window closes.
  virtual void Event_Opening() {}
  virtual void Event_Closing() {}

  // The page's size as designed; the window's accordion gives the page this height.
  QSize DesignSize() const { return designSize_; }

  // The control of that name (a nil-object failure when there is none).
  template <class T>
  T* Control(const QString& name) const {
    return controls_.Get<T>(name);
  }

 protected:
  // The page's switches (its rows of Zafo::PageSwitches), in the table's order: each
  // control takes its App property, or each App property takes its control's value.
  void LoadSwitches();
  void StoreSwitches();
  // A switch of the page that changed stores its value into its App property; a control
  // that is no switch of the page stores nothing.
  void StoreSwitch(Zafo::Kit::ToggleBase* sender);

  // The page's controls, created on the page (or a control on it) in page coordinates.
  Zafo::ControlTable controls_;

 private:
  QSize designSize_;
};

// The look the pages share besides the kit's: white heading bands with a bold heading, and
// body texts.
namespace SettingsUi {
// A white band without border behind a heading.
void HeadingBand(Zafo::Rectangle* band);
// A bold one-line heading in black.
void Heading(Zafo::Label* label, const QString& text);
// A regular text in the given colour that wraps over several lines.
void BodyText(Zafo::Label* label, const QString& text, unsigned color = 0x000000);
}  // namespace SettingsUi

// Has the main window save all settings (each page does so when it closes). During
// shutdown the main window may already be gone; then there is nothing to save through.
void SaveSettingsThroughMainWindow();
