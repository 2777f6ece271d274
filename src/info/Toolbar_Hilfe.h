// The help viewer's toolbar: back, forward, start, reload, print and close, with two
// separators. Each item is a QAction whose object name is the name of the member that
// holds it; the toolbar reports a press through actionTriggered(QAction*).
#pragma once

#include <QToolBar>

class QAction;

class Toolbar_Hilfe : public QToolBar {
  Q_OBJECT
 public:
  explicit Toolbar_Hilfe(QWidget* parent = nullptr);

  QAction* tiZurueck = nullptr;
  QAction* tiVor = nullptr;
  QAction* ToolItem3 = nullptr;
  QAction* tiHome = nullptr;
  QAction* tiReaload = nullptr;
  QAction* tiPrint = nullptr;
  QAction* ToolItem11 = nullptr;
  QAction* tiExit = nullptr;

  // The item of that name, or nullptr.
  QAction* ItemByName(const QString& name) const;

  // Raises Opening; the owning window calls it once its controls exist.
  void RaiseOpening() { emit Opening(); }

 signals:
  void Opening();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Constructor();
};
