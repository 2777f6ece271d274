// The yardstick of the start-up benchmark: a bare Qt Widgets window of a given size, built
// with the same compiler, flags and Qt as Zafo, started the same way (program name only).
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  static char programName[] = "bare_window";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;
  QApplication app(argumentCount, arguments);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(width, height);
  window.show();
  return app.exec();
}
