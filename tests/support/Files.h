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

// The file's type bits (S_IFMT of its mode): of a link itself, or of what it points to when
// followLink; 0 when there is no such file.
unsigned FileType(const QString& path, bool followLink);

// Leaves a Unix domain socket's file at path (bound, then closed); false when it cannot.
bool MakeSocketFile(const QString& path);

}  // namespace ZafoTest
