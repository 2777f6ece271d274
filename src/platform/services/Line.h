// A straight line between two points of its parent, drawn with a thickness and a colour.
#pragma once

#include <QWidget>

#include "platform/services/Color.h"

namespace Zafo {

class Line : public QWidget {
  Q_OBJECT
 public:
  explicit Line(QWidget* parent = nullptr);

  // Horizontal and vertical lines fill their thickness around the line through the points.
  void SetPoints(const QPoint& from, const QPoint& to);
  void SetThickness(int pixels);
  void SetLineColor(Color color);
  Color LineColor() const { return color_; }
  QPoint From() const { return from_; }
  QPoint To() const { return to_; }
  int Thickness() const { return thickness_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place();
  QPoint from_, to_;
  int thickness_ = 1;
  Color color_ = 0x000000;
};

}  // namespace Zafo
