/*
 * Sends a message to the first place that applies: the log during an unattended quit, the hook,
 * stderr without an application object, or else a modal box. Both exception reports end in MsgBox
 * and so follow the same order.
 */
#include "platform/services/MessageBox.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "core/Exceptions.h"
#include "platform/services/Shutdown.h"

Q_LOGGING_CATEGORY(lcMessages, "zafo.messages")

namespace Zafo {
namespace {
MsgBoxHook& hook() {
  static MsgBoxHook h;
  return h;
}
}  // namespace

void SetMsgBoxHook(MsgBoxHook h) { hook() = std::move(h); }

void MsgBox(const QString& message) {
  if (Unattended()) {  // a signal or the session's end: nobody would answer the box
    qCWarning(lcMessages).noquote()
        << QString(message).replace(QLatin1String("\r\n"), QLatin1String(" "));
    return;
  }
  if (hook()) {
    hook()(message);
    return;
  }
  if (!qApp) {  // no application object: nothing can be shown
    fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zafo. 2024"), message, QMessageBox::Ok);
  // Left to itself, Qt would guess the format and could render markup found in a message.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void ReportUnhandledException(const QString& typeName, const QString& message) {
  QString text = QStringLiteral("Ein unerwarteter Fehler ist aufgetreten (%1).").arg(typeName);
  // Appended after arg() has run, so a "%1" inside the message stays as it is.
  if (!message.isEmpty()) text += QStringLiteral("\r\n\r\n") + message;
  MsgBox(text);
}

void ReportCurrentException() {
  try {
    // Rethrows the exception being handled to sort it by type; with none, this calls
    // std::terminate.
    throw;
  } catch (const RuntimeException& e) {
    ReportUnhandledException(e.TypeName(), e.Message());
  } catch (const std::exception& e) {
    ReportUnhandledException(QStringLiteral("std::exception"), QString::fromUtf8(e.what()));
  } catch (...) {
    ReportUnhandledException(QStringLiteral("unknown"), QString());
  }
}

}  // namespace Zafo
