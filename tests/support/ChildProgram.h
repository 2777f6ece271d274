// Helpers for tests that run the program's start in a separate process with its own
// settings folder.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace ZafoTest {

// Writes a settings file as the program writes it, with the update check and the rating
// prompt at start off, followed by moreSettings (<setting .../> lines). False when the file
// cannot be written.
bool WriteQuietSettings(const QString& path, const QByteArray& moreSettings = QByteArray());

// The environment of a child program whose home and configuration folders lie below
// folder ("home", "config"), offscreen.
QProcessEnvironment ChildEnvironment(const QString& folder);

}  // namespace ZafoTest
