#include "app/MailLabel.h"

#include "app/Mailto.h"

MailLabel::MailLabel(QWidget* parent) : HyperlinkLabel(parent) {}

QString MailLabel::OpenedAddress() const { return Zafo::MailtoAddress(Mail, Subject, Message); }
