// Shared main() for the Qt Test suites: the application object of the program itself, a
// German default locale (amounts, dates), and no modal message box (boxes are recorded).
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTest>

#include "app/App.h"
#include "platform/MessageBox.h"

namespace ZafoTest {
// Texts that Zafo::MsgBox would have shown, oldest first.
inline QStringList& shownMessages() {
  static QStringList list;
  return list;
}
}  // namespace ZafoTest

#define ZAFO_TEST_MAIN(TestObject)                                                   \
  int main(int argc, char** argv) {                                                  \
    static char programName[] = "Zafo";                                              \
    static char* appArgs[] = {programName, nullptr};                                 \
    static int appArgc = 1;                                                          \
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));                 \
    App app(appArgc, appArgs);                                                       \
    Zafo::SetMsgBoxHook([](const QString& m) { ZafoTest::shownMessages().append(m); }); \
    TestObject tc;                                                                   \
    return QTest::qExec(&tc, argc, argv);                                            \
  }
