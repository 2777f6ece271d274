// A tiny HTTP/1.1 server on the loopback interface for tests that load web pages: it
// serves fixed HTML pages by path, answers 404 otherwise, and records every request path.
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace ZafoTest {

class PageServer : public QObject {
  Q_OBJECT
 public:
  PageServer();

  void SetPage(const QString& path, const QByteArray& html) { pages_.insert(path, html); }
  // http://127.0.0.1:<port> followed by path.
  QUrl Url(const QString& path) const;
  // Request paths in arrival order (favicon requests left out).
  const QStringList& Requests() const { return requests_; }
  int RequestCount(const QString& path) const { return int(requests_.count(path)); }

 signals:
  void Requested(const QString& path);

 private:
  void Serve(class QTcpSocket* socket);

  QTcpServer server_;
  QHash<QString, QByteArray> pages_;
  QStringList requests_;
};

}  // namespace ZafoTest
