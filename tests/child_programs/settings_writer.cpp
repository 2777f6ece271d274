// Test helper for the settings store, run as a child process.
//   zafo_settings_writer <file> <keys>
//     Saves the file over and over until it is killed. Every save writes all keys with the
//     same generation number ("<generation>:<padding>"), so a reader can tell a complete
//     file from a mix of two saves.
//   zafo_settings_writer --size-limit <bytes> <file> <key> <value>
//     Loads the file, then, with every file of the process limited to <bytes> (RLIMIT_FSIZE,
//     as under `ulimit -f`), stores the value under the key, which saves. The signal that
//     comes with the limit (SIGXFSZ) is left to the program's application object, however
//     the process was started. Prints each Error notification as "Error: <message>" on one
//     line (CR LF as "\r\n"), then "done".
//   zafo_settings_writer --save <file> <key> <value>
//     The same without a limit, for a test that runs the save under a system-call tracer.
//   zafo_settings_writer --erase <file>
//     Loads the file and erases it with deletion, for a test whose tracer makes the deletion
//     fail. Prints "Erase failed: <message>" (CR LF as "\r\n") when the erase throws, then
//     each entry of the table as "<key>=<value>", then "done".
#include <sys/resource.h>

#include <QFileInfo>
#include <cstdio>

#include "app/App.h"
#include "core/Exceptions.h"
#include "core/GraffitiSettings.h"

namespace {

int saveForever(const QString& file, int keys) {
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

// Loads the file and stores the value under the key, which saves; with a limit, every file
// of the process is limited to that many bytes first (0: no limit).
int saveOnce(rlim_t limit, const QString& file, const QString& key, const QString& value) {
  GraffitiSettings store{QFileInfo(file)};
  store.Error = [](GraffitiSettings*, const QString& message) {
    QString line = message;
    line.replace(QLatin1String("\r"), QLatin1String("\\r"))
        .replace(QLatin1String("\n"), QLatin1String("\\n"));
    std::printf("Error: %s\n", line.toUtf8().constData());
  };
  rlimit limited{};
  getrlimit(RLIMIT_FSIZE, &limited);
  limited.rlim_cur = limit;
  if (limit > 0 && setrlimit(RLIMIT_FSIZE, &limited) != 0) {
    std::perror("setrlimit");
    return 3;
  }
  store.SetValue(key, GraffitiSettings::Value(value));
  std::printf("done\n");
  return 0;
}

int eraseWithDeletion(const QString& file) {
  GraffitiSettings store{QFileInfo(file)};
  try {
    store.Erase(true);
  } catch (const Zafo::IOException& e) {
    QString line = e.Message();
    line.replace(QLatin1String("\r"), QLatin1String("\\r"))
        .replace(QLatin1String("\n"), QLatin1String("\\n"));
    std::printf("Erase failed: %s\n", line.toUtf8().constData());
  }
  for (int i = 0; i < store.Values->Count(); ++i)
    std::printf("%s=%s\n", store.Values->KeyAt(i).toUtf8().constData(),
                store.Values->ValueAt(i).ToText().toUtf8().constData());
  std::printf("done\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The program's own application object, as the program starts: what it sets up for the
  // whole process holds here too.
  static char programName[] = "zafo_settings_writer";
  static char* appArgs[] = {programName, nullptr};
  static int appArgc = 1;
  App app(appArgc, appArgs);
  if (argc == 6 && QByteArray(argv[1]) == "--size-limit")
    return saveOnce(rlim_t(QByteArray(argv[2]).toULongLong()), QString::fromLocal8Bit(argv[3]),
                    QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
  if (argc == 5 && QByteArray(argv[1]) == "--save")
    return saveOnce(0, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                    QString::fromLocal8Bit(argv[4]));
  if (argc == 3 && QByteArray(argv[1]) == "--erase")
    return eraseWithDeletion(QString::fromLocal8Bit(argv[2]));
  if (argc == 3)
    return saveForever(QString::fromLocal8Bit(argv[1]), QString::fromLatin1(argv[2]).toInt());
  std::fprintf(stderr,
               "usage: zafo_settings_writer <file> <keys>\n"
               "       zafo_settings_writer --size-limit <bytes> <file> <key> <value>\n"
               "       zafo_settings_writer --save <file> <key> <value>\n"
               "       zafo_settings_writer --erase <file>\n");
  return 2;
}
