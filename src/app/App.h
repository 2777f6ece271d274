// The application object: the one QApplication of the run, extended with the program-wide
// settings model (plain fields: setting one notifies, repaints and saves nothing), the
// version data and the build date.
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "core/RateList.h"
#include "platform/services/Color.h"

class App : public QApplication {
  Q_OBJECT
 public:
  // Tests and main() pass a one-element argv holding the program name only.
  App(int& argc, char** argv);
  ~App() override;

  // Settings model, in declaration order.
  Zafo::Color FarbeNettoKopf = 0;
  Zafo::Color FarbeNettoText = 0;
  Zafo::Color FarbeNettoHaupt = 0;
  Zafo::Color FarbeSteuerText = 0;
  Zafo::Color FarbeSteuerHaupt = 0;
  Zafo::Color FarbeSteuerKopf = 0;
  Zafo::Color FarbeBruttoKopf = 0;
  Zafo::Color FarbeBruttoHaupt = 0;
  Zafo::Color FarbeBruttoText = 0;
  bool settAutoUpdate = true;
  bool settBewertungszufall = false;
  bool settLoeschen = false;
  double Bewertung = 0.0;
  bool Programmstart = true;
  std::int64_t noteIndex = 0;
  bool settSoundNEU = true;
  QString settZafoSatz = QString::fromLatin1(Zafo::DefaultRates);
  bool settSoundTippen = false;
  bool settNetto = true;
  bool settBrutto = true;

  // Version data, set once by the constructor.
  int MajorVersion = 0;
  int MinorVersion = 0;
  int BugVersion = 0;
  int NonReleaseVersion = 0;
  int StageCode = 0;
  QString ShortVersion;  // the four numbers joined by dots, as "22.1.2.0"
  QString LongVersion;   // the maker's company name
  QString PackageInfo;   // the program's file description

  // The application's menu bar (built by Zafo::MainMenuBar()); the main window shows it
  // and, owning it then, deletes it with itself.
  QPointer<QMenuBar> MenuBar;

  // A new date object set to the build date at every call.
  QDateTime Erstellungsdatum() const;

  // Lets the event loop handle what is pending, then returns.
  void DoEvents();

  // The running executable; its file name names the settings file.
  QFileInfo ExecutableFile() const;

  // Kept as an entry point of the application object's interface; nothing calls it.
  bool IsEventImplemented(const QString& eventName) const;

  // No exception crosses the event loop: one that escapes a handler ends that handler and
  // is shown by the unhandled-error report.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Kept as an entry point of the application object's interface; it does nothing.
  void Constructor();
};

namespace Zafo {
// The running application object (nullptr before it exists).
::App* App();
// The running application object; throws NilObjectException when there is none.
::App& CheckedApp();
}  // namespace Zafo
