// Shared main() for the Qt Test suites: the application object of the program itself, a
// German default locale (amounts, dates), and nothing modal or audible: message boxes,
// message dialogs and colour dialogs are recorded and answered, sounds and opened
// addresses are recorded, clipboard writes are recorded (and still reach the clipboard),
// and random draws are recorded and answered (by default with the low end of the range).
// HOME and the configuration and cache folders are a temporary folder of the test's own,
// so the settings file of a suite starts out missing and the user's is never touched.
#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>

#include "app/App.h"
#include "coremain.h"
#include "platform/services/Clipboard.h"
#include "platform/services/ColorSelectionDialog.h"
#include "platform/services/FontPreload.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageDialog.h"
#include "platform/services/Random.h"
#include "platform/services/Sound.h"
#include "platform/services/UrlOpener.h"
#include "support/TestHome.h"
#include "update/UpdateServer.h"

namespace ZafoTest {
// Texts that Zafo::MsgBox would have shown, oldest first.
inline QStringList& shownMessages() {
  static QStringList list;
  return list;
}
// Message dialogs that would have been shown (copies as they were when shown).
inline QList<MessageDialog>& shownDialogs() {
  static QList<MessageDialog> list;
  return list;
}
// How the next message dialogs are answered; by default with the cancel button.
inline std::function<MessageDialogButton*(MessageDialog&)>& dialogAnswer() {
  static std::function<MessageDialogButton*(MessageDialog&)> answer;
  return answer;
}
// Absolute paths of the sound files that would have played.
inline QStringList& playedSounds() {
  static QStringList list;
  return list;
}
// What the real sound players did while the hook above was unset: "start <file> <player>"
// and "stop <file> <player>" (a stop of a player that was still playing), oldest first.
inline QStringList& soundPlayerEvents() {
  static QStringList list;
  return list;
}
// Addresses handed to the system's URL opener.
inline QStringList& openedURLs() {
  static QStringList list;
  return list;
}
// Texts written to the clipboard.
inline QStringList& clipboardWrites() {
  static QStringList list;
  return list;
}
// Colour dialogs that would have been shown: start colour and prompt.
struct ColorSelection {
  Zafo::Color start;
  QString prompt;
  bool allowAlpha;
};
inline QList<ColorSelection>& shownColorSelections() {
  static QList<ColorSelection> list;
  return list;
}
// The colour the next colour dialogs answer with; nothing (the default) cancels.
inline std::optional<Zafo::Color>& colorAnswer() {
  static std::optional<Zafo::Color> answer;
  return answer;
}

// Ranges of the random draws made, oldest first.
struct RandomDraw {
  int low, high;
};
inline QList<RandomDraw>& randomDraws() {
  static QList<RandomDraw> list;
  return list;
}
// How the next random draws are answered; unset, every draw gives the low end.
inline std::function<int(int low, int high)>& randomAnswer() {
  static std::function<int(int, int)> answer;
  return answer;
}

inline void installRecorders() {
  Zafo::SetMsgBoxHook([](const QString& m) { shownMessages().append(m); });
  Zafo::SetMessageDialogHook([](MessageDialog& d) -> MessageDialogButton* {
    shownDialogs().append(d);
    return dialogAnswer() ? dialogAnswer()(d) : &d.CancelButton;
  });
  Zafo::SetSoundHook([](const QString& path) { playedSounds().append(path); });
  Zafo::SetSoundPlayerObserver([](Zafo::SoundPlayerEvent event, const QString& path, int player) {
    soundPlayerEvents().append(QStringLiteral("%1 %2 %3")
                                   .arg(event == Zafo::SoundPlayerEvent::Started
                                            ? QLatin1String("start")
                                            : QLatin1String("stop"),
                                        path.section(QLatin1Char('/'), -1))
                                   .arg(player));
  });
  Zafo::SetUrlOpenerHook([](const QString& a) { openedURLs().append(a); });
  Zafo::SetClipboardHook([](const QString& t) { clipboardWrites().append(t); });
  Zafo::SetColorSelectionHook(
      [](Zafo::Color start, const QString& prompt, bool alpha) -> std::optional<Zafo::Color> {
        shownColorSelections().append({start, prompt, alpha});
        return colorAnswer();
      });
  Zafo::SetRandomHook([](int low, int high) {
    randomDraws().append({low, high});
    return randomAnswer() ? randomAnswer()(low, high) : low;
  });
  // No test reaches the network: the update server is a closed port on this machine
  // unless a test points it at its own loopback server.
  Zafo::UpdateServerConfig closed;
  closed.baseAddress = QUrl(QStringLiteral("https://127.0.0.1:9"));
  Zafo::SetUpdateServer(closed);
}
}  // namespace ZafoTest

// Qt Test sets environment variables as it starts; the font library's loading thread,
// started by the application object, reads them, so it ends first.
#define ZAFO_TEST_MAIN(TestObject) \
  ZAFO_SUITE_MAIN(App, TestObject, Zafo::AwaitFontConfiguration(); ZafoTest::installRecorders())
