// The main calculator window: three panels (net, tax, gross) below the toolbar, a strip
// with the product title, the home link and the star rating at the bottom. Opening loads
// the settings into App; closing saves them and quits.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTimer>
#include <memory>

#include "calculator/CalculatorControls.h"
#include "platform/services/Color.h"
#include "platform/services/Controls.h"

class GraffitiNote;
class GraffitiRating;
class GraffitiSettings;
class GraffitiTooltip;
class GraffitiTooltipItem;
class GraffitiWindowNotifier;
class LinkLabel;
class QAction;
class QPainter;
class Toolbar1;

namespace Zafo {
class Toolbar;
class ToolbarButton;
}  // namespace Zafo

class Window1 : public QMainWindow, public Zafo::AmountFieldHandlers {
  Q_OBJECT
 public:
  static constexpr const char* RegisteredName = "Window1.Window1";

  Window1();
  ~Window1() override;

  // Layout, controls (each control's own opening included), opening, then shown; run by
  // the accessor after registration.
  void Construct();

  // The settings store: empty until the opening makes it, then kept for the window's life.
  std::unique_ptr<GraffitiSettings> mySettings;

  // The saves of one action (the opening, one close of the settings window, the quit) show
  // the same failure in one box; each action shows its own. Held around an action; actions
  // nest, and the outermost one ends it. The quit is one action from the shutdown's start on.
  // Without a main window, or once it is gone, it does nothing.
  class SettingsAction {
   public:
    explicit SettingsAction(::Window1* window);
    ~SettingsAction();
    SettingsAction(const SettingsAction&) = delete;
    SettingsAction& operator=(const SettingsAction&) = delete;

   private:
    QPointer<::Window1> window_;
  };

  // The window's background colour as designed; the flag that would paint it is off, so
  // the window shows the platform's default background.
  Zafo::Color BackgroundColor = 0xFFFFFF;
  bool HasBackgroundColor = false;

  // ---- Control accessors, in creation order. Each looks its control up by name.
  ::Toolbar1* Toolbar11() const;
  Zafo::Canvas* canNetto() const;
  Zafo::TextField* txtNetto() const;
  Zafo::Canvas* canNettoTitel() const;
  Zafo::Label* lblNettoTitel() const;
  Zafo::Label* Label1() const;
  Zafo::Canvas* canSteuer() const;
  Zafo::ComboBox* cmbSteuer() const;
  Zafo::Label* lblZafoAnteil() const;
  Zafo::Canvas* canSteuerTitel() const;
  Zafo::Label* lblSteuerTitel() const;
  Zafo::Label* Label3() const;
  Zafo::Label* Label4() const;
  Zafo::Label* Label5() const;
  Zafo::Canvas* canBrutto() const;
  Zafo::TextField* txtBrutto() const;
  Zafo::Canvas* canBruttoTitel() const;
  Zafo::Label* lblBruttoTitel() const;
  Zafo::Label* Label2() const;
  Zafo::Canvas* canTitel() const;
  GraffitiTooltip* tooltipController() const;
  GraffitiRating* GraffitiRating1() const;
  QTimer* Timer1() const;
  GraffitiWindowNotifier* controller() const;
  Zafo::Canvas* Canvas1() const;
  ::LinkLabel* LinkLabel1() const;

  // txtNetto, lblZafoAnteil, txtBrutto and cmbSteuer: what the amount fields' handlers,
  // the new calculation and the hand-over between the two windows work on.
  Zafo::CalculatorControls Calculator() const override;

  // ---- Handlers, bound to the controls' events (those of the amount fields come from
  // Zafo::AmountFieldHandlers).
  virtual void Toolbar11_Pressed(Zafo::Toolbar* toolbar, Zafo::ToolbarButton* item);
  virtual void Toolbar11_MenuItemSelected(Zafo::Toolbar* toolbar, Zafo::ToolbarButton* item,
                                          QAction* selectedItem);
  virtual void Toolbar11_Opening(Zafo::Toolbar* toolbar);
  virtual void canNetto_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  virtual void canNettoTitel_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  virtual void lblNettoTitel_Opening(Zafo::Label* label);
  virtual void canSteuer_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  virtual void lblZafoAnteil_MouseMove(Zafo::Label* label, int x, int y);
  virtual void lblZafoAnteil_MouseExit(Zafo::Label* label);
  virtual void lblZafoAnteil_MouseEnter(Zafo::Label* label);
  virtual bool lblZafoAnteil_MouseDown(Zafo::Label* label, int x, int y);
  virtual void lblZafoAnteil_Opening(Zafo::Label* label);
  virtual void canSteuerTitel_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  virtual void lblSteuerTitel_Opening(Zafo::Label* label);
  virtual bool Label5_MouseDown(Zafo::Label* label, int x, int y);
  virtual void Label5_MouseMove(Zafo::Label* label, int x, int y);
  virtual void Label5_MouseExit(Zafo::Label* label);
  virtual void Label5_MouseEnter(Zafo::Label* label);
  virtual void canBrutto_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  virtual void canBruttoTitel_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  virtual void lblBruttoTitel_Opening(Zafo::Label* label);
  virtual void tooltipController_ItemHidden(GraffitiTooltip* tooltips, GraffitiTooltipItem* item);
  virtual void GraffitiRating1_ValueChange(GraffitiRating* rating);
  virtual void GraffitiRating1_Closing(GraffitiRating* rating);
  // Kept as entry points of the window's interface, bound to the notifier; they do nothing.
  virtual void controller_NoteShown(GraffitiWindowNotifier* notifier, GraffitiNote* note);
  virtual void controller_NoteHidden(GraffitiWindowNotifier* notifier, GraffitiNote* note);
  virtual void controller_NotePressed(GraffitiWindowNotifier* notifier, GraffitiNote* note);
  virtual void Timer1_Action(QTimer* timer);

  virtual void Event_Opening();
  virtual void Event_Closing();

  // Writes the stored App properties into the settings store (one file write) and,
  // when App::settLoeschen is set, deletes the settings file afterwards.
  virtual void SettingsSpeichern();
  // Reads the stored App properties from the settings store.
  virtual void SettingsLaden();

  // Repaints the three panels (body and header) and recolours their title labels from the
  // panel colours in App, by the same rule as their opening.
  void RefreshPanels();
  // Handlers of the store's notifications: an error in a message box, progress to the
  // debug log.
  virtual void SettingsError(GraffitiSettings* store, const QString& message);
  virtual void SettingsLog(GraffitiSettings* store, const QString& message);

  // The random rating prompt: on one draw of the eleven from 0 to 10 it asks for a rating
  // and, on "Bewerten", opens the rating window. The argument has no effect.
  virtual void Bewertung_zufall(bool unused);
  // Arms the automatic update check at start: its request goes out after the window's
  // first paint, and Timer1 polls for the answer.
  virtual void Updatecheck();

  // Kept as an entry point of the window's interface; nothing in the program calls it.
  bool IsEventImplemented(const QString& eventName) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  GraffitiSettings& store() const;  // mySettings, or a nil-object failure
  void Layout();
  void CreateControls();
  void _CreateControls0();
  // The controls' own opening events, in creation order.
  void OpenControls();

  QWidget* area_ = nullptr;  // the window's own area below the toolbar
  Zafo::ControlTable controls_;
  // The settings failures shown in the running action.
  int settingsActionDepth_ = 0;
  QSet<QString> settingsFailuresShown_;
};

namespace Zafo {
// Returns the main window, constructing it when none is open (nullptr during shutdown).
::Window1* Window1();
// The same, but throws NilObjectException where Window1() gives nullptr.
::Window1& CheckedWindow1();
}  // namespace Zafo
