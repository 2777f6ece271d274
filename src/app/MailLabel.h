// A label that composes a mailto: address (with an optional subject and body) when
// clicked.
#pragma once

#include "app/HyperlinkLabel.h"

class MailLabel : public HyperlinkLabel {
  Q_OBJECT
 public:
  explicit MailLabel(QWidget* parent = nullptr);

  QString Mail;
  QString Subject;
  QString Message;

  QString TooltipAddress() const override { return Mail; }
  // "mailto:" + Mail, then "?subject=" + Subject and "&body=" + Message for the parts
  // that are not empty (the first present part after "?"), each percent-encoded.
  QString OpenedAddress() const override;
};
