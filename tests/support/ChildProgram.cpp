/*
 * Prepares what a child process finds at its start: a settings file on disk and an environment
 * that leads it to its own folders.
 */
#include "support/ChildProgram.h"

#include <QDir>
#include <QFileInfo>

#include "support/Files.h"

namespace ZafoTest {

bool WriteQuietSettings(const QString& path, const QByteArray& moreSettings) {
  // WriteFile creates no folders, so the parent has to exist first; if this step fails, WriteFile
  // returns false.
  QDir().mkpath(QFileInfo(path).path());
  const QByteArray content =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
      "<setting namestring=\"Name\" valuestring=\"Zafo\"/>\n"
      "<setting namestring=\"settBewertung\" valuestring=\"True\"/>\n"
      "<setting namestring=\"settAutoUpdateCheck\" valuestring=\"False\"/>\n" +
      moreSettings + "</settings>\n";
  return WriteFile(path, content);
}

QProcessEnvironment ChildEnvironment(const QString& folder) {
  // Variables not set below, such as PATH, keep the test process's values.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", folder + "/home");
  env.insert("XDG_CONFIG_HOME", folder + "/config");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

}  // namespace ZafoTest
