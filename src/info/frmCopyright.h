// The about window: version, build date and credits on four tabs ("Entwickler",
// "Lizenzen", "Plugins", "Sound") and an "OK" button. Shown modally; nothing is saved.
#pragma once

#include <QDialog>

#include "platform/services/Controls.h"

class DesktopCustomButton;
class LinkLabel;
class MailLabel;
class HyperlinkLabel;
class QTextEdit;

namespace Zafo {
class Line;
class TabPanel;
}  // namespace Zafo

class frmCopyright : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* RegisteredName = "frmCopyright.frmCopyright";

  frmCopyright();
  ~frmCopyright() override;

  // Layout, controls (the link labels size and place themselves), then the opening; the
  // caller shows the window with ShowModal().
  void Construct();
  // Shows the window modally; returns when it has closed.
  int ShowModal() { return exec(); }

  // ---- Control accessors, in creation order. Each looks its control up by name.
  Zafo::TabPanel* TabPanel1() const;
  Zafo::Canvas* Canvas1() const;
  Zafo::Label* Label1() const;
  QTextEdit* TextArea1() const;
  Zafo::Line* Line1() const;
  Zafo::Canvas* Canvas2() const;
  Zafo::Label* lblVersion() const;
  Zafo::Label* lblEdition() const;
  Zafo::Label* lblDatum() const;
  Zafo::Label* lblDatum1() const;
  Zafo::Label* lblLizenz() const;
  Zafo::Label* lblDatum2() const;
  Zafo::Label* lblDatum3() const;
  Zafo::Label* lblPlugin1() const;
  Zafo::Label* lblPlugins() const;
  ::MailLabel* Label2() const;
  ::LinkLabel* MailLabel1() const;
  ::LinkLabel* Label3() const;
  Zafo::Label* lblPlugin2() const;
  Zafo::Label* lblPlugins1() const;
  ::LinkLabel* LinkLabel1() const;
  Zafo::Label* lblGSversion() const;
  Zafo::Label* Label4() const;
  DesktopCustomButton* CustomButton1() const;

  // ---- Handlers
  virtual void Label2_Open(HyperlinkLabel* label);
  virtual void MailLabel1_Open(HyperlinkLabel* label);
  virtual void Label3_Open(HyperlinkLabel* label);
  virtual void CustomButton1_Pressed(DesktopCustomButton* button);
  virtual void Event_Opening();

  // The window's left edge of a control given in its window's coordinates (also on a
  // tab page), and the setter that moves it there.
  int LeftInWindow(const QWidget* control) const;
  void SetLeftInWindow(QWidget* control, int left);

  // Label3's left edge for its own width and that of lblPlugin1: the middle of its text
  // lands on the middle of lblPlugin1.
  static int LinkLeft(int pluginLabelWidth, int linkWidth);
  // The version text of the outside library this program loads, as it gives it.
  static QString PluginVersionText();
  // A new picture of the canvas's size with the whole of source drawn into it.
  static Zafo::Picture ScaledTo(const Zafo::Picture& source, const QSize& size);

  void done(int result) override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void OpenControls();

  Zafo::ControlTable controls_;
  bool closed_ = false;
};

namespace Zafo {
// Returns the about window, constructing it when none is open (nullptr during shutdown).
::frmCopyright* frmCopyright();
}  // namespace Zafo
