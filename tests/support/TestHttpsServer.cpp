/*
 * Makes throw-away certificates with the openssl command and serves prepared responses over TLS
 * with them. TestPki runs the tool once per process and loads the results; a server takes one of
 * these identities, listens on a free port and passes each accepted socket to serve(). That
 * records the requested path, looks it up in routes_ and writes the answer in the way its mode
 * asks. Accepting and answering happen in signal handlers, so the event loop of the server's
 * thread must run while a client waits.
 */
#include "support/TestHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace ZafoTest {

// Blocks the caller for up to 10 s until the program has started and up to 60 s more until it
// ends. A crash or a timeout gives -1 as well. output receives standard output and standard error
// merged, and stays untouched when the program did not start or finish in time.
int RunProgram(const QString& program, const QStringList& arguments,
               const QString& workingDirectory, QByteArray* output) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (!workingDirectory.isEmpty()) p.setWorkingDirectory(workingDirectory);
  p.start(program, arguments);
  if (!p.waitForStarted(10000)) return -1;
  // A program that reads standard input now sees its end instead of waiting for input.
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    // Waits for the killed process to be gone, so that p is not destroyed while it still runs.
    p.waitForFinished();
    return -1;
  }
  if (output) *output = p.readAll();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

namespace {

// error is written only on failure and includes the tool's own output; callers stop at the first
// false, so a later step does not overwrite it.
bool openssl(const QString& dir, const QStringList& args, QString* error) {
  QByteArray out;
  if (RunProgram(QStringLiteral("openssl"), args, dir, &out) == 0) return true;
  *error = QStringLiteral("openssl %1 failed: %2").arg(args.join(' '), QString::fromLocal8Bit(out));
  return false;
}

QSslCertificate readCertificate(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QSslCertificate();
  return QSslCertificate(&f, QSsl::Pem);
}

QSslKey readKey(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // QSslKey must be told the algorithm; EC matches the keys that the openssl calls below make.
  return QSslKey(&f, QSsl::Ec, QSsl::Pem);
}

// A certificate authority: ca.key / ca.crt under name.
bool makeAuthority(const QString& dir, const QString& name, QString* error) {
  // -x509 makes the certificate self-signed, and -nodes leaves the key unencrypted, so that
  // openssl asks for no passphrase.
  return openssl(dir,
                 {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                  "-nodes", "-keyout", name + ".key", "-out", name + ".crt", "-days", "2", "-subj",
                  "/CN=Zafo test authority " + name, "-addext", "basicConstraints=critical,CA:TRUE",
                  "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                 error);
}

// A server certificate for the subject alternative names san, signed by authority.
bool makeServer(const QString& dir, const QString& name, const QString& authority,
                const QString& san, QString* error) {
  // openssl x509 -req does not copy a request's extensions by default, so the host names and
  // usages are handed over in this file when signing.
  QFile ext(QDir(dir).filePath(name + ".ext"));
  if (!ext.open(QIODevice::WriteOnly)) return false;
  ext.write(("subjectAltName=" + san +
             "\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\n"
             "extendedKeyUsage=serverAuth\n")
                .toUtf8());
  ext.close();
  // The first call makes the key and the request, the second lets the authority sign it. The
  // serial number is the low 24 bits of the name's hash, which spares a serial file beside the
  // authority.
  return openssl(dir,
                 {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                  "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name},
                 error) &&
         openssl(dir,
                 {"x509", "-req", "-in", name + ".csr", "-CA", authority + ".crt", "-CAkey",
                  authority + ".key", "-set_serial", QString::number(qHash(name) & 0xffffff),
                  "-days", "2", "-out", name + ".crt", "-extfile", name + ".ext"},
                 error);
}

}  // namespace

const TestPki& TestPki::Get() {
  // The first caller waits for the openssl runs; the temporary folder is removed when the process
  // ends.
  static TestPki pki;
  return pki;
}

TestPki::TestPki() : dir_(std::make_unique<QTemporaryDir>()) {
  const QString d = dir_->path();
  if (!makeAuthority(d, "ca", &error) || !makeAuthority(d, "otherca", &error) ||
      !makeServer(d, "localhost", "ca", "IP:127.0.0.1,DNS:localhost", &error) ||
      !makeServer(d, "wronghost", "ca", "DNS:wrong.zafo.example", &error) ||
      !makeServer(d, "untrusted", "otherca", "IP:127.0.0.1,DNS:localhost", &error))
    return;
  auto load = [&](const QString& name) {
    return TestIdentity{readCertificate(QDir(d).filePath(name + ".crt")),
                        readKey(QDir(d).filePath(name + ".key"))};
  };
  ca = readCertificate(QDir(d).filePath("ca.crt"));
  localhost = load("localhost");
  wrongHost = load("wronghost");
  untrusted = load("untrusted");
  if (ca.isNull() || localhost.key.isNull() || wrongHost.key.isNull() || untrusted.key.isNull())
    error = QStringLiteral("the test certificates could not be read");
}

TestHttpsServer::TestHttpsServer(const TestIdentity& identity, QObject* parent)
    : QObject(parent), server_(new QSslServer(this)) {
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  config.setLocalCertificate(identity.certificate);
  config.setPrivateKey(identity.key);
  // The server asks its clients for no certificate.
  config.setPeerVerifyMode(QSslSocket::VerifyNone);
  server_->setSslConfiguration(config);
  // QSslServer queues a connection only after its TLS handshake, so serve() can read decrypted
  // data at once. The loop also takes further connections that are already waiting.
  connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (server_->hasPendingConnections())
      serve(static_cast<QSslSocket*>(server_->nextPendingConnection()));
  });
}

TestHttpsServer::~TestHttpsServer() = default;

bool TestHttpsServer::Listen() { return server_->listen(QHostAddress::LocalHost, 0); }

// Useful only after Listen() has succeeded; before that the port is 0.
QUrl TestHttpsServer::BaseAddress() const {
  return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(server_->serverPort()));
}

// Replaces an earlier response for path. It also works while the server is listening, because the
// table is read anew for each request.
void TestHttpsServer::Set(const QString& path, const TestResponse& response) {
  routes_.insert(path, response);
}

void TestHttpsServer::Remove(const QString& path) { routes_.remove(path); }

void TestHttpsServer::Clear() { routes_.clear(); }

void TestHttpsServer::serve(QSslSocket* socket) {
  // The buffer lives as long as the socket, also when the server goes first (a connection
  // with the server as context would be cut before the socket is destroyed).
  auto* buffer = new QByteArray;
  connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
  connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
    buffer->append(socket->readAll());
    // A request head can arrive in pieces, so nothing happens until its closing blank line is
    // there. Bytes after that line are dropped with the buffer, which suits GET requests without a
    // body.
    const qsizetype end = buffer->indexOf("\r\n\r\n");
    if (end < 0) return;
    const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
    buffer->clear();
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1": the query is part of the key, so a route must be set
    // with it.
    const QString path = requestLine.size() >= 2 ? QString::fromUtf8(requestLine[1]) : QString();
    requests_.append(path);
    // This is a copy, so a later Set() or Clear() does not change an answer that is still being
    // sent.
    TestResponse response = routes_.value(
        path, TestResponse{404, "Not Found", "<html><body>Not Found</body></html>", "text/html"});
    // The path is already recorded, so a test can see the request arrive; the connection stays
    // open.
    if (response.mode == TestResponse::NeverAnswer) return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason +
                      "\r\nContent-Type: " + response.contentType;
    if (!response.location.isEmpty()) head += "\r\nLocation: " + response.location;
    switch (response.mode) {
      case TestResponse::NoLength:
      case TestResponse::NoLengthDrip:
        break;
      case TestResponse::Chunked:
        head += "\r\nTransfer-Encoding: chunked";
        break;
      case TestResponse::CloseEarly:
        // A body of 5 bytes is announced as 20; the added 10 keeps the length too large for an
        // empty body too.
        head += "\r\nContent-Length: " + QByteArray::number(response.body.size() * 2 + 10);
        break;
      default:
        head += "\r\nContent-Length: " + QByteArray::number(response.body.size());
    }
    head += "\r\nConnection: close\r\n\r\n";
    if (response.mode == TestResponse::Drip || response.mode == TestResponse::NoLengthDrip) {
      socket->write(head);
      // As a child of the socket, the timer ends with it when the client hangs up early.
      auto* timer = new QTimer(socket);
      auto sent = std::make_shared<qsizetype>(0);
      // At least one byte per step, or the drip would never reach the end of the body.
      const qsizetype step = qMax(1, response.dripBytes);
      connect(timer, &QTimer::timeout, socket, [socket, timer, sent, step, body = response.body] {
        // The closing takes a timeout of its own: 5 bytes in steps of 2 go out as 2, 2 and 1, and
        // the fourth timeout disconnects.
        if (*sent >= body.size()) {
          timer->stop();
          socket->disconnectFromHost();
          return;
        }
        socket->write(body.mid(*sent, step));
        *sent += step;
      });
      timer->start(response.dripMs);
      return;
    }
    if (response.mode == TestResponse::Chunked) {
      QByteArray chunked;
      // Each chunk is preceded by its size in hexadecimal: 2500 bytes become chunks of 3e8, 3e8
      // and 1f4, and the chunk of size 0 ends the body.
      for (qsizetype at = 0; at < response.body.size(); at += 1000) {
        const QByteArray piece = response.body.mid(at, 1000);
        chunked += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
      }
      socket->write(head + chunked + "0\r\n\r\n");
    } else {
      socket->write(head + response.body);
    }
    // Pending data is still written before the socket closes. For NoLength this close marks the
    // end of the body, for CloseEarly it is the early cut.
    socket->disconnectFromHost();
  });
}

}  // namespace ZafoTest
