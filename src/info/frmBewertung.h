// The rating window: the user gives 0 to 5 stars, may add a message and agree to its
// anonymised publication, and can hand a feedback e-mail to the mail program. When the
// window closes, its rating becomes the program's rating, goes to the main window's rating
// control and is saved with all settings.
#pragma once

#include <QDialog>

#include "platform/services/Controls.h"
#include "platform/services/Picture.h"

class DesktopCustomButton;
class DesktopCustomCheckBox;
class GraffitiNote;
class GraffitiRating;
class QTextEdit;

class frmBewertung : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* RegisteredName = "frmBewertung.frmBewertung";

  frmBewertung();
  ~frmBewertung() override;

  // Layout, controls, then the opening; the caller shows the window with ShowModal().
  void Construct();
  // Shows the window modally; returns when it has closed.
  int ShowModal() { return exec(); }

  // ---- Control accessors, in creation order. Each looks its control up by name.
  GraffitiRating* GraffitiRating1() const;
  GraffitiNote* GraffitiNote1() const;
  QTextEdit* TextArea1() const;
  DesktopCustomButton* CustomButton1() const;
  DesktopCustomButton* Button2() const;
  DesktopCustomCheckBox* CheckBox1() const;
  DesktopCustomCheckBox* chkVeroeffentlicht() const;

  // ---- Handlers, bound to the controls' events.
  virtual void GraffitiRating1_ValueChange(GraffitiRating* rating);
  virtual void GraffitiRating1_Closing(GraffitiRating* rating);
  virtual void CustomButton1_Pressed(DesktopCustomButton* button);
  virtual void Button2_Pressed(DesktopCustomButton* button);
  virtual void CheckBox1_ValueChanged(DesktopCustomCheckBox* box, bool invokedByUser);
  virtual void Event_Opening();
  virtual void Event_Closing();

  // Every close (the button, the close box, Escape, the program's end) ends here once.
  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();

  Zafo::Picture backdrop_;
  Zafo::ControlTable controls_;
  bool closed_ = false;
};

namespace Zafo {
// Returns the rating window, constructing it when none is open (nullptr during shutdown).
::frmBewertung* frmBewertung();
}  // namespace Zafo
