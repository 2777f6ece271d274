// The program's failures. Handlers let them propagate; App::notify turns any that reaches
// the event loop into the unhandled-error report.
#pragma once

#include <QString>
#include <stdexcept>

namespace Zafo {

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const QString& message, int errorNumber = 0)
      : std::runtime_error(message.toStdString()), message_(message), errorNumber_(errorNumber) {}
  const QString& Message() const { return message_; }
  int ErrorNumber() const { return errorNumber_; }
  virtual QString TypeName() const { return QStringLiteral("RuntimeException"); }

 private:
  QString message_;
  int errorNumber_;
};

class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  QString TypeName() const override { return QStringLiteral("NilObjectException"); }
};

// A failure of the file system; ErrorNumber() carries the system's error code.
class IOException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  QString TypeName() const override { return QStringLiteral("IOException"); }
};

class InvalidArgumentException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  QString TypeName() const override { return QStringLiteral("InvalidArgumentException"); }
};

}  // namespace Zafo
