/*
 * Each connection carries one request: its bytes gather on the socket until the blank line after
 * the headers, then the path is looked up, the answer written and the connection closed. All of it
 * runs from signals, so nothing is served unless the event loop turns.
 */
#include "PageServer.h"

#include <QTcpSocket>

namespace ZafoTest {

PageServer::PageServer() {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  // With no port given the system picks a free one, which Url reads back.
  server_.listen(QHostAddress::LocalHost);
}

QUrl PageServer::Url(const QString& path) const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void PageServer::Serve(QTcpSocket* socket) {
  // A request may arrive in several pieces; keeping them as a property of the socket stops
  // parallel connections from mixing.
  QByteArray request = socket->property("request").toByteArray() + socket->readAll();
  socket->setProperty("request", request);
  if (!request.contains("\r\n\r\n")) return;  // headers not complete yet
  const QList<QByteArray> firstLine = request.left(request.indexOf("\r\n")).split(' ');
  const QString path = firstLine.size() > 1 ? QString::fromLatin1(firstLine.at(1)) : QString();
  QByteArray status = "200 OK";
  QByteArray body;
  if (auto it = pages_.constFind(path); it != pages_.constEnd()) {
    body = it.value();
  } else {
    status = "404 Not Found";
    body = "<html><head><title>404</title></head><body>not found</body></html>";
  }
  if (!path.startsWith(QLatin1String("/favicon"))) {
    // The body is already chosen here, so a slot on Requested that calls SetPage changes only
    // later answers.
    requests_.append(path);
    emit Requested(path);
  }
  socket->write("HTTP/1.1 " + status +
                "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                "Connection: close\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n" + body);
  socket->disconnectFromHost();
}

}  // namespace ZafoTest
