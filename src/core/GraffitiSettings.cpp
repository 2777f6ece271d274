#include "core/GraffitiSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/Exceptions.h"

namespace {

QString& defaultFolderOverride() {
  static QString folder;
  return folder;
}

// XML 1.0 allows tab, line feed, carriage return and the characters from U+0020 on, except
// unpaired surrogates and U+FFFE/U+FFFF. The stream writer silently produces a broken
// document for some of the others, so they are left out of what is written.
QString xmlSafe(const QString& text) {
  auto allowed = [](char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
  };
  bool clean = true;
  for (qsizetype i = 0; i < text.size() && clean; ++i) {
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
      ++i;
    else
      clean = !ch.isSurrogate() && allowed(ch.unicode());
  }
  if (clean) return text;
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      result.append(ch);
      result.append(text.at(++i));
    } else if (!ch.isSurrogate() && allowed(ch.unicode())) {
      result.append(ch);
    }
  }
  return result;
}

QString attribute(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
  return attributes.hasAttribute(name) ? attributes.value(name).toString() : QString();
}

// A settings file holds about 1 KB; one above this size is treated as damaged, so that a huge
// or endless file neither fills the memory nor is written back whole.
constexpr qint64 MaxFileBytes = qint64(4) << 20;

int fileErrorCode(const QFileDevice& file, QFileDevice::FileError fallback) {
  return int(file.error() != QFileDevice::NoError ? file.error() : fallback);
}

// Makes a rename inside the folder durable: without it a power cut right after a save can
// bring back the previous file. Windows has no such call for folders; its file system keeps
// renames in its journal.
void syncFolder(const QString& folder) {
#ifndef Q_OS_WIN
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The new file is already in place and complete; a folder that cannot be synced (some
  // file systems refuse it) is no reason to call the save failed.
  ::fsync(fd);
  ::close(fd);
#else
  Q_UNUSED(folder);
#endif
}

// Replaces the file's whole content by `bytes` atomically: the file is either the
// previous one or holds every byte. Returns 0 on success, otherwise the file layer's error
// code; a failure leaves no temporary file behind.
int replaceFile(const QString& filePath, const QByteArray& bytes) {
  QSaveFile file(filePath);
  if (!file.open(QIODevice::WriteOnly)) return fileErrorCode(file, QFileDevice::OpenError);
  // A buffered write that the disk refuses (full disk, quota, file-size limit) shows only
  // when the buffer is flushed, and commit() would rename the short file into place all the
  // same: the flush is checked before committing.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const int code = fileErrorCode(file, QFileDevice::WriteError);
    file.cancelWriting();
    return code;
  }
  if (!file.commit()) return fileErrorCode(file, QFileDevice::WriteError);
  syncFolder(QFileInfo(filePath).absolutePath());
  return 0;
}

// Moves the file (or the link itself) to its new name, replacing a file there. Never copies:
// QFile::rename falls back to copying the content, which for a link to an endless device
// would never end.
bool renameInPlace(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
  const std::filesystem::path source(from.toStdWString()), target(to.toStdWString());
#else
  const std::filesystem::path source(QFile::encodeName(from).toStdString()),
      target(QFile::encodeName(to).toStdString());
#endif
  std::error_code error;
  std::filesystem::rename(source, target, error);
  return !error;
}

// What opening the settings file for reading found.
enum class Opened { Regular, NotRegular, Failed };

// Opens the file for reading only when it is a regular file, following a link. A FIFO,
// socket or device is never opened for real: its type is checked first, and the open does
// not wait (a FIFO without a writer would block it forever). The opened file is checked
// again, so that one swapped in between is refused too. A folder is no regular file either,
// but fails to open as before. `error` is set on failure.
Opened openRegularFile(const QString& filePath, QFile& file, int& error) {
  error = int(QFileDevice::OpenError);
#ifndef Q_OS_WIN
  const QByteArray name = QFile::encodeName(filePath);
  auto kind = [](mode_t mode) {
    return S_ISREG(mode) ? Opened::Regular : S_ISDIR(mode) ? Opened::Failed : Opened::NotRegular;
  };
  struct stat st {};
  if (::stat(name.constData(), &st) == 0 && kind(st.st_mode) != Opened::Regular)
    return kind(st.st_mode);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Opened::Failed;
  if (const Opened found = ::fstat(fd, &st) == 0 ? kind(st.st_mode) : Opened::Failed;
      found != Opened::Regular) {
    ::close(fd);
    return found;
  }
  // A regular file never makes a read wait; the flag goes all the same.
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Opened::Failed;
  }
  return Opened::Regular;
#else
  const QFileInfo info(filePath);
  if (info.exists() && !info.isFile() && !info.isDir()) return Opened::NotRegular;
  file.setFileName(filePath);
  if (!file.open(QIODevice::ReadOnly)) {
    error = fileErrorCode(file, QFileDevice::OpenError);
    return Opened::Failed;
  }
  return Opened::Regular;
#endif
}

// Whether the file is a regular file holding exactly these bytes.
bool fileHolds(const QString& filePath, const QByteArray& bytes) {
  QFile file;
  int error = 0;
  if (openRegularFile(filePath, file, error) != Opened::Regular || file.size() != bytes.size())
    return false;
  return file.readAll() == bytes;
}

}  // namespace

// ---- Value ---------------------------------------------------------------------------

QString GraffitiSettings::Value::ToText() const {
  switch (kind_) {
    case Kind::Text:
      return text_;
    case Kind::Boolean:
      return bool_ ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Color:
      return QStringLiteral("&h") +
             QStringLiteral("%1").arg(color_, 8, 16, QLatin1Char('0')).toUpper();
    case Kind::Double:
      return QString::number(double_, 'g', QLocale::FloatingPointShortest);
  }
  return QString();
}

bool GraffitiSettings::Value::ToBoolean() const {
  switch (kind_) {
    case Kind::Boolean:
      return bool_;
    case Kind::Text:
      return text_.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    case Kind::Color:
      return color_ != 0;
    case Kind::Double:
      return double_ != 0.0;
  }
  return false;
}

Zafo::Color GraffitiSettings::Value::ToColor() const {
  switch (kind_) {
    case Kind::Color:
      return color_;
    case Kind::Text: {
      const QString t = text_.trimmed();
      if (t.size() < 3 || t.size() > 10 || !t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
        return 0;
      bool ok = false;
      const uint value = t.mid(2).toUInt(&ok, 16);
      return ok ? Zafo::Color(value) : 0;
    }
    case Kind::Boolean:
    case Kind::Double:
      return 0;
  }
  return 0;
}

double GraffitiSettings::Value::ToDouble() const {
  switch (kind_) {
    case Kind::Double:
      return double_;
    case Kind::Boolean:
      return bool_ ? 1.0 : 0.0;
    case Kind::Color:
      return double(color_);
    case Kind::Text: {
      bool ok = false;
      const double d = QLocale::c().toDouble(text_.trimmed(), &ok);
      return ok ? d : 0.0;
    }
  }
  return 0.0;
}

bool GraffitiSettings::Value::operator==(const Value& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Text:
      return text_ == other.text_;
    case Kind::Boolean:
      return bool_ == other.bool_;
    case Kind::Color:
      return color_ == other.color_;
    case Kind::Double:
      return double_ == other.double_;
  }
  return false;
}

// ---- Table ---------------------------------------------------------------------------

QStringList GraffitiSettings::Table::Keys() const {
  QStringList keys;
  keys.reserve(qsizetype(entries_.size()));
  for (const auto& e : entries_) keys.append(e.first);
  return keys;
}

const GraffitiSettings::Value* GraffitiSettings::Table::Find(const QString& key) const {
  const auto it = index_.constFind(key);
  return it == index_.constEnd() ? nullptr : &entries_[*it].second;
}

void GraffitiSettings::Table::Set(const QString& key, const Value& value) {
  const auto it = index_.constFind(key);
  if (it != index_.constEnd()) {
    entries_[*it].second = value;
    return;
  }
  index_.insert(key, entries_.size());
  entries_.emplace_back(key, value);
}

bool GraffitiSettings::Table::Remove(const QString& key) {
  const auto it = index_.find(key);
  if (it == index_.end()) return false;
  const std::size_t position = *it;
  index_.erase(it);
  entries_.erase(entries_.begin() + std::ptrdiff_t(position));
  for (std::size_t& p : index_)
    if (p > position) --p;
  return true;
}

// ---- Construction and location -----------------------------------------------------------

GraffitiSettings::GraffitiSettings() : GraffitiSettings(std::optional<QFileInfo>(DefaultFile())) {}

GraffitiSettings::GraffitiSettings(std::optional<QFileInfo> file) : path_(std::move(file)) {
  presets_.clear();
  Load();
}

GraffitiSettings::GraffitiSettings(const QString& name)
    : GraffitiSettings(
          std::optional<QFileInfo>(QFileInfo(DefaultFolder() + QLatin1Char('/') + name))) {}

QString GraffitiSettings::DefaultFolder() {
  if (!defaultFolderOverride().isEmpty()) return defaultFolderOverride();
#ifdef Q_OS_WIN
  // The roaming application-data folder (%APPDATA%): Qt's application-data location with
  // the organisation and application folders that it appends taken off again.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!QCoreApplication::applicationName().isEmpty()) folder = QFileInfo(folder).path();
  if (!QCoreApplication::organizationName().isEmpty()) folder = QFileInfo(folder).path();
  return folder;
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

void GraffitiSettings::SetDefaultFolder(const QString& folder) { defaultFolderOverride() = folder; }

QFileInfo GraffitiSettings::DefaultFile() {
  // The running executable's name, as the application object gives it (App::ExecutableFile
  // is the same file).
  QString executable;
  if (QCoreApplication::instance())
    executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  if (executable.isEmpty()) executable = QStringLiteral("Zafo");
  return QFileInfo(DefaultFolder() + QLatin1Char('/') + executable + QStringLiteral(".xml"));
}

QString GraffitiSettings::nativePath() const {
  return path_ ? QDir::toNativeSeparators(path_->absoluteFilePath()) : QString();
}

// ---- Notifications -------------------------------------------------------------------

void GraffitiSettings::raiseLog(const QString& message) {
  if (Log) Log(this, message);
}

void GraffitiSettings::raiseError(const QString& message) {
  if (Error) Error(this, message);
}

bool GraffitiSettings::IsEventImplemented(const QString& eventName) const {
  if (eventName == QLatin1String("Error")) return bool(Error);
  if (eventName == QLatin1String("Log")) return bool(Log);
  return false;
}

// ---- Presets -------------------------------------------------------------------------

void GraffitiSettings::AddPreset(const QString& name, TablePtr table) {
  if (name.isEmpty() || !table) return;
  for (auto& p : presets_) {
    if (p.first == name) {
      p.second = std::move(table);
      return;
    }
  }
  presets_.emplace_back(name, std::move(table));
}

bool GraffitiSettings::HasPreset(const QString& name) const { return Preset(name) != nullptr; }

GraffitiSettings::TablePtr GraffitiSettings::Preset(const QString& name) const {
  for (const auto& p : presets_)
    if (p.first == name) return p.second;
  return nullptr;
}

void GraffitiSettings::LoadPreset(const QString& name, const QStringList& leaveOut) {
  const TablePtr preset = Preset(name);
  if (!preset) return;
  for (int i = 0; i < preset->Count(); ++i) {
    const QString key = preset->KeyAt(i);
    if (leaveOut.contains(key)) continue;
    Values->Set(key, preset->ValueAt(i));
  }
}

void GraffitiSettings::RemovePreset(const QString& name) {
  std::erase_if(presets_, [&](const auto& p) { return p.first == name; });
}

void GraffitiSettings::RemoveAllPresets() { presets_.clear(); }

// ---- Settings ------------------------------------------------------------------------

void GraffitiSettings::saveIfAlways() {
  if (!AlwaysSave) return;
  if (batchDepth_ > 0) {
    batchSavePending_ = true;
    return;
  }
  Save();
}

GraffitiSettings::Value GraffitiSettings::GetValue(const QString& key, const QString& defaultText) {
  if (const Value* stored = Values->Find(key)) return *stored;
  Values->Set(key, Value(defaultText));
  saveIfAlways();
  return Value(defaultText);
}

GraffitiSettings::Value GraffitiSettings::Operator_Lookup(const QString& key,
                                                          const QString& defaultText) {
  return GetValue(key, defaultText);
}

void GraffitiSettings::Operator_LookupAssign(const QString& key, const QString& text) {
  Values->Set(key, Value(text));
  saveIfAlways();
}

void GraffitiSettings::SetValue(const QString& key, const Value& value) {
  Values->Set(key, value);
  saveIfAlways();
}

void GraffitiSettings::RemoveSetting(const QString& key) { Values->Remove(key); }

void GraffitiSettings::Erase(bool deleteFile) {
  if (deleteFile && path_) {
    const QString filePath = path_->absoluteFilePath();
    const QFileInfo info(filePath);
    if (info.exists() && !info.isDir()) {
      QFile file(filePath);
      if (!file.remove())
        throw Zafo::IOException(QStringLiteral("Could Not Delete Settings File: ") + nativePath() +
                                    QStringLiteral("\r\n\r\n") + file.errorString(),
                                int(file.error()));
    }
  }
  Values = std::make_shared<Table>();
  unreportedDamage_.reset();  // whatever was found is gone or replaced now
  if (deleteFile) {
    batchSavePending_ = false;  // the file stays deleted until a later save writes it
  } else if (batchDepth_ > 0) {
    batchSavePending_ = true;
  } else {
    Save();
  }
}

// ---- Batches -------------------------------------------------------------------------

void GraffitiSettings::BeginBatch() { ++batchDepth_; }

void GraffitiSettings::EndBatch() {
  if (batchDepth_ == 0) return;
  if (--batchDepth_ == 0 && batchSavePending_) Save();
}

GraffitiSettings::SaveBatch::~SaveBatch() {
  try {
    store_.EndBatch();
  } catch (...) {
    // A destructor must not throw; Save reports its own failures through Error.
  }
}

// ---- File ----------------------------------------------------------------------------

void GraffitiSettings::Load() {
  Values = std::make_shared<Table>();
  raiseLog(QStringLiteral("Locating Settings File"));
  if (!path_) return;
  const QString filePath = path_->absoluteFilePath();

  // A damaged file that a load without handlers renamed is reported by the next load, as
  // long as no new file has taken its place: the program's store loads silently first.
  const std::optional<int> movedAside = std::exchange(unreportedDamage_, std::nullopt);
  if (movedAside && !QFileInfo::exists(filePath)) {
    raiseLog(QStringLiteral("Settings File Exists"));
    raiseLog(QStringLiteral("Loading Settings to XMLDocument"));
    reportLoadFailure(*movedAside);
    raiseLog(QStringLiteral("Reading Settings Data to Object"));
    raiseLog(QStringLiteral("Finished Loading Settings from XMLDocument"));
    return;
  }

  if (!QFileInfo::exists(filePath)) {
    Save();
    // The file could not be created: Save has reported it; run on the empty table.
    if (!QFileInfo::exists(filePath)) return;
  }
  raiseLog(QStringLiteral("Settings File Exists"));

  raiseLog(QStringLiteral("Loading Settings to XMLDocument"));
  std::vector<std::pair<QString, QString>> found;
  int errorCode = 0;
  QByteArray bytes;
  bool readWhole = false;
  bool moveAside = false;  // damaged beyond a copy: the file itself becomes the kept one
  {
    QFile file;
    switch (openRegularFile(filePath, file, errorCode)) {
      case Opened::Failed:
        break;
      case Opened::NotRegular:
        // A FIFO, socket or device holds no settings file: damaged, and never read.
        moveAside = true;
        break;
      case Opened::Regular: {
        errorCode = 0;
        // Reading stops one byte past the cap, also for a file whose size the system does
        // not report. It goes in pieces, so that a file of real size takes no more memory
        // than its own bytes.
        constexpr qint64 piece = 64 * 1024;
        while (file.size() <= MaxFileBytes && bytes.size() <= MaxFileBytes &&
               file.error() == QFileDevice::NoError) {
          const QByteArray next = file.read(std::min(piece, MaxFileBytes + 1 - bytes.size()));
          if (next.isEmpty()) break;
          bytes += next;
        }
        if (file.error() != QFileDevice::NoError) {
          errorCode = int(file.error());
        } else if (file.size() > MaxFileBytes || bytes.size() > MaxFileBytes) {
          // No document ends within the cap: damaged like a cut-off file, and not read whole
          // for a copy.
          errorCode = int(QXmlStreamReader::PrematureEndOfDocumentError);
          moveAside = true;
        }
        readWhole = errorCode == 0;
        break;
      }
    }
  }
  if (moveAside) {
    bytes.clear();
    // Renamed, never copied: a link is moved itself, whatever it points to.
    if (renameInPlace(filePath, filePath + QStringLiteral(".bad")) && !Log && !Error)
      unreportedDamage_ = errorCode;
  }
  if (readWhole) {
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
      const QXmlStreamReader::TokenType token = reader.readNext();
      if (token == QXmlStreamReader::StartElement) {
        // Only the root's child elements are entries; their content is ignored.
        if (++depth == 2) {
          const QXmlStreamAttributes attributes = reader.attributes();
          found.emplace_back(attribute(attributes, QLatin1StringView("namestring")),
                             attribute(attributes, QLatin1StringView("valuestring")));
        }
      } else if (token == QXmlStreamReader::EndElement) {
        --depth;
      }
    }
    if (reader.hasError()) errorCode = int(reader.error());
  }
  if (errorCode != 0) {
    found.clear();
    // Keep the damaged content beside the file, replacing an older copy: the next save
    // replaces the file itself.
    if (readWhole) replaceFile(filePath + QStringLiteral(".bad"), bytes);
    reportLoadFailure(errorCode);
  }

  raiseLog(QStringLiteral("Reading Settings Data to Object"));
  for (const auto& [name, value] : found) {
    if (Log)
      raiseLog(QStringLiteral("Found Setting: ") + name + QStringLiteral(" with value '") + value +
               QLatin1Char('\''));
    Values->Set(name, Value(value));
  }
  raiseLog(QStringLiteral("Finished Loading Settings from XMLDocument"));
}

void GraffitiSettings::reportLoadFailure(int errorCode) {
  if (!Log && !Error) return;
  const QString message = QStringLiteral("Could Not Load XML File: ") + nativePath() +
                          QStringLiteral("\r\n\r\nError: ") + QString::number(errorCode);
  raiseLog(message);
  raiseError(message);
}

void GraffitiSettings::Save() {
  batchSavePending_ = false;
  raiseLog(QStringLiteral("Saving"));
  if (!path_) return;
  const QString filePath = path_->absoluteFilePath();

  if (!QFileInfo::exists(filePath)) {
    raiseLog(QStringLiteral("File does not exist, creating..."));
    // The file itself appears only when the complete document is committed below, so an
    // interrupted first save leaves no empty or partial file behind.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
  }

  raiseLog(QStringLiteral("Loading data to Object"));
  QByteArray document;
  QXmlStreamWriter writer(&document);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(2);
  writer.writeStartDocument();
  writer.writeStartElement(QStringLiteral("settings"));
  const TablePtr table = Values;
  for (int i = 0; i < table->Count(); ++i) {
    const QString key = table->KeyAt(i);
    const QString value = table->ValueAt(i).ToText();
    if (Log)
      raiseLog(QStringLiteral("Found Setting: ") + key + QStringLiteral(" with value '") + value +
               QLatin1Char('\''));
    writer.writeEmptyElement(QStringLiteral("setting"));
    writer.writeAttribute(QStringLiteral("namestring"), xmlSafe(key));
    writer.writeAttribute(QStringLiteral("valuestring"), xmlSafe(value));
  }
  writer.writeEndElement();
  writer.writeEndDocument();

  raiseLog(QStringLiteral("Saving XML file"));
  int errorCode = 0;
  if (writer.hasError())
    errorCode = int(QFileDevice::UnspecifiedError);
  else if (!fileHolds(filePath, document))  // an unchanged file is left as it is
    errorCode = replaceFile(filePath, document);
  if (errorCode != 0) {
    if (Error)
      raiseError(QStringLiteral("Could Not Save XML File: ") + nativePath() +
                 QStringLiteral("\r\n\r\nError: ") + QString::number(errorCode));
    return;
  }
  raiseLog(QStringLiteral("Saved."));
}
