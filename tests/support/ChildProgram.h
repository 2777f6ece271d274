// Helpers for tests that run the program's start in a separate process with its own
// settings folder.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ZafoTest {

// Writes a settings file as the program writes it, with the update check and the rating
// prompt at start off, followed by moreSettings (<setting .../> lines). False when the file
// cannot be written.
bool WriteQuietSettings(const QString& path, const QByteArray& moreSettings = QByteArray());

// The environment of a child program whose home and configuration folders lie below
// folder ("home", "config"), offscreen.
QProcessEnvironment ChildEnvironment(const QString& folder);

// Starts program with arguments in process, under strace with traceArguments (which calls
// to trace, record or make fail) and in environment. False, with nothing started, when
// strace is missing (./zafo test installs it).
bool StartTraced(QProcess& process, QProcessEnvironment environment,
                 const QStringList& traceArguments, const QString& program,
                 const QStringList& arguments);

}  // namespace ZafoTest
