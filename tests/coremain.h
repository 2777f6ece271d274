// Shared main() for the Qt Test suites of core/ alone: a Qt Core application object (no
// widget, no window system), the German default locale and the temporary home of every
// suite (testmain.h). A suite that includes this header links zafo_core only, so it does
// not build when the code it tests reaches above core/.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include "support/TestHome.h"

#define ZAFO_CORE_TEST_MAIN(TestObject)                              \
  int main(int argc, char** argv) {                                  \
    static char programName[] = "Zafo";                              \
    static char* appArgs[] = {programName, nullptr};                 \
    static int appArgc = 1;                                          \
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); \
    ZafoTest::UseTemporaryHome();                                    \
    QCoreApplication app(appArgc, appArgs);                          \
    TestObject tc;                                                   \
    return QTest::qExec(&tc, argc, argv);                            \
  }
