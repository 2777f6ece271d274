// The content of the main window's tooltip over its VAT amount: a blue title bar
// "Zafo.-Anteil kopieren" above a line that says a click copies the amount. A fixed panel
// of 300 x 104 that paints no background of its own, so the tooltip's ground shows
// through where no control covers it.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/services/Controls.h"

namespace Zafo {
class Rectangle;
}

class tooltipContainerVC : public QWidget {
  Q_OBJECT
 public:
  // Builds the panel and its three controls; Label2 opens at the end.
  explicit tooltipContainerVC(QWidget* parent = nullptr);
  ~tooltipContainerVC() override;

  // The window's background colour as designed; it is not drawn.
  Zafo::Color BackgroundColor = 0xFFFFFF;
  bool HasBackgroundColor = false;

  Zafo::Rectangle* Rectangle1() const;
  Zafo::Label* Label1() const;
  Zafo::Label* Label2() const;

  virtual void Label2_Opening(Zafo::Label* label);

  // Whether the panel handles its own event of that name. Kept as an entry point of the
  // panel's interface; nothing in the program calls it.
  bool IsEventImplemented(const QString& eventName) const;

 private:
  virtual void _LinkCC() {}
  void Layout();
  void CreateControls();
  void _CreateControls0();

  Zafo::ControlTable controls_;
};
