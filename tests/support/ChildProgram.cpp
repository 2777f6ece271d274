/*
 * Prepares and launches a child process that has its own settings and folders. A test writes the
 * settings file, builds an environment whose home and configuration lie below one folder, and
 * passes it to the traced start, which changes only its own copy of it.
 */
#include "support/ChildProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "support/Files.h"

namespace ZafoTest {

bool WriteQuietSettings(const QString& path, const QByteArray& moreSettings) {
  // Opening a file for writing creates no missing folders, so they are made first.
  QDir().mkpath(QFileInfo(path).path());
  // moreSettings goes in as it is, so it must already be well-formed, escaped UTF-8 XML.
  const QByteArray content =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
      "<setting namestring=\"Name\" valuestring=\"Zafo\"/>\n"
      "<setting namestring=\"settBewertung\" valuestring=\"True\"/>\n"
      "<setting namestring=\"settAutoUpdateCheck\" valuestring=\"False\"/>\n" +
      moreSettings + "</settings>\n";
  return WriteFile(path, content);
}

QProcessEnvironment ChildEnvironment(const QString& folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", folder + "/home");
  env.insert("XDG_CONFIG_HOME", folder + "/config");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

bool StartTraced(QProcess& process, QProcessEnvironment environment,
                 const QStringList& traceArguments, const QString& program,
                 const QStringList& arguments) {
  const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
  if (strace.isEmpty()) return false;
  // LeakSanitizer cannot stop a process that strace already traces.
  environment.insert("ASAN_OPTIONS",
                     environment.value("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
  process.setProcessEnvironment(environment);
  // strace reads its own options first, then the program and that program's arguments. The start
  // is not waited for, so true does not yet mean that the process runs.
  process.start(strace, traceArguments + QStringList{program} + arguments);
  return true;
}

}  // namespace ZafoTest
