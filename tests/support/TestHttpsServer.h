// A small HTTPS server on 127.0.0.1 for the tests, with certificates made at test time by a
// throw-away certificate authority (openssl command line; no key is kept in the
// repository). It answers GET requests from a table of paths and can misbehave on purpose:
// never answer, close the connection before the announced length has been sent, announce
// no length at all (the end of the body is the end of the connection, or chunked), or send
// the body a few bytes at a time.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

class QSslServer;
class QSslSocket;

namespace ZafoTest {

// A certificate with its private key.
struct TestIdentity {
  QSslCertificate certificate;
  QSslKey key;
};

// The certificates of one test run, made once per process on first use.
class TestPki {
 public:
  static const TestPki& Get();

  QSslCertificate ca;      // the trust anchor the tests give the program
  TestIdentity localhost;  // signed by ca, for 127.0.0.1 and localhost
  TestIdentity wrongHost;  // signed by ca, for another host name only
  TestIdentity untrusted;  // for 127.0.0.1, signed by an authority nobody trusts
  QString error;           // why making them failed, empty on success

 private:
  TestPki();
  std::unique_ptr<QTemporaryDir> dir_;
};

struct TestResponse {
  enum Mode {
    Normal,
    NeverAnswer,
    CloseEarly,    // announces twice the body's length, sends the body and closes
    NoLength,      // no Content-Length: the body ends when the connection closes
    Chunked,       // no Content-Length: chunked transfer coding
    Drip,          // announces the length, then sends dripBytes every dripMs
    NoLengthDrip,  // as Drip, but announces no length: the body ends when the connection closes
  };
  int status = 200;
  QByteArray reason = "OK";
  QByteArray body;
  QByteArray contentType = "text/plain";
  Mode mode = Normal;
  QByteArray location = {};  // sent as the Location header when not empty (redirects)
  int dripMs = 100;
  int dripBytes = 1;
};

class TestHttpsServer : public QObject {
  Q_OBJECT
 public:
  explicit TestHttpsServer(const TestIdentity& identity, QObject* parent = nullptr);
  ~TestHttpsServer() override;

  bool Listen();             // on 127.0.0.1, a free port
  QUrl BaseAddress() const;  // https://127.0.0.1:<port>
  void Set(const QString& path, const TestResponse& response);
  void Set(const QString& path, const QByteArray& body) {
    Set(path, TestResponse{200, "OK", body});
  }
  TestResponse Route(const QString& path) const { return routes_.value(path); }
  void Remove(const QString& path);
  void Clear();

  QStringList RequestedPaths() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 private:
  void serve(QSslSocket* socket);
  QSslServer* server_;
  QHash<QString, TestResponse> routes_;
  QStringList requests_;
};

// Runs a program and returns its exit code (-1 when it could not run).
int RunProgram(const QString& program, const QStringList& arguments,
               const QString& workingDirectory = QString(), QByteArray* output = nullptr);

}  // namespace ZafoTest

Q_DECLARE_METATYPE(ZafoTest::TestResponse)
