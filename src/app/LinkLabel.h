// A label that opens a web address when clicked.
#pragma once

#include "app/HyperlinkLabel.h"

class LinkLabel : public HyperlinkLabel {
  Q_OBJECT
 public:
  explicit LinkLabel(QWidget* parent = nullptr);

  QString URL;

  QString TooltipAddress() const override { return URL; }
  // The address as given, unchanged.
  QString OpenedAddress() const override { return URL; }
};
