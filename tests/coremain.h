// Shared main() for the Qt Test suites of core/ alone: a Qt Core application object (no
// widget, no window system), the German default locale and the temporary home of every
// suite (testmain.h). A suite that includes this header links zafo_core only, so it does
// not build when the code it tests reaches above core/.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include "support/TestHome.h"

// The main() of every suite: the application object of the given class made after the
// locale and the temporary home, then the statements given after it, then the tests.
#define ZAFO_SUITE_MAIN(AppClass, TestObject, ...)                   \
  int main(int argc, char** argv) {                                  \
    static char programName[] = "Zafo";                              \
    static char* appArgs[] = {programName, nullptr};                 \
    static int appArgc = 1;                                          \
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); \
    ZafoTest::UseTemporaryHome();                                    \
    AppClass app(appArgc, appArgs);                                  \
    __VA_ARGS__;                                                     \
    TestObject tc;                                                   \
    return QTest::qExec(&tc, argc, argv);                            \
  }

#define ZAFO_CORE_TEST_MAIN(TestObject) ZAFO_SUITE_MAIN(QCoreApplication, TestObject)
