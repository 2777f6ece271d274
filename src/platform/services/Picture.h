// A picture with one representation per display scale factor (1, 2, 3), shared by
// reference. A null Picture means "no picture".
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;

namespace Zafo {

// Decodes PNG data; a null pixmap when it is no readable PNG. Only Qt's built-in PNG
// reader is asked (no format guessing), so no image-format plugin is loaded for it: Qt
// loads every plugin it has to ask a file with an unknown format, about a millisecond.
QPixmap DecodePng(QIODevice* device);

class Picture {
 public:
  Picture() = default;  // no picture

  bool isNull() const { return !data_; }
  explicit operator bool() const { return !isNull(); }

  // Number of representations and the representation for scale factor 1, 2 or 3
  // (its devicePixelRatio is that factor).
  int RepresentationCount() const;
  QPixmap Representation(int index) const;
  // Size in device-independent pixels (that of the scale-1 representation).
  QSize Size() const;
  int Width() const { return Size().width(); }
  int Height() const { return Size().height(); }
  // The representation that suits a display scale factor best.
  QPixmap Best(qreal devicePixelRatio) const;
  // All representations as one icon (for buttons and toolbars).
  QIcon Icon() const;

  // True when both handles share the one loaded picture.
  bool SameAs(const Picture& other) const { return data_ == other.data_; }

  // The multi-file picture reader: one to three bare PNG file names in scale order, looked
  // up in the resource folder. Returns no picture when the first file is missing or
  // unreadable; a missing higher-scale file only drops that representation.
  //
  // All files are read here; only the scale-1 file is decoded at once. The finer scales
  // are decoded when something first asks for them (a display scale above 1, the count or
  // a finer representation), so a screen at scale 1 never decodes them. A finer file whose
  // image turns out not to decode then drops out as a missing one does.
  static Picture FromResourceFiles(const QStringList& bareFileNames);

  // A picture made of ready pixmaps in scale order (1, 2, 3); each gets its scale factor as
  // its devicePixelRatio. No pixmaps, or a null first pixmap, give no picture.
  static Picture FromPixmaps(std::vector<QPixmap> pixmaps);

  struct Data;

 private:
  std::shared_ptr<Data> data_;
};

// The slot behind a picture accessor: empty until the first successful load, then the one
// shared picture for the rest of the run. A failed load is not remembered, so a picture
// whose files appear later is loaded by the next call.
class PictureSlot {
 public:
  explicit PictureSlot(QStringList bareFileNames) : files_(std::move(bareFileNames)) {}
  // base + ".png", "@2x.png" and "@3x.png", in scale order.
  static PictureSlot ThreeScales(const QString& baseName);

  // The loaded picture, or a new attempt to load it (errors of the reader pass through).
  Picture Get();
  // Drops the picture (at program end, while the application object still exists).
  void Release() { picture_ = Picture(); }

 private:
  QStringList files_;
  Picture picture_;
};

}  // namespace Zafo
