// The main window's toolbar: sixteen items, created and appended in this order.
#pragma once

#include <QPointer>

#include "platform/services/Toolbar.h"

// Keeps a member for each item, so code that holds the toolbar reaches an item by name without
// searching the bar.
class Toolbar1 : public Zafo::Toolbar {
  Q_OBJECT
 public:
  explicit Toolbar1(QWidget* parent = nullptr);

  // A QPointer does not own its item and turns null when the item is destroyed.
  QPointer<Zafo::ToolbarButton> tbNeu;
  QPointer<Zafo::ToolbarButton> tbKopieren;
  QPointer<Zafo::ToolbarButton> ToolItem1;
  QPointer<Zafo::ToolbarButton> tbAnsicht;
  QPointer<Zafo::ToolbarButton> ToolItem2;
  QPointer<Zafo::ToolbarButton> tbInfo;
  QPointer<Zafo::ToolbarButton> tbMehr;
  QPointer<Zafo::ToolbarButton> ToolItem4;
  QPointer<Zafo::ToolbarButton> tbUpdate;
  QPointer<Zafo::ToolbarButton> tbEinstellungen;
  QPointer<Zafo::ToolbarButton> ToolItem5;
  QPointer<Zafo::ToolbarButton> tbPlix;
  QPointer<Zafo::ToolbarButton> ToolItem6;
  QPointer<Zafo::ToolbarButton> ToolItem3;
  QPointer<Zafo::ToolbarButton> tbHilfe;
  QPointer<Zafo::ToolbarButton> tbBeenden;

 private:
  // Runs once, from the constructor; a second call would add all the items again.
  void Constructor();
};
