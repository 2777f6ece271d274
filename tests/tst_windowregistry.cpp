// Window accessors and the shutdown routine, with small window classes of the test's own.
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "core/Exceptions.h"
#include "platform/services/Shutdown.h"
#include "platform/services/WindowRegistry.h"
#include "testmain.h"

namespace {

QStringList& events() {
  static QStringList list;
  return list;
}

class Plain : public QWidget {
 public:
  static constexpr const char* RegisteredName = "Plain.Plain";
  static inline int constructed = 0;
  static inline bool failConstruct = false;
  Plain* seenDuringConstruct = nullptr;

  void Construct() {
    ++constructed;
    seenDuringConstruct = Zafo::AccessWindow<Plain>();
    if (failConstruct) throw Zafo::InvalidArgumentException(QStringLiteral("construction failed"));
    show();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    events() << QStringLiteral("Plain closed");
    event->accept();
    Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
  }
};

// Stands for the main window: its close box quits; during shutdown it closes (and saves).
class Main : public QWidget {
 public:
  static constexpr const char* RegisteredName = Zafo::MainWindowName;
  void Construct() { show(); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!Zafo::WindowRegistry::ShuttingDown()) {
      event->ignore();
      Zafo::Quit();
      return;
    }
    // Which other windows are still registered while the main window closes.
    QStringList open;
    for (QWidget* w : Zafo::WindowRegistry::OpenWindows())
      if (w != this) open << w->objectName();
    events() << QStringLiteral("Main closed") +
                    (open.isEmpty() ? QString() : " with " + open.join(','));
    event->accept();
    Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
  }
};

// Like the compact window: while it is open the main window is hidden; closing it shows
// the main window again.
class Compact : public QWidget {
 public:
  static constexpr const char* RegisteredName = "Compact.Compact";
  void Construct() {
    setObjectName(QStringLiteral("Compact"));
    show();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    events() << QStringLiteral("Compact closed");
    event->accept();
    Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
    if (QWidget* main = Zafo::WindowRegistry::Find(QString::fromLatin1(Zafo::MainWindowName)))
      main->show();
  }
};

// A modal window: shown only by exec(); its close sequence runs once, from done().
class Dialog : public QDialog {
 public:
  static constexpr const char* RegisteredName = "Dialog.Dialog";
  static inline bool failOnClose = false;
  void Construct() { setObjectName(QStringLiteral("Dialog")); }
  void done(int result) override {
    if (!closing_) {
      closing_ = true;
      events() << QStringLiteral("Dialog closed");
      Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
      if (failOnClose) throw Zafo::IOException(QStringLiteral("saving failed"));
    }
    QDialog::done(result);
  }

 private:
  bool closing_ = false;
};

// Runs the event loop until the program quits; a quit that never comes ends it with 99.
int runUntilQuit() {
  QTimer fallback;
  fallback.setSingleShot(true);
  QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  fallback.start(20000);
  return qApp->exec();
}

}  // namespace

class TestWindowRegistry : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    Zafo::WindowRegistry::SetShuttingDown(false);
    for (QWidget* w : Zafo::WindowRegistry::OpenWindows()) delete w;
    // Closed windows are only hidden; they go here, as the main sequence deletes them.
    QList<QPointer<QWidget>> closed;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parentWidget() && w != Zafo::App()->MenuBar.data()) closed.append(w);
    for (const QPointer<QWidget>& w : closed) delete w.data();
    events().clear();
    Plain::failConstruct = false;
    Dialog::failOnClose = false;
    ZafoTest::shownMessages().clear();
  }

  void accessorReturnsTheWindowUnderConstruction() {
    Plain::constructed = 0;
    Plain* w = Zafo::AccessWindow<Plain>();
    QVERIFY(w);
    QCOMPARE(w->seenDuringConstruct, w);
    QCOMPARE(Plain::constructed, 1);
    QCOMPARE(Zafo::AccessWindow<Plain>(), w);
    w->hide();  // hidden windows stay open for their accessor
    QCOMPARE(Zafo::AccessWindow<Plain>(), w);
    QCOMPARE(Plain::constructed, 1);

    // Once its closing has completed, the accessor makes a new one.
    w->close();
    Plain* next = Zafo::AccessWindow<Plain>();
    QVERIFY(next != w);
    QCOMPARE(Plain::constructed, 2);
    delete w;
  }

  void aFailedConstructionPassesToTheCaller() {
    Plain::constructed = 0;
    Plain::failConstruct = true;
    QVERIFY_THROWS_EXCEPTION(Zafo::InvalidArgumentException, Zafo::AccessWindow<Plain>());
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(Plain::RegisteredName)));
    Plain::failConstruct = false;
    QVERIFY(Zafo::AccessWindow<Plain>());
    QCOMPARE(Plain::constructed, 2);
  }

  void noConstructionDuringShutdown() {
    Plain::constructed = 0;
    Plain* open = Zafo::AccessWindow<Plain>();
    Zafo::WindowRegistry::SetShuttingDown(true);
    QCOMPARE(Zafo::AccessWindow<Plain>(), open);  // an open window is still found
    QCOMPARE(Zafo::AccessWindow<Compact>(), nullptr);
    QCOMPARE(Plain::constructed, 1);
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(Compact::RegisteredName)));
  }

  // The settings page's deletion quits from inside the modal dialog.
  void quitFromAModalDialogClosesItFirst() {
    bool execReturned = false;
    bool constructedDuringShutdown = true;
    QTimer::singleShot(0, [&] {
      Main* main = Zafo::AccessWindow<Main>();
      Zafo::AccessWindow<Compact>();
      main->hide();
      Dialog* dialog = Zafo::AccessWindow<Dialog>();
      QTimer::singleShot(0, [] { Zafo::Quit(); });
      dialog->exec();
      execReturned = true;
      constructedDuringShutdown = Zafo::AccessWindow<Plain>() != nullptr;
    });
    QCOMPARE(runUntilQuit(), 0);
    QVERIFY(execReturned);
    QVERIFY(!constructedDuringShutdown);
    QCOMPARE(events(), (QStringList{"Dialog closed", "Compact closed", "Main closed"}));
    QVERIFY(Zafo::WindowRegistry::OpenWindows().isEmpty());
  }

  void theMainWindowsCloseBoxQuits() {
    QTimer::singleShot(0, [] {
      Main* main = Zafo::AccessWindow<Main>();
      Zafo::AccessWindow<Plain>();
      QTimer::singleShot(0, main, [main] { main->close(); });
    });
    QCOMPARE(runUntilQuit(), 0);
    QCOMPARE(events(), (QStringList{"Plain closed", "Main closed"}));
  }

  void aFailingCloseSequenceDoesNotStopTheShutdown() {
    Dialog::failOnClose = true;
    QTimer::singleShot(0, [] {
      Zafo::AccessWindow<Main>();
      Dialog* dialog = Zafo::AccessWindow<Dialog>();
      QTimer::singleShot(0, [] { Zafo::Quit(); });
      dialog->exec();
    });
    QCOMPARE(runUntilQuit(), 0);
    QCOMPARE(events(), (QStringList{"Dialog closed", "Main closed"}));
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY(ZafoTest::shownMessages().first().contains("saving failed"));
  }

  void quitRunsOnce() {
    Zafo::AccessWindow<Main>();
    Zafo::Quit();
    Zafo::Quit();
    QCOMPARE(events(), (QStringList{"Main closed"}));
  }
};

ZAFO_TEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
