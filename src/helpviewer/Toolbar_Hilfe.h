// The help viewer's toolbar: back, forward, start, reload, print and close, with two
// separators. Each item's name is the name of the member that holds it.
#pragma once

#include <QPointer>

#include "platform/services/Toolbar.h"

class Toolbar_Hilfe : public Zafo::Toolbar {
  Q_OBJECT
 public:
  explicit Toolbar_Hilfe(QWidget* parent = nullptr);

  QPointer<Zafo::ToolbarButton> tiZurueck;
  QPointer<Zafo::ToolbarButton> tiVor;
  QPointer<Zafo::ToolbarButton> ToolItem3;
  QPointer<Zafo::ToolbarButton> tiHome;
  QPointer<Zafo::ToolbarButton> tiReaload;
  QPointer<Zafo::ToolbarButton> tiPrint;
  QPointer<Zafo::ToolbarButton> ToolItem11;
  QPointer<Zafo::ToolbarButton> tiExit;

 private:
  void Constructor();
};
