// The framework's rectangle control: a filled area with an optional border and rounded
// corners. It takes no focus; controls placed on it are its children.
#pragma once

#include <QWidget>

#include "platform/services/Color.h"

namespace Zafo {

class Rectangle : public QWidget {
  Q_OBJECT
 public:
  explicit Rectangle(QWidget* parent = nullptr);

  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  Color BorderColor() const { return border_; }
  void SetBorderColor(Color c);
  // 0 draws no border.
  int BorderThickness() const { return thickness_; }
  void SetBorderThickness(int pixels);
  // Diameter of the rounded corners; 0 gives square corners.
  int CornerSize() const { return corner_; }
  void SetCornerSize(int pixels);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Color fill_ = 0xFFFFFF;
  Color border_ = 0x000000;
  int thickness_ = 1;
  int corner_ = 0;
};

}  // namespace Zafo
