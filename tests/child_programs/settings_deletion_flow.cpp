// Test helper: the program's start, then a user who opens the settings window, ticks
// "Ich möchte die Settings-Datei jetzt löschen" and presses the delete button. Prints each
// message box text and, at the end, how many main windows were ever shown.
//
//   zafo_settings_deletion_flow [compact]
//
// compact: the user first switches to the compact window ("Ansicht") and opens the settings
// window with the compact window's "+%" link.
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/App.h"
#include "calculator/Toolbar1.h"
#include "calculator/Window1.h"
#include "calculator/frmKlein.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/DesktopPictureButton.h"
#include "platform/pack/GraffitiAccordion.h"
#include "platform/services/MessageBox.h"
#include "platform/services/WindowRegistry.h"
#include "settings/conEinstellungen4.h"
#include "settings/frmEinstellungen.h"

namespace {

// Counts the main windows that were ever shown.
class MainWindowCounter : public QObject {
 public:
  QSet<QObject*> seen;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<::Window1*>(watched)) seen.insert(watched);
    return false;
  }
};

// The settings window the user opened; never one made here.
::frmEinstellungen* openSettings() { return Zafo::OpenWindow<::frmEinstellungen>(); }

conEinstellungen4* filePage() {
  for (SettingsPage* p : openSettings()->Pages())
    if (auto* typed = qobject_cast<conEinstellungen4*>(p)) return typed;
  return nullptr;
}

// Expands the section "Settings-Datei", then ticks the box and presses the button.
void expandFileSection() {
  if (!openSettings()) {
    std::printf("no settings window\n");
    std::fflush(stdout);
    return;
  }
  openSettings()->GraffitiAccordion1()->Item(3)->SetExpanded(true);
}
void pressDelete() {
  if (!openSettings()) return;
  std::printf(
      "settings window modal: %d\n",
      int(openSettings()->isVisible() && QApplication::activeModalWidget() == openSettings()));
  conEinstellungen4* page = filePage();
  QTest::mouseClick(page->CheckBox1(), Qt::LeftButton, {}, page->CheckBox1()->rect().center());
  std::printf("button enabled: %d\n", int(page->BevelButton1()->isEnabled()));
  std::fflush(stdout);
  QTest::mouseClick(page->BevelButton1(), Qt::LeftButton, {},
                    page->BevelButton1()->rect().center());
}

}  // namespace

int main(int argc, char** argv) {
  const bool compact = argc > 1 && QByteArray(argv[1]) == "compact";
  static char programName[] = "Zafo";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;

  App app(argumentCount, arguments);
  Zafo::SetMsgBoxHook([](const QString& m) {
    std::printf("message: %s\n", qPrintable(QString(m).replace(QLatin1Char('\n'), ' ')));
    std::fflush(stdout);
  });
  MainWindowCounter counter;
  app.installEventFilter(&counter);

  QTimer::singleShot(0, &app, [] { Zafo::Window1(); });
  QTimer::singleShot(0, &app, [compact] {
    QTimer::singleShot(50, [] { expandFileSection(); });
    QTimer::singleShot(500, [] { pressDelete(); });
    if (compact) {
      // The "Ansicht" command, then a click on the compact window's "+%" link.
      ::Window1* main = Zafo::Window1();
      main->Toolbar11_Pressed(main->Toolbar11(), main->Toolbar11()->tbAnsicht);
      ::frmKlein* small = Zafo::frmKlein();
      std::printf("compact window shown: %d, main window shown: %d\n", int(small->isVisible()),
                  int(main->isVisible()));
      std::fflush(stdout);
      QTest::mouseClick(small->Label1(), Qt::LeftButton, {}, small->Label1()->rect().center());
    } else {
      Zafo::frmEinstellungen()->ShowModal();
    }
  });
  const int exitCode = app.exec();

  QList<QPointer<QWidget>> remaining;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) remaining.append(w);
  for (const QPointer<QWidget>& w : remaining) delete w.data();

  std::printf("main windows: %d\n", int(counter.seen.size()));
  std::printf("exit code: %d\n", exitCode);
  return exitCode;
}
