/*
 * A tab widget that computes its page area from the style, so that controls given in window
 * coordinates can be placed before any layout.
 */
#include "platform/services/TabPanel.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace Zafo {

TabPanel::TabPanel(QWidget* parent) : QTabWidget(parent) {
  setDocumentMode(false);
  setUsesScrollButtons(true);
  setFocusPolicy(Qt::TabFocus);
}

QWidget* TabPanel::AddPage(const QString& caption) {
  auto* page = new QWidget;
  addTab(page, caption);
  return page;
}

QRect TabPanel::PageRect() const {
  // The same computation the panel makes when it lays out its pages.
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

// The window must be an ancestor of the panel, as mapTo requires.
QPoint TabPanel::PageOriginIn(QWidget* window) const {
  return mapTo(window, QPoint(0, 0)) + PageRect().topLeft();
}

void TabPanel::PlaceOnPage(QWidget* control, int page, const QRect& windowRect, QWidget* window) {
  control->setParent(widget(page));
  // With the page origin at (10, 40), a control at (30, 100) in the window lands at (20, 60) on
  // its page.
  control->setGeometry(windowRect.translated(-PageOriginIn(window)));
}

}  // namespace Zafo
