// Turning fuzzer bytes into the inputs of the code under test.
#pragma once

#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZafoFuzz {

// Reads the input front to back; running out gives zeros and empty texts.
class Input {
 public:
  Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Remaining() const { return size_ - pos_; }

  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  double Double() {
    double d = 0;
    uint8_t bytes[sizeof d] = {};
    for (auto& b : bytes) b = Byte();
    std::memcpy(&d, bytes, sizeof d);
    return d;
  }

  // A text of up to the next NUL byte (or the rest of the input). The first byte picks the
  // decoding: UTF-8 for most inputs (invalid sequences become U+FFFD), raw UTF-16 code
  // units otherwise, which also reaches unpaired surrogates.
  QString Text() {
    const bool utf16 = Byte() % 4 == 0;
    const std::size_t begin = pos_;
    while (pos_ < size_ && data_[pos_] != 0) ++pos_;
    const std::size_t end = pos_;
    if (pos_ < size_) ++pos_;  // the NUL
    const auto* bytes = reinterpret_cast<const char*>(data_ + begin);
    if (!utf16) return QString::fromUtf8(bytes, qsizetype(end - begin));
    QString text;
    for (std::size_t i = begin; i + 1 < end; i += 2)
      text.append(QChar(char16_t(data_[i] | (data_[i + 1] << 8))));
    return text;
  }

  // The rest of the input as a text.
  QString RestAsText() {
    if (pos_ >= size_) return QString();
    const auto* bytes = reinterpret_cast<const char*>(data_ + pos_);
    const qsizetype n = qsizetype(size_ - pos_);
    pos_ = size_;
    return QString::fromUtf8(bytes, n);
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A property of the code under test that did not hold: printed, then abort() so that the
// fuzzer keeps the input as a crash.
#define ZAFO_FUZZ_CHECK(condition, ...)                          \
  do {                                                           \
    if (!(condition)) {                                          \
      std::fprintf(stderr, "property failed: %s\n", #condition); \
      std::fprintf(stderr, "" __VA_ARGS__);                      \
      std::fprintf(stderr, "\n");                                \
      std::abort();                                              \
    }                                                            \
  } while (0)

// The name pattern of a temporary folder for files that every input writes: on a memory
// file system where there is one.
inline QString ScratchFolderPattern() {
  return QDir(QStringLiteral("/dev/shm")).exists()
             ? QStringLiteral("/dev/shm/zafo-fuzz-XXXXXX")
             : QDir::tempPath() + QStringLiteral("/zafo-fuzz-XXXXXX");
}

inline QByteArray Show(const QString& s) { return s.toUtf8().toPercentEncoding(" "); }

}  // namespace ZafoFuzz
