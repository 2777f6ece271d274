#include "app/MailLabel.h"

#include "core/Mailto.h"

MailLabel::MailLabel(QWidget* parent) : HyperlinkLabel(parent) {}

QString MailLabel::OpenedAddress() const {
  return Zafo::MailtoUrl(Mail, Subject, Zafo::WithCrLfLineEnds(Message));
}
