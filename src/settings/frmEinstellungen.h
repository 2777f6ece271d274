// The settings window: a modal window with an accordion of four pages (general, colours
// and sounds, rate list, settings file) and a scroll bar coupled to the accordion. The
// window stores nothing itself: each page stores its values and has the main window save
// them when it closes; then the window brings the main window's panels and rate list up to
// date.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRectF>

#include "platform/services/Controls.h"

class GraffitiAccordion;
class GraffitiAccordionGraphics;
class GraffitiAccordionItem;
class QScrollBar;
class SettingsPage;

class frmEinstellungen : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* RegisteredName = "frmEinstellungen.frmEinstellungen";

  frmEinstellungen();
  ~frmEinstellungen() override;

  // Layout and controls; the accordion's opening builds the four pages, which then open.
  // The window is shown only by ShowModal.
  void Construct();

  // Shows the window modally, without an owner window, and returns when it has closed.
  void ShowModal();

  // ---- Control accessors; each looks its control up by name.
  GraffitiAccordion* GraffitiAccordion1() const;
  QScrollBar* scroller() const;

  // The pages in section order (empty entries once a page is gone).
  QList<SettingsPage*> Pages() const;

  void GraffitiAccordion1_ScrollUpdate(GraffitiAccordion* accordion);
  void GraffitiAccordion1_Opening(GraffitiAccordion* accordion);
  bool GraffitiAccordion1_ItemClick(GraffitiAccordion* accordion, GraffitiAccordionItem* item,
                                    int x, int y);
  bool GraffitiAccordion1_DrawItemText(GraffitiAccordion* accordion, GraffitiAccordionGraphics& g,
                                       GraffitiAccordionItem* item, const QRectF& rect);
  bool GraffitiAccordion1_DrawItemExpander(GraffitiAccordion* accordion,
                                           GraffitiAccordionGraphics& g,
                                           GraffitiAccordionItem* item, QRectF& rect);
  bool GraffitiAccordion1_DrawItemBackground(GraffitiAccordion* accordion,
                                             GraffitiAccordionGraphics& g,
                                             GraffitiAccordionItem* item, const QRectF& rect);
  void scroller_ValueChanged(QScrollBar* bar);
  // Brings the main window up to date with what the pages stored in App.
  void Event_Closing();

  // Every way of closing (close box, Escape, the shutdown routine) ends here. The close
  // sequence runs once: the pages close (each stores and saves), then Event_Closing.
  void done(int result) override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();

  Zafo::ControlTable controls_;
  QList<QPointer<SettingsPage>> pages_;
  bool closeSequenceRun_ = false;
};

namespace Zafo {
// Returns the settings window, constructing it when none is open (nullptr during
// shutdown).
::frmEinstellungen* frmEinstellungen();
}  // namespace Zafo
