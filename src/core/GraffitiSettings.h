// The settings store: an in-memory table of settings (key text to value) kept in one XML
// file, with two notifications, Error (its failures) and Log (its progress).
//
// File format: root element `settings`, one empty `setting` element per entry with the
// attributes `namestring` (the key) and `valuestring` (the value as text).
//
// Every write goes through QSaveFile and counts only when every byte reached the disk: a
// failed or interrupted save leaves the previous file as it was, and every failed save
// raises Error once; the store goes on working from memory. A save that would write the
// bytes the file already holds leaves the file alone. A file that fails to load is kept
// beside it as "<file>.bad" (replacing an older copy) before a later save replaces it. A
// file above 4 MiB (real ones hold about 1 KB) fails to load the same way: reading stops at
// that size, and the file itself is renamed to "<file>.bad". So does a file that is not a
// regular file (a FIFO, socket or device, or a link to one), which is never opened for
// reading, so that a load never waits for it. Such a file found by a load without handlers
// (the constructor's) is reported by the next load. The folder of a missing file is created.
//
// Many changes can be written with one save: open a SaveBatch (or call BeginBatch and
// EndBatch); the saves that changes would run while it is open are run once at its end.
#pragma once

#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Color.h"

class GraffitiSettings {
 public:
  // A tagged value: text, Boolean, colour or double. Values read from the file, defaults
  // stored by GetValue and keyed assignments are texts; SetValue keeps the kind it is given
  // until the next Load.
  class Value {
   public:
    enum class Kind { Text, Boolean, Color, Double };

    Value() = default;  // the empty text
    Value(const QString& text) : text_(text) {}
    Value(const char* text) : text_(QString::fromUtf8(text)) {}
    Value(bool b) : kind_(Kind::Boolean), bool_(b) {}
    Value(double d) : kind_(Kind::Double), double_(d) {}
    // Integers are refused so that a colour (an unsigned 32-bit number) is never stored as
    // a number by mistake: use FromColor, or pass a double.
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T)
    = delete;
    static Value FromColor(Zafo::Color c) {
      Value v;
      v.kind_ = Kind::Color;
      v.color_ = c;
      return v;
    }

    Kind kind() const { return kind_; }

    // The text written to the file: a text as itself, "True"/"False", a colour as "&h"
    // followed by eight hex digits (AARRGGBB), a double in the shortest form that reads
    // back as the same number, with "." as decimal separator whatever the locale.
    QString ToText() const;

    // Conversions that read back what ToText writes (and work on a value of any kind):
    // "True" (any letter case) is True, everything else False; "&h" + up to eight hex
    // digits is a colour, everything else black (0, "not set"); a number text is read in
    // the C locale, everything else 0.0.
    bool ToBoolean() const;
    Zafo::Color ToColor() const;
    double ToDouble() const;

    bool operator==(const Value& other) const;

   private:
    Kind kind_ = Kind::Text;
    QString text_;
    bool bool_ = false;
    Zafo::Color color_ = 0;
    double double_ = 0.0;
  };

  // A table of entries enumerated in the order their keys were first stored. Keys are
  // compared exactly (letter case counts). Lookups go through a hash of the keys, so that
  // loading a file of many entries takes time in proportion to its size.
  class Table {
   public:
    int Count() const { return int(entries_.size()); }
    const QString& KeyAt(int index) const { return entries_[std::size_t(index)].first; }
    const Value& ValueAt(int index) const { return entries_[std::size_t(index)].second; }
    QStringList Keys() const;
    bool HasKey(const QString& key) const { return Find(key) != nullptr; }
    const Value* Find(const QString& key) const;
    // Stores the value, replacing the value of an existing key in its place.
    void Set(const QString& key, const Value& value);
    // Removes the key; returns whether it was present.
    bool Remove(const QString& key);

   private:
    std::vector<std::pair<QString, Value>> entries_;
    QHash<QString, std::size_t> index_;  // key -> position in entries_
  };
  using TablePtr = std::shared_ptr<Table>;

  // Notification handlers: the store that reports, then the message.
  using Handler = std::function<void(GraffitiSettings* sender, const QString& message)>;

  // The settings file in the per-user configuration folder named after the running
  // executable's file name with ".xml" appended.
  GraffitiSettings();
  // The given file itself; without a file the settings live in memory only.
  explicit GraffitiSettings(std::optional<QFileInfo> file);
  // The file of exactly that name in the per-user configuration folder.
  explicit GraffitiSettings(const QString& name);

  GraffitiSettings(const GraffitiSettings&) = delete;
  GraffitiSettings& operator=(const GraffitiSettings&) = delete;

  // When True, every change through SetValue, the keyed assignment, or a default stored by
  // GetValue or the keyed read saves the whole file at once.
  bool AlwaysSave = true;

  // The settings. Load and Erase replace the table by a new one; a caller holding the old
  // table keeps the old content.
  TablePtr Values;

  // One optional handler each; a notification is raised only when its handler is set.
  Handler Error;
  Handler Log;

  // Presets: named tables kept in memory only. A preset is the caller's own table, held by
  // reference: later changes to it show in the preset.
  void AddPreset(const QString& name, TablePtr table);
  bool HasPreset(const QString& name) const;
  TablePtr Preset(const QString& name) const;  // nullptr when there is none
  void LoadPreset(const QString& name, const QStringList& leaveOut = {});
  void RemovePreset(const QString& name);
  void RemoveAllPresets();

  // The stored value; for an absent key stores the default text (saving when AlwaysSave)
  // and returns it.
  Value GetValue(const QString& key, const QString& defaultText);
  // The keyed read: the same as GetValue.
  Value Operator_Lookup(const QString& key, const QString& defaultText);
  // The keyed assignment: stores the text under the key (saving when AlwaysSave).
  void Operator_LookupAssign(const QString& key, const QString& text);
  // Stores the value in its own kind (saving when AlwaysSave).
  void SetValue(const QString& key, const Value& value);
  // Removes the key from the table; never saves.
  void RemoveSetting(const QString& key);
  // Empties the table. With deleteFile the settings file is deleted (a failing deletion
  // throws Zafo::IOException and leaves the table as it was) and nothing is written;
  // without it the file is rewritten holding no entries.
  void Erase(bool deleteFile);

  // Replaces the table by the file's entries; creates a missing file.
  void Load();
  // Writes the whole table into the file. Runs at once, also inside a batch, and then
  // stands for the batch's pending save.
  void Save();

  // Whether a handler is attached to the notification "Error" or "Log". Kept as an entry
  // point of the store's interface; nothing in the program calls it.
  bool IsEventImplemented(const QString& eventName) const;

  // Saves that changes would run between BeginBatch and the matching EndBatch are run once,
  // at the outermost EndBatch. Erase with deleteFile cancels a pending save.
  void BeginBatch();
  void EndBatch();
  class SaveBatch {
   public:
    explicit SaveBatch(GraffitiSettings& store) : store_(store) { store_.BeginBatch(); }
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    GraffitiSettings& store_;
  };

  // The settings file, when there is one.
  std::optional<QFileInfo> File() const { return path_; }

  // The per-user configuration folder ($XDG_CONFIG_HOME or ~/.config; the roaming
  // application-data folder on Windows), or the folder set by SetDefaultFolder.
  static QString DefaultFolder();
  // Lets tests place the settings of stores made without a file elsewhere; an empty text
  // returns to the per-user configuration folder.
  static void SetDefaultFolder(const QString& folder);
  // The file used by the constructor without arguments.
  static QFileInfo DefaultFile();

 private:
  void saveIfAlways();
  void raiseLog(const QString& message);
  void raiseError(const QString& message);
  // The load-failure message through Log, then through Error.
  void reportLoadFailure(int errorCode);
  QString nativePath() const;

  std::optional<QFileInfo> path_;
  std::vector<std::pair<QString, TablePtr>> presets_;
  int batchDepth_ = 0;
  bool batchSavePending_ = false;
  // The error code of a damaged file that a load without handlers renamed to "<file>.bad".
  std::optional<int> unreportedDamage_;
};
