// main() for the replay build of a fuzz target (g++, no libFuzzer): feeds every file of the
// folders given on the command line, in name order, through the target's
// LLVMFuzzerTestOneInput, whose property checks abort on a failure. Missing folders are
// skipped (a target may have no regressions yet), but at least one input must be replayed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const QDir folder(QString::fromLocal8Bit(argv[i]));
    if (!folder.exists()) continue;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
      QFile file(entry.filePath());
      if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(entry.filePath()));
        return 1;
      }
      // A copy of exactly the file's bytes, so that a read past the end is a finding.
      const QByteArray content = file.readAll();
      std::fprintf(stderr, "replaying %s (%lld bytes)\n", qPrintable(entry.filePath()),
                   static_cast<long long>(content.size()));
      std::fflush(stderr);
      auto* bytes = new uint8_t[content.size() ? content.size() : 1];
      std::copy(content.cbegin(), content.cend(), bytes);
      LLVMFuzzerTestOneInput(bytes, std::size_t(content.size()));
      delete[] bytes;
      ++replayed;
    }
  }
  std::printf("%d inputs replayed, every property held\n", replayed);
  if (replayed == 0) {
    std::fprintf(stderr, "no inputs found\n");
    return 1;
  }
  return 0;
}
