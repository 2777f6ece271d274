/*
 * Each call opens its own QFile, whose destructor closes the file again on every way out.
 */
#include "support/Files.h"

#include <QFile>

namespace ZafoTest {

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  // QFile buffers small writes; without the flush a write error could pass unnoticed.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() &&
         f.flush();
}

}  // namespace ZafoTest
