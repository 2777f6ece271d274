#include "info/Toolbar_Hilfe.h"

#include <QAction>
#include <QEvent>

#include "app/Pictures.h"

Toolbar_Hilfe::Toolbar_Hilfe(QWidget* parent) : QToolBar(parent) { Constructor(); }

void Toolbar_Hilfe::Constructor() {
  setObjectName(QStringLiteral("Toolbar_Hilfe1"));
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(16, 16));
  setContextMenuPolicy(Qt::PreventContextMenu);  // the toolbar cannot be hidden

  enum Style { PushButton = 0, Separator = 1 };
  struct Row {
    QAction** member;
    const char* name;
    const char* caption;
    Style style;
    Zafo::Picture (*icon)();
  };
  const Row rows[] = {
      {&tiZurueck, "tiZurueck", "Zurück", PushButton, &Zafo::arrowcircleleft2x},
      {&tiVor, "tiVor", "Vor", PushButton, &Zafo::arrowcircleright2x},
      {&ToolItem3, "ToolItem3", "Untitled", Separator, nullptr},
      {&tiHome, "tiHome", "Start", PushButton, &Zafo::home2x},
      {&tiReaload, "tiReaload", "Reload", PushButton, &Zafo::loopcircular2x},
      {&tiPrint, "tiPrint", "Drucken", PushButton, &Zafo::print2x},
      {&ToolItem11, "ToolItem11", "Untitled", Separator, nullptr},
      {&tiExit, "tiExit", "Schließen", PushButton, &Zafo::x2x},
  };
  for (const Row& row : rows) {
    auto* item = new QAction(this);
    *row.member = item;
    item->setObjectName(QString::fromLatin1(row.name));
    item->setText(QString::fromUtf8(row.caption));
    item->setEnabled(true);
    item->setSeparator(row.style == Separator);
    item->setToolTip(QString());
    if (row.style == PushButton) item->setIcon(row.icon().Icon());
    addAction(item);
    // An empty tooltip shows nothing (Qt would show the caption instead).
    if (QWidget* button = widgetForAction(item)) button->installEventFilter(this);
  }
}

bool Toolbar_Hilfe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    for (QAction* a : actions())
      if (widgetForAction(a) == watched && a->toolTip() == a->text()) return true;
  }
  return QToolBar::eventFilter(watched, event);
}

QAction* Toolbar_Hilfe::ItemByName(const QString& name) const {
  for (QAction* a : actions())
    if (a->objectName() == name) return a;
  return nullptr;
}
