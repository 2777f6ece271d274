// The version rule and the update client against a loopback HTTPS server.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/Exceptions.h"
#include "core/VersionRule.h"
#include "support/TestSigner.h"
#include "support/UpdateTestHelpers.h"
#include "testmain.h"
#include "update/UpdateClient.h"
#include "update/VersionFile.h"

using namespace ZafoTest;

// Checks how a server's version text is judged against a running version, and how the update
// client fetches files over HTTPS. A typical transfer test puts an answer on the loopback server
// that the fixture shares between tests, lets a fresh client fetch it, then checks the outcome,
// the update folder and the paths the server saw. Qt Test runs init before each data row, so
// folder checks start from the fixture's reset state. Two tests start the update window's program
// as a child process instead and read what it prints, because they need a file-size limit or a
// different network module.
class TestUpdateClient : public QObject {
  Q_OBJECT
  UpdateFixture fixture_;

  TestHttpsServer& server() { return fixture_.Server(); }
  // The client trusts the test CA alone, so it accepts the loopback server's certificate. The
  // default time-out of a minute keeps it from ending a transfer in tests about something else.
  // The caller owns the client, and destroying it ends whatever it still has running.
  std::unique_ptr<UpdateClient> client(int timeoutMs = 60000) {
    return std::make_unique<UpdateClient>(server().BaseAddress(), QList{TestPki::Get().ca.toPem()},
                                          timeoutMs);
  }
  // Runs the update window's test program against the test server, with the test CA and an
  // update folder of its own in folder; inChild runs in the child before the program. The
  // program must end normally with 0; *out receives what it printed.
  void runUpdateWindow(const QString& program, const QString& folder, QString* out,
                       const std::function<void()>& inChild = {}) {
    // The CA goes to the child as a file, because another process cannot see the certificates this
    // one holds in memory.
    const QString ca = QDir(folder).filePath("ca.pem");
    QVERIFY(WriteFile(ca, TestPki::Get().ca.toPem()));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt takes the cache location from this variable on Linux. With it inside folder, the child
    // cannot mix its downloads with this process's update folder, and they vanish with the
    // caller's temporary directory.
    env.insert("XDG_CACHE_HOME", QDir(folder).filePath("cache"));
    child.setProcessEnvironment(env);
    // The modifier runs in the forked child before the program is loaded, so what it sets applies
    // to the child and never to this test process.
    if (inChild) child.setChildProcessModifier(inChild);
    child.start(program, {server().BaseAddress().toString(), ca});
    // A failing check here returns from this helper only, not from the test that called it.
    // Callers therefore look at QTest::currentTestFailed() before they use the output.
    QVERIFY(child.waitForStarted());
    // The loopback server runs in this process: wait with the event loop running.
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 40000);
    *out = QString::fromUtf8(child.readAllStandardOutput());
    // The exit code means something only after a normal end, so a crash is ruled out first. The
    // output is already in *out by then and can be part of the failure text.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(*out + child.readAllStandardError()));
  }
  // Files of the update folder other than the named ones (half-written leftovers).
  static QStringList folderEntries() { return UpdateFixture::FolderEntries(); }

 private slots:
  // Runs once before the first test; the server and the signer it asks for are shared by the tests
  // that follow.
  void initTestCase() { fixture_.SetUp({.server = true, .signer = true}); }

  void init() { fixture_.Reset(); }

  void versionRule_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    const int newer = Zafo::VersionAnswer::Newer, same = Zafo::VersionAnswer::NotNewer,
              bad = Zafo::VersionAnswer::Invalid;
    // clang-format off
    QTest::newRow("equal") << "22.1.2.0" << same << "22.1.2.0";
    QTest::newRow("bug-fix up") << "22.1.3.0" << newer << "22.1.3.0";
    QTest::newRow("minor up, two numbers") << "22.2" << newer << "22.2";
    QTest::newRow("major up") << "23.0.0.0" << newer << "23.0.0.0";
    // Parts are compared as numbers: 10 is above 2, although as text "10" sorts before "2".
    QTest::newRow("ten after two") << "22.1.10.0" << newer << "22.1.10.0";
    QTest::newRow("shorter, same value") << "22.1.2" << same << "22.1.2";
    // The first part decides as a number, 3 against 22. A comparison by characters would call this
    // one newer, since '3' sorts after '2'.
    QTest::newRow("older major, higher first digit") << "3.0" << same << "3.0";
    QTest::newRow("hundred") << "100.0.0.0" << newer << "100.0.0.0";
    QTest::newRow("older") << "22.0.9.9" << same << "22.0.9.9";
    // Leading zeros do not change the value, 022.001.003 being 22.1.3, but the text is handed back
    // as the server wrote it.
    QTest::newRow("leading zeros") << "022.001.003" << newer << "022.001.003";
    // The last part has 21 digits, more than a 64-bit integer holds. The comparison must not
    // overflow or reject it.
    QTest::newRow("huge number") << "22.1.2.123456789012345678901" << newer << "22.1.2.123456789012345678901";
    QTest::newRow("trailing line break") << "22.1.2.0\n" << same << "22.1.2.0";
    // White space around the version is dropped, both for the comparison and in the text handed
    // back. Inside the version it makes the answer invalid, as the "inner blank" row shows.
    QTest::newRow("CR LF and blanks") << "  22.1.3.0\r\n" << newer << "22.1.3.0";
    QTest::newRow("byte-order mark") << QString(QChar(0xFEFF)) + "22.1.3.0" << newer << "22.1.3.0";
    QTest::newRow("empty") << "" << bad << "";
    QTest::newRow("blank") << " \n" << bad << "";
    // Four numbers are the most a version may have; a fifth makes the answer invalid even if it
    // would not change the order.
    QTest::newRow("five numbers") << "22.1.2.0.1" << bad << "";
    QTest::newRow("empty part") << "22..2" << bad << "";
    QTest::newRow("trailing dot") << "22.1." << bad << "";
    QTest::newRow("letters") << "22.1.3a" << bad << "";
    QTest::newRow("sign") << "+22.1.3" << bad << "";
    QTest::newRow("inner blank") << "22. 1.3" << bad << "";
    QTest::newRow("two lines") << "22.1.3.0\n22.1.4.0" << bad << "";
    // These are digits to Unicode and to QChar::isDigit(), but the rule takes ASCII digits only.
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٣.٠") << bad << "";
    QTest::newRow("html page") << "<html><body>Fehler</body></html>" << bad << "";
    // clang-format on
  }

  void versionRule() {
    QFETCH(QString, server);
    QFETCH(int, kind);
    QFETCH(QString, shown);
    // The running version is a fixed text here, so the table stays true when the program's own
    // version moves on.
    const Zafo::VersionAnswer answer = Zafo::CompareVersionAnswer(server, "22.1.2.0");
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(answer.version, shown);
  }

  void transfer_data() {
    QTest::addColumn<TestResponse>("response");
    // Qt Test checks the type of each value against its column, so the plain numbers in the rows
    // need the cast to qint64.
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("failure");  // empty: the body arrives as the file
    // clang-format off
    QTest::newRow("version file") << TestResponse{200, "OK", "22.1.3.0"} << qint64(4096) << "";
    QTest::newRow("empty body") << TestResponse{200, "OK", ""} << qint64(4096) << "";
    // The limit is inclusive: 4096 bytes pass at a limit of 4096, and the row with 4097 fails.
    QTest::newRow("body at the limit") << TestResponse{200, "OK", QByteArray(4096, '1')} << qint64(4096) << "";
    QTest::newRow("404 page") << TestResponse{404, "Not Found", "<html>weg</html>", "text/html"} << qint64(4096) << "HTTP-Status 404";
    QTest::newRow("500 page") << TestResponse{500, "Internal Server Error", "<html>x</html>", "text/html"} << qint64(4096) << "HTTP-Status 500";
    // 204 is a success status in HTTP, yet it brings no file and has to end as a failure.
    QTest::newRow("204 no content") << TestResponse{204, "No Content", ""} << qint64(4096) << "HTTP-Status 204";
    QTest::newRow("body over the limit") << TestResponse{200, "OK", QByteArray(4097, '1')} << qint64(4096) << "zu groß";
    QTest::newRow("closed before the end") << TestResponse{200, "OK", QByteArray(200000, 'x'), "application/octet-stream", TestResponse::CloseEarly} << qint64(1 << 20) << "";  // the message depends on where Qt notices
    // Without an announced length the cap holds on the bytes received.
    QTest::newRow("no length, at the limit") << TestResponse{200, "OK", QByteArray(4096, '1'), "text/plain", TestResponse::NoLength} << qint64(4096) << "";
    QTest::newRow("no length, over the limit") << TestResponse{200, "OK", QByteArray(4097, '1'), "text/plain", TestResponse::NoLength} << qint64(4096) << "zu groß";
    QTest::newRow("no length, far over the limit") << TestResponse{200, "OK", QByteArray(3 << 20, 'z'), "application/octet-stream", TestResponse::NoLength} << qint64(1 << 20) << "zu groß";
    // The cap holds on the running total, not on each piece that arrives.
    TestResponse drip{200, "OK", QByteArray(5000, 'd'), "text/plain", TestResponse::NoLengthDrip};
    // Pieces of 1000 bytes stay below the limit of 4096 one by one. The total is 4000 after the
    // fourth and 5000 after the fifth, which is where the transfer has to stop.
    drip.dripMs = 50;
    drip.dripBytes = 1000;
    QTest::newRow("no length, dripping past the limit") << drip << qint64(4096) << "zu groß";
    // The row above keeps its own copy of the answer, so shortening the body here affects only the
    // next row. Its total ends exactly at the limit.
    drip.body.truncate(4096);
    QTest::newRow("no length, dripping to the limit") << drip << qint64(4096) << "";
    QTest::newRow("chunked") << TestResponse{200, "OK", QByteArray(5000, 'c'), "text/plain", TestResponse::Chunked} << qint64(1 << 20) << "";
    QTest::newRow("chunked, over the limit") << TestResponse{200, "OK", QByteArray(300000, 'c'), "application/octet-stream", TestResponse::Chunked} << qint64(4096) << "zu groß";
    // clang-format on
  }

  // Fetches one answer and checks that exactly one of two things happened: the complete body lies
  // under its final name, or the transfer failed with a message and the folder is empty.
  void transfer() {
    QFETCH(TestResponse, response);
    QFETCH(qint64, limit);
    QFETCH(QString, failure);
    server().Set("/file.txt", response);
    auto c = client();
    const TransferOutcome out = RunTransfer(*c, c->Address("/file.txt"), "file.txt", limit);
    const QString target = UpdateClient::FilePath("file.txt");
    // A connection closed early is recognised by the answer's mode, since its row expects no
    // particular message.
    const bool shouldFail = !failure.isEmpty() || response.mode == TestResponse::CloseEarly;
    QCOMPARE(out.received, !shouldFail);
    QCOMPARE(out.failed, shouldFail);
    if (shouldFail) {
      QVERIFY2(out.message.contains(failure), qPrintable(out.message));
      QVERIFY(!QFile::exists(target));
      // Looking at the whole folder, not just at the target, also catches a partial file left
      // under a temporary name.
      QVERIFY2(folderEntries().isEmpty(), qPrintable(folderEntries().join(", ")));
    } else {
      QCOMPARE(out.filePath, target);
      QCOMPARE(ReadFile(target), response.body);
    }
    // The client has to be free for the next request after a success and after a failure alike.
    QVERIFY(!c->IsBusy());
  }

  // The version file is a few bytes: an answer above 1 KiB is refused.
  void versionAnswerIsCapped_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("received");
    // clang-format off
    QTest::newRow("1024 bytes") << 1024 << true;
    QTest::newRow("1025 bytes") << 1025 << false;
    // clang-format on
  }

  // No limit is passed in here: GetVersionFile brings the cap itself. That is why the test
  // connects to the client's signals directly instead of using RunTransfer, which takes a limit
  // from its caller.
  void versionAnswerIsCapped() {
    QFETCH(int, size);
    QFETCH(bool, received);
    server().Set(VersionFilePath, QByteArray(size, '1'));
    auto c = client();
    TransferOutcome out;
    connect(c.get(), &UpdateClient::FileReceived, this, [&] { out.received = true; });
    connect(c.get(), &UpdateClient::Failed, this, [&](const QUrl&, const QString& message) {
      out.failed = true;
      out.message = message;
    });
    QVERIFY(Zafo::GetVersionFile(*c, StartCheckVersionFile, 0));
    QTRY_VERIFY_WITH_TIMEOUT(out.received || out.failed, 20000);
    QCOMPARE(out.received, received);
    if (!received) QVERIFY2(out.message.contains("zu groß"), qPrintable(out.message));
    QCOMPARE(QFile::exists(UpdateFixture::FolderFile(StartCheckVersionFile)), received);
  }

  void staleCopyIsRemovedBeforeTheRequest() {
    const QString target = UpdateFixture::FolderFile(WindowVersionFile);
    QVERIFY(WriteFile(target, "99.0.0.0"));
    auto c = client();
    const TransferOutcome out =
        RunTransfer(*c, c->Address("/update/" + WindowVersionFile), WindowVersionFile, 4096);
    QVERIFY(out.failed);  // nothing served there
    QVERIFY(!QFile::exists(target));
  }

  void certificateMustBeTrustedAndNameTheHost_data() {
    QTest::addColumn<int>("which");
    // clang-format off
    QTest::newRow("unknown authority") << 0;
    QTest::newRow("other host name") << 1;
    QTest::newRow("test authority, but the client trusts the system's") << 2;
    // clang-format on
  }

  // The three rows differ in one point each, and each has to end in the same message about the
  // secure connection with nothing stored.
  void certificateMustBeTrustedAndNameTheHost() {
    QFETCH(int, which);
    const TestPki& pki = TestPki::Get();
    // The last row uses the certificate that is otherwise accepted, so the failure can only come
    // from the client's list of authorities. It relies on the test CA not being among the built-in
    // trust anchors.
    TestHttpsServer other(which == 0 ? pki.untrusted : which == 1 ? pki.wrongHost : pki.localhost);
    QVERIFY(other.Listen());
    other.Set(VersionFilePath, QByteArray("99.0.0.0"));
    UpdateClient c(other.BaseAddress(), which == 2 ? Zafo::TrustAnchors() : QList{pki.ca.toPem()});
    const TransferOutcome out =
        RunTransfer(c, c.Address(VersionFilePath), StartCheckVersionFile, 4096);
    QVERIFY(out.failed);
    QVERIFY2(out.message.contains("sichere Verbindung"), qPrintable(out.message));
    QVERIFY(!QFile::exists(UpdateFixture::FolderFile(StartCheckVersionFile)));
  }

  void silentServerTimesOut() {
    server().Set(VersionFilePath,
                 TestResponse{200, "OK", "", "text/plain", TestResponse::NeverAnswer});
    // With 300 ms the test ends quickly; the server takes the request and never answers it.
    auto c = client(300);
    QElapsedTimer t;
    t.start();
    const TransferOutcome out =
        RunTransfer(*c, c->Address(VersionFilePath), StartCheckVersionFile, 4096);
    QVERIFY(out.failed);
    QVERIFY2(out.message.contains("nicht innerhalb"), qPrintable(out.message));
    QVERIFY(!QFile::exists(UpdateFixture::FolderFile(StartCheckVersionFile)));
  }

  void redirectsStayOnTheUpdateServer_data() {
    // The ports are known only once both servers listen, so the rows carry placeholders that the
    // test fills in.
    QTest::addColumn<QString>("location");  // %1: the server's port, %2: the other server's
    QTest::addColumn<bool>("followed");
    // clang-format off
    QTest::newRow("same server, relative") << "/file.txt" << true;
    QTest::newRow("same server, absolute") << "https://127.0.0.1:%1/file.txt" << true;
    QTest::newRow("other port") << "https://127.0.0.1:%2/file.txt" << false;
    // The name leads to the same machine and port, but the origin is compared by its host text,
    // and localhost is not 127.0.0.1.
    QTest::newRow("other host name, same port") << "https://localhost:%1/file.txt" << false;
    // Host and port match here; the change from https to http alone has to be enough for a
    // refusal.
    QTest::newRow("plain HTTP") << "http://127.0.0.1:%1/file.txt" << false;
    QTest::newRow("a local file") << "file:///etc/hostname" << false;
    QTest::newRow("another scheme") << "ftp://127.0.0.1:%1/file.txt" << false;
    // The way is /moved, /moved2, /file.txt: a redirect that leads to another redirect is followed
    // as long as each step stays on the server.
    QTest::newRow("same server, two steps") << "/moved2" << true;
    // clang-format on
  }

  void redirectsStayOnTheUpdateServer() {
    QFETCH(QString, location);
    QFETCH(bool, followed);
    // The other server holds a certificate the client trusts: only the origin refuses it.
    TestHttpsServer other(TestPki::Get().localhost);
    QVERIFY(other.Listen());
    other.Set("/file.txt", QByteArray("99.0.0.0"));
    // The two servers give different versions, so the content of the received file tells which one
    // delivered it.
    server().Set("/file.txt", QByteArray("22.1.3.0"));
    const QByteArray target = QString(location)
                                  .replace("%1", QString::number(server().BaseAddress().port()))
                                  .replace("%2", QString::number(other.BaseAddress().port()))
                                  .toUtf8();
    server().Set("/moved", TestResponse{302, "Found", "<html>Moved</html>", "text/plain",
                                        TestResponse::Normal, target});
    server().Set("/moved2",
                 TestResponse{302, "Found", "", "text/plain", TestResponse::Normal, "/file.txt"});
    // The later checks compare the complete list of requested paths, so it has to start empty.
    server().ClearRequests();
    auto c = client();
    const TransferOutcome out = RunTransfer(*c, c->Address("/moved"), "file.txt", 4096);
    QCOMPARE(out.received, followed);
    if (followed) {
      QCOMPARE(ReadFile(out.filePath), QByteArray("22.1.3.0"));
      QStringList way{"/moved", "/file.txt"};
      if (location == "/moved2") way.insert(1, "/moved2");
      QCOMPARE(server().RequestedPaths(), way);
    } else {
      QVERIFY(out.failed);
      QVERIFY2(out.message.contains("auf eine andere Adresse umgeleitet"), qPrintable(out.message));
      // The message names the refused target, and the next check makes sure the user does not read
      // a bare status 302 instead.
      QVERIFY2(out.message.contains(QString::fromUtf8(target)), qPrintable(out.message));
      QVERIFY2(!out.message.contains("HTTP-Status"), qPrintable(out.message));
      // The refusal has to come before any contact: this server saw the first request only, and
      // the other one saw none.
      QCOMPARE(server().RequestedPaths(), QStringList{"/moved"});
      QVERIFY(other.RequestedPaths().isEmpty());
      QVERIFY(!QFile::exists(UpdateClient::FilePath("file.txt")));
    }
  }

  // A redirect loop on the update server is reported as one, however it closes.
  void redirectLoopIsReportedAsSuch_data() {
    // Each path redirects to the next, the last to the first.
    QTest::addColumn<QStringList>("way");
    // clang-format off
    QTest::newRow("to itself") << QStringList{"/loop"};
    QTest::newRow("between two addresses") << QStringList{"/a", "/b"};
    QTest::newRow("relative, through a folder") << QStringList{"/x/a", "/x/b", "/c"};
    QTest::newRow("twelve addresses, the eleventh step too many") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10", "/11", "/12"};
    // clang-format on
  }

  void redirectLoopIsReportedAsSuch() {
    QFETCH(QStringList, way);
    for (qsizetype i = 0; i < way.size(); ++i) {
      // The remainder closes the circle. With /a and /b, index 0 leads to /b and index 1 back to
      // /a; with a single address it leads to itself.
      QByteArray to = way[(i + 1) % way.size()].toUtf8();
      // Cutting the three characters of "/x/" turns /x/b into b, which resolves against /x/a to
      // /x/b again. A loop check has to compare resolved addresses to notice it.
      if (to.startsWith("/x/") && way[i].startsWith("/x/")) to = to.mid(3);  // relative
      server().Set(way[i], TestResponse{302, "Found", "", "text/plain", TestResponse::Normal, to});
    }
    server().ClearRequests();
    auto c = client();
    const TransferOutcome out = RunTransfer(*c, c->Address(way.first()), "file.txt", 4096);
    QVERIFY(out.failed);
    QVERIFY2(out.message.contains("Umleitungsschleife"), qPrintable(out.message));
    QVERIFY2(!out.message.contains("HTTP-Status"), qPrintable(out.message));
    // With twelve addresses the first request and ten redirects reach /1 to /11, and the step to
    // /12 is not made. Shorter loops stop as soon as an address would be requested again, so their
    // list is complete.
    QCOMPARE(server().RequestedPaths(), way.mid(0, 11));  // each address once, ten steps at most
    QVERIFY(!QFile::exists(UpdateClient::FilePath("file.txt")));
  }

  // A server that keeps sending a byte now and then never trips the time-out between
  // bytes; the deadline ends the request all the same, and only a request given one.
  void deadlineEndsADrippingAnswer_data() {
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<int>("dripMs");
    QTest::addColumn<bool>("received");
    // clang-format off
    QTest::newRow("dripping past the deadline") << 300 << 100 << false;
    QTest::newRow("complete within the deadline") << 3000 << 5 << true;
    QTest::newRow("no deadline") << 0 << 60 << true;
    // clang-format on
  }

  // The answer has eight characters. Sent one by one at 100 ms they need well over the 300 ms
  // deadline, at 5 ms far less than 3000 ms, and at 60 ms about half a second with no deadline
  // set.
  void deadlineEndsADrippingAnswer() {
    QFETCH(int, deadlineMs);
    QFETCH(int, dripMs);
    QFETCH(bool, received);
    TestResponse drip{200, "OK", "22.1.3.0", "text/plain", TestResponse::Drip};
    drip.dripMs = dripMs;
    server().Set(VersionFilePath, drip);
    auto c = client(2000);  // far longer than any pause between two bytes
    // Failures are counted apart from the outcome, because a deadline left running would report
    // one after RunTransfer has already returned.
    int failures = 0;
    connect(c.get(), &UpdateClient::Failed, this, [&] { ++failures; });
    const TransferOutcome out =
        RunTransfer(*c, c->Address(VersionFilePath), StartCheckVersionFile, 4096, deadlineMs);
    QCOMPARE(out.received, received);
    if (received) {
      QCOMPARE(ReadFile(out.filePath), QByteArray("22.1.3.0"));
      QTest::qWait(deadlineMs + 100);  // a finished request has no deadline left
      QCOMPARE(failures, 0);
    } else {
      QVERIFY(out.failed);
      // The deadline is given in whole seconds: 300 ms appears as 1, not as 0.
      QVERIFY2(out.message.contains("nicht innerhalb von 1 Sekunden vollständig geliefert"),
               qPrintable(out.message));
      QVERIFY(!QFile::exists(UpdateFixture::FolderFile(StartCheckVersionFile)));
      QVERIFY2(folderEntries().isEmpty(), qPrintable(folderEntries().join(", ")));
    }
    QVERIFY(!c->IsBusy());
  }

  // The disk refuses the file: a file-size limit (as `ulimit -f` sets it) stands for a full
  // disk or a quota. The update window in a child process under that limit reports the
  // failed search or download with the reason, keeps no file and offers no installer. The
  // signal that comes with the limit (SIGXFSZ) reaches the child ignored, or at its default,
  // which would end the process unless the program ignores it itself.
  void refusedWritesFailTheTransfer_data() {
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("installerBytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("signalIgnored");
    const QString search = "Die Suche nach einer neuen Version ist fehlgeschlagen.";
    const QString download = "Der Download ist fehlgeschlagen.";
    // clang-format off
    QTest::newRow("version file") << qint64(4) << 100 << search << WindowVersionFile << true;
    QTest::newRow("installer, its last bytes") << qint64(4096) << 10000 << download << "zafo_setup.exe" << true;
    QTest::newRow("installer, in the middle") << qint64(65536) << 300000 << download << "zafo_setup.exe" << true;
    // The installer of 100 bytes fits under the limit of 200, so the download gets as far as the
    // signature and fails there.
    QTest::newRow("signature") << qint64(200) << 100 << download << "zafo_setup.exe.minisig" << true;
    QTest::newRow("installer, signal at its default") << qint64(65536) << 300000 << download << "zafo_setup.exe" << false;
    // clang-format on
  }

  void refusedWritesFailTheTransfer() {
    QFETCH(qint64, limit);
    QFETCH(int, installerBytes);
    QFETCH(QString, message);
    QFETCH(QString, file);
    QFETCH(bool, signalIgnored);
    QTemporaryDir dir;
    const QString installer = dir.filePath("zafo_setup.exe");
    // The installer is filler, but it is really signed, so a refused write is the only thing that
    // can go wrong in the child.
    QVERIFY(WriteFile(installer, QByteArray(installerBytes, 'i')));
    QVERIFY(fixture_.Signer().Sign(installer, InstallerComment("22.1.3.0")));
    // Guards the signature row against becoming pointless: if the signature were no larger than
    // the limit, its write would succeed and nothing would be tested.
    QVERIFY(ReadFile(installer + ".minisig").size() > limit || file != "zafo_setup.exe.minisig");
    server().Set(VersionFilePath, QByteArray("22.1.3.0"));
    server().Set("/zafo_setup.exe", ReadFile(installer));
    server().Set("/zafo_setup.exe.minisig", ReadFile(installer + ".minisig"));

    QString out;
    // Resource limits and ignored or default signal handling survive the start of a new program,
    // so the update window runs under what is set here. The limit covers regular files and not the
    // pipe its output goes through.
    runUpdateWindow(ZAFO_UPDATE_DOWNLOAD_HELPER, dir.path(), &out, [limit, signalIgnored] {
      ::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL);
      // The hard limit equals the soft one, so an ordinary process cannot raise it again.
      const rlimit size{rlim_t(limit), rlim_t(limit)};
      ::setrlimit(RLIMIT_FSIZE, &size);
    });
    if (QTest::currentTestFailed()) return;
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    const QStringList shown = lines.filter(QRegularExpression("^message: "));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith("message: " + message), qPrintable(out));
    QVERIFY2(shown.first().contains("/" + file + "\" kann nicht geschrieben werden: "),
             qPrintable(out));
    // EFBIG is what a write past the file-size limit returns once the signal is ignored. Finding
    // its text shows that the system's reason reaches the user.
    QVERIFY2(shown.first().contains(qt_error_string(EFBIG)), qPrintable(out));
    // A file that could not be written must not be reported as one with a bad signature, which
    // would point the user to the wrong cause.
    QVERIFY2(!shown.first().contains("Signatur"), qPrintable(out));
    QVERIFY2(lines.contains("install 0") || lines.contains("page -1"), qPrintable(out));
    QVERIFY2(lines.contains("files "), qPrintable(out));  // nothing kept, nothing half-written
  }

  // The transfers run in the network module beside the program. A program without it, or
  // with a module of another version, says so in the update window's one message, starts
  // nothing and goes on.
  void withoutTheNetworkModuleTheUpdateWindowSaysSo_data() {
    QTest::addColumn<QString>("module");  // copied beside the program as the network module
    // clang-format off
    QTest::newRow("none") << QString();
    QTest::newRow("another version") << QString(ZAFO_STALE_MODULE);
    // clang-format on
  }
  void withoutTheNetworkModuleTheUpdateWindowSaysSo() {
    QFETCH(QString, module);
    // A newer version is on offer, so a program that did fetch something would leave a file and
    // fail the last check.
    server().Set(VersionFilePath, QByteArray("22.1.3.0"));
    QTemporaryDir dir;
    const QString program = dir.filePath("zafo_update_download");
    // The copy stands alone in its folder, away from the module built beside the original.
    // QFile::copy keeps the permissions, so the copy can be run.
    QVERIFY(QFile::copy(ZAFO_UPDATE_DOWNLOAD_HELPER, program));
    // The module gets the name the program looks for, whatever it was called where it was built.
    if (!module.isEmpty()) QVERIFY(QFile::copy(module, dir.filePath("libzafo_network.so")));

    QString out;
    runUpdateWindow(program, dir.path(), &out);
    if (QTest::currentTestFailed()) return;
    const QStringList shown =
        out.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^message: "));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith("message: Die Netzwerkfunktionen sind nicht verfügbar: "),
             qPrintable(out));
    QVERIFY2(shown.first().contains("zafo_network"), qPrintable(out));
    QVERIFY2(out.contains("files \n"), qPrintable(out));  // nothing fetched, nothing left
  }

  // An address without HTTPS, a name that leads out of the update folder and a missing name are
  // errors of the caller. Get reports them with an exception, not through its return value or the
  // Failed signal.
  void refusesWhatCannotBeStarted() {
    auto c = client();
    for (const auto& [address, name] : {std::pair{QUrl("http://127.0.0.1/x"), QString("x")},
                                        {c->Address("/x"), "../x"},
                                        {c->Address("/x"), ""}}) {
      bool refused = false;
      try {
        c->Get(address, name, 10);
      } catch (const Zafo::InvalidArgumentException&) {
        refused = true;
      }
      QVERIFY2(refused, qPrintable(address.toString() + " " + name));
      // The arguments have to be checked before the client counts as busy, or one refused call
      // would block it for good.
      QVERIFY(!c->IsBusy());
    }
  }

  // Being busy is an ordinary state, so Get answers a second request with false where it throws
  // for bad arguments. The first transfer goes on undisturbed.
  void secondRequestWhileBusyIsRefusedAndAbortLeavesNothing() {
    server().Set("/zafo_setup.exe", TestResponse{200, "OK", "", "application/octet-stream",
                                                 TestResponse::NeverAnswer});
    auto c = client();
    QVERIFY(c->Get(c->Address("/zafo_setup.exe"), "zafo_setup.exe", 1 << 20));
    QVERIFY(c->IsBusy());
    QVERIFY(!c->Get(c->Address("/zafo_setup.exe"), "zafo_setup.exe", 1 << 20));
    // Waits until the request has reached the server, so that destroying the client cuts off a
    // running transfer and not one that never began.
    QTRY_VERIFY(server().RequestedPaths().contains("/zafo_setup.exe"));
    c.reset();  // closing the window destroys its client
    // Gives the event loop time for any clean-up that comes after the client's end before the
    // folder is examined.
    QTest::qWait(50);
    QVERIFY2(folderEntries().isEmpty(), qPrintable(folderEntries().join(", ")));
  }

  void progressIsReported() {
    server().Set("/zafo_setup.exe", TestResponse{200, "OK", QByteArray(300000, 'z')});
    auto c = client();
    QList<QPair<qint64, qint64>> steps;
    // How many steps there are depends on how the data arrives, so the test asks only for at least
    // one.
    connect(c.get(), &UpdateClient::ReceivingProgressed, this, [&](qint64 r, qint64 t) {
      steps.append({r, t});
    });
    const TransferOutcome out =
        RunTransfer(*c, c->Address("/zafo_setup.exe"), "zafo_setup.exe", 1 << 20);
    QVERIFY(out.received);
    QVERIFY(!steps.isEmpty());
    // The last report has to be the complete one, with received and total both at 300000; a
    // progress display that stopped short would look like an unfinished download.
    QCOMPARE(steps.last(), (QPair<qint64, qint64>(300000, 300000)));
  }
};

ZAFO_TEST_MAIN(TestUpdateClient)
#include "tst_update_client.moc"
