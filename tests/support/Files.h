// Whole-file reads and writes for tests that prepare or inspect files on disk.
#pragma once

#include <QByteArray>
#include <QString>

namespace ZafoTest {

// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

// Replaces the file's content with data; false when it cannot be opened or not all of it
// was written.
bool WriteFile(const QString& path, const QByteArray& data);

}  // namespace ZafoTest
