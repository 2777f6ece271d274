// Micro-benchmarks of the main window on Qt's offscreen platform:
//  - one calculation: a key release in the net (or gross) field delivered through the
//    application's event dispatch, up to the moment the other amount and the VAT amount
//    are written;
//  - one full settings save (Window1::SettingsSpeichern), with the number of files it
//    writes counted through inotify on the settings folder.
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/App.h"
#include "calculator/Window1.h"
#include "core/GraffitiSettings.h"
#include "platform/services/Controls.h"
#include "platform/services/MessageBox.h"

namespace {

// Types one more digit (or takes it back) and measures only the release that recomputes.
void Calculation(benchmark::State& state, bool net) {
  ::Window1* w = Zafo::Window1();
  Zafo::TextField* field = net ? w->txtNetto() : w->txtBrutto();
  const QString texts[] = {QStringLiteral("1.234,5"), QStringLiteral("1.234,56")};
  const QString expectedVat[] = {net ? QStringLiteral("234,56") : QStringLiteral("197,11"),
                                 net ? QStringLiteral("234,57") : QStringLiteral("197,11")};
  field->setFocus();
  std::vector<double> times;
  int i = 0;
  for (auto _ : state) {
    field->setText(texts[i % 2]);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_6, Qt::NoModifier, QStringLiteral("6"));
    const auto start = std::chrono::steady_clock::now();
    QApplication::sendEvent(field, &release);
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds);
    if (w->lblZafoAnteil()->text() != expectedVat[i % 2]) {
      state.SkipWithError("the calculation wrote an unexpected VAT amount");
      break;
    }
    // Let the repaints that the new texts asked for happen, outside the measurement.
    QCoreApplication::processEvents();
    ++i;
  }
  // The median of the single releases: on a shared machine the mean also carries the
  // moments the process waited for a processor.
  if (!times.empty()) {
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    state.counters["median_us"] = times[times.size() / 2] * 1e6;
  }
}

// Counts the files closed after writing in one folder.
class WriteCounter {
 public:
  explicit WriteCounter(const QString& folder) {
    fd_ = inotify_init1(IN_NONBLOCK);
    if (fd_ >= 0) inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_CLOSE_WRITE);
  }
  ~WriteCounter() {
    if (fd_ >= 0) close(fd_);
  }
  long Take() {
    long count = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (char* p = buffer; p < buffer + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        if (e->mask & IN_CLOSE_WRITE) ++count;
        p += sizeof(inotify_event) + e->len;
      }
    }
    return count;
  }

 private:
  int fd_ = -1;
};

void SettingsSave(benchmark::State& state) {
  ::Window1* w = Zafo::Window1();
  ::App* app = Zafo::App();
  WriteCounter writes(GraffitiSettings::DefaultFolder());
  writes.Take();
  long total = 0;
  int i = 0;
  for (auto _ : state) {
    app->settZafoSatz = (i++ % 2) ? QStringLiteral("19;7") : QStringLiteral("19;7;16");
    w->SettingsSpeichern();
    state.PauseTiming();
    total += writes.Take();
    state.ResumeTiming();
  }
  state.counters["files_written_per_save"] =
      benchmark::Counter(double(total) / double(state.iterations()));
}

}  // namespace

BENCHMARK_CAPTURE(Calculation, net_key_release, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculation, gross_key_release, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SettingsSave)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // The harness, not the program, picks the platform and the settings folder.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settingsFolder;
  GraffitiSettings::SetDefaultFolder(settingsFolder.path());
  // The settings log goes to a sink that keeps nothing (the program's debug log).
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

  benchmark::Initialize(&argc, argv);
  static char programName[] = "Zafo";
  static char* appArgs[] = {programName, nullptr};
  static int appArgc = 1;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  App app(appArgc, appArgs);
  Zafo::SetMsgBoxHook([](const QString& m) {
    std::fprintf(stderr, "message box: %s\n", m.toLocal8Bit().constData());
  });
  {
    // The random rating prompt (about one opening in eleven) would wait for a user at the
    // window's opening: the settings switch it off, as a user can.
    GraffitiSettings seed;
    seed.SetValue(QStringLiteral("settBewertung"), GraffitiSettings::Value(true));
  }
  Zafo::Window1();
  QCoreApplication::processEvents();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
