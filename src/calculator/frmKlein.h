// The compact calculator window: the net field, the rate box, the VAT amount and the gross
// field with a copy icon beside each value, the "+%" link to the settings window and the
// new-calculation icon, in a window of 240 x 117 that only grows in width.
//
// It stands in for the main window while that is hidden: the main window hands over its
// three texts and its rate row (SwitchToCompactWindow), and closing hands them back and
// shows the main window again.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "calculator/CalculatorControls.h"
#include "platform/services/Color.h"
#include "platform/services/Controls.h"

class GraffitiTooltip;
class GraffitiTooltipItem;

class frmKlein : public QWidget, public Zafo::AmountFieldHandlers {
  Q_OBJECT
 public:
  static constexpr const char* RegisteredName = "frmKlein.frmKlein";

  frmKlein();
  ~frmKlein() override;

  // Layout, controls, opening, then shown; run by the accessor after registration.
  void Construct();

  // The row index last selected in cmbSteuer (-1: none); what activation selects again
  // after rebuilding the rate list and what closing hands back to the main window.
  std::int64_t AuswahlSteuer = 0;

  // The window's background colour as designed; the flag that would paint it is off, so
  // the window shows the platform's default background.
  Zafo::Color BackgroundColor = 0xFFFFFF;
  bool HasBackgroundColor = false;

  // ---- Control accessors, in creation order. Each looks its control up by name.
  Zafo::TextField* txtNetto() const;
  Zafo::Label* lblZafoAnteil() const;
  Zafo::TextField* txtBrutto() const;
  Zafo::ComboBox* cmbSteuer() const;
  Zafo::Canvas* canNetto() const;
  Zafo::Canvas* canBrutto() const;
  Zafo::Canvas* canSteuer() const;
  Zafo::Label* Label1() const;
  Zafo::Canvas* canNeu() const;
  GraffitiTooltip* tooltipController() const;

  // txtNetto, lblZafoAnteil, txtBrutto and cmbSteuer: what the amount fields' handlers,
  // the new calculation and the hand-over between the two windows work on.
  Zafo::CalculatorControls Calculator() const override;

  // ---- Handlers, bound to the controls' events (those of the amount fields come from
  // Zafo::AmountFieldHandlers).
  virtual void lblZafoAnteil_MouseMove(Zafo::Label* label, int x, int y);
  virtual void lblZafoAnteil_MouseExit(Zafo::Label* label);
  virtual void lblZafoAnteil_MouseEnter(Zafo::Label* label);
  virtual bool lblZafoAnteil_MouseDown(Zafo::Label* label, int x, int y);
  virtual void cmbSteuer_SelectionChanged(Zafo::ComboBox* box, const QString& item);
  virtual bool canNetto_MouseDown(Zafo::Canvas* canvas, int x, int y);
  virtual void canNetto_MouseMove(Zafo::Canvas* canvas, int x, int y);
  virtual void canNetto_MouseExit(Zafo::Canvas* canvas);
  virtual void canNetto_MouseEnter(Zafo::Canvas* canvas);
  virtual bool canBrutto_MouseDown(Zafo::Canvas* canvas, int x, int y);
  virtual void canBrutto_MouseMove(Zafo::Canvas* canvas, int x, int y);
  virtual void canBrutto_MouseExit(Zafo::Canvas* canvas);
  virtual void canBrutto_MouseEnter(Zafo::Canvas* canvas);
  virtual bool canSteuer_MouseDown(Zafo::Canvas* canvas, int x, int y);
  virtual void canSteuer_MouseMove(Zafo::Canvas* canvas, int x, int y);
  virtual void canSteuer_MouseExit(Zafo::Canvas* canvas);
  virtual void canSteuer_MouseEnter(Zafo::Canvas* canvas);
  virtual void Label1_MouseEnter(Zafo::Label* label);
  virtual void Label1_MouseExit(Zafo::Label* label);
  virtual bool Label1_MouseDown(Zafo::Label* label, int x, int y);
  virtual bool canNeu_MouseDown(Zafo::Canvas* canvas, int x, int y);
  virtual void canNeu_MouseMove(Zafo::Canvas* canvas, int x, int y);
  virtual void canNeu_MouseExit(Zafo::Canvas* canvas);
  virtual void canNeu_MouseEnter(Zafo::Canvas* canvas);
  virtual void tooltipController_ItemHidden(GraffitiTooltip* manager, GraffitiTooltipItem* item);

  virtual void Event_Closing();
  virtual void Event_Opening();
  virtual void Event_Activated();

  // Kept as an entry point of the window's interface; nothing in the program calls it.
  bool IsEventImplemented(const QString& eventName) const;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();

  // The rate list of App::settZafoSatz as the rows of cmbSteuer.
  void RebuildRateList();

  // The bodies that several handlers share: each acts on the control that raised the
  // event only.
  void TooltipEnter(QWidget* control, const QString& text, int maximumWidth);
  void TooltipMove(QWidget* control);
  void TooltipExit(QWidget* control);

  Zafo::ControlTable controls_;
  bool closed_ = false;
};

namespace Zafo {
// Returns the compact window, constructing it when none is open (nullptr during shutdown).
::frmKlein* frmKlein();

// The main window's switch to the compact window: hides the main window, gets the compact
// window (constructing it runs its opening), copies the main window's net, VAT and gross
// texts and then its selected rate row into it, and shows it. Should any step fail, the
// main window is shown again unless the compact window is on screen, so that the program
// always keeps a visible window; the error then passes on to the caller.
void SwitchToCompactWindow();
}  // namespace Zafo
