/*
 * Passes the parent on; the link behaviour comes from HyperlinkLabel.
 */
#include "app/LinkLabel.h"

LinkLabel::LinkLabel(QWidget* parent) : HyperlinkLabel(parent) {}
