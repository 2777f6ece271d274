// Test helper: saves a settings file over and over until it is killed.
//   zafo_settings_writer <file> <keys>
// Every save writes all keys with the same generation number ("<generation>:<padding>"),
// so a reader can tell a complete file from a mix of two saves.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/GraffitiSettings.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: zafo_settings_writer <file> <keys>\n");
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  const int keys = QString::fromLatin1(argv[2]).toInt();
  GraffitiSettings store{QFileInfo(file)};
  const QString padding(120, QLatin1Char('x'));
  std::printf("saving\n");
  std::fflush(stdout);
  for (long generation = 1;; ++generation) {
    GraffitiSettings::SaveBatch batch(store);
    for (int k = 0; k < keys; ++k)
      store.SetValue(QStringLiteral("key%1").arg(k),
                     QString::number(generation) + QLatin1Char(':') + padding);
  }
}
