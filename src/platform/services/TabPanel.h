// A tab panel: pages with a tab each. Controls on a page are given in their window's
// coordinates like all controls; PlaceOnPage converts them, also before the panel has
// been shown and laid out.
#pragma once

#include <QTabWidget>

namespace Zafo {

class TabPanel : public QTabWidget {
  Q_OBJECT
 public:
  explicit TabPanel(QWidget* parent = nullptr);

  // Appends a page with its tab caption and returns it.
  QWidget* AddPage(const QString& caption);
  // Where the pages lie inside the panel (as the panel lays them out once shown).
  QRect PageRect() const;
  // The pages' top-left corner in the coordinates of window.
  QPoint PageOriginIn(QWidget* window) const;
  // Puts control on page (index) at windowRect, given in the coordinates of window.
  void PlaceOnPage(QWidget* control, int page, const QRect& windowRect, QWidget* window);
};

}  // namespace Zafo
