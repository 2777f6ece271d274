// The style of the program's windows: the desktop's style, as Qt would choose it, with the
// extension buttons' icons read when first drawn.
#pragma once

#include <QProxyStyle>

namespace Zafo {

// Every menu bar and toolbar makes an extension button for the items that do not fit, and
// asks the style for its icon when it is made. Qt's style reads that icon from PNG files in
// a way that makes Qt load all of its image-format plugins (gif, ico, jpeg), about a
// millisecond at start for a button that shows only in a window too narrow for its
// menus. Here those icons are the style's own, read from the style at their first use.
class ApplicationStyle : public QProxyStyle {
  Q_OBJECT
 public:
  ApplicationStyle();

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace Zafo
