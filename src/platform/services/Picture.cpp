#include "platform/services/Picture.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include "core/Exceptions.h"
#include "platform/services/ResourceFolder.h"

namespace Zafo {

struct Picture::Data {
  // Decoded representations in ascending scale order; the first is the scale-1 one.
  std::vector<QPixmap> reps;
  // Finer scales read from their files but not decoded yet, in scale order.
  struct Encoded {
    QByteArray bytes;
    int scale;
  };
  std::vector<Encoded> encoded;
  QIcon firstIcon;  // the scale-1 representation alone
  QIcon allIcon;    // every representation; built when the finer ones are decoded

  bool Decoded() const { return encoded.empty() && !allIcon.isNull(); }
  void DecodeAll();
  // The icon that answers a request for a pixmap of this size at this display scale
  // exactly as one holding every representation would: at scale 1 and up to the scale-1
  // size that is the scale-1 representation; beyond it the finer ones are needed.
  const QIcon& IconFor(const QSize& size, qreal scale);
};

QPixmap DecodePng(QIODevice* device) {
  QImageReader reader(device, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (image.isNull()) return QPixmap();
  return QPixmap::fromImage(image);
}

namespace {

// The regular file a bare name stands for in the resource folder, or an empty text.
QString ResourcePngPath(const QString& bareFileName) {
  const QFileInfo file = Resource(bareFileName);
  if (file.filePath().isEmpty() || !file.isFile()) return QString();
  return file.absoluteFilePath();
}

int Area(const QSize& s) { return s.width() * s.height(); }

// The icon engine of a picture: pixmaps come from the scale-1 representation while that
// suffices, and from all of them (decoded on this first need) otherwise.
class PictureIconEngine : public QIconEngine {
 public:
  explicit PictureIconEngine(std::shared_ptr<Picture::Data> data) : data_(std::move(data)) {}

  // Each answer is that of a plain icon of the representations (QIcon::pixmap and paint
  // hand the requests on unchanged).
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return data_->IconFor(size, 1.0).pixmap(size, 1.0, mode, state);
  }
  // size is in device pixels here, as QIcon passes it for a display scale above 1.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    if (!(scale > 1.0)) return pixmap(size, mode, state);
    return data_->IconFor(size, scale).pixmap(size / scale, scale, mode, state);
  }
  // The size of the pixmap that pixmap() returns, as a plain icon answers it.
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    data_->IconFor(rect.size(), scale).paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (mode != QIcon::Normal || state != QIcon::Off) return {};
    data_->DecodeAll();
    QList<QSize> sizes;
    for (const QPixmap& rep : data_->reps) sizes.append(rep.size());
    return sizes;
  }
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new PictureIconEngine(data_); }

 private:
  std::shared_ptr<Picture::Data> data_;
};

}  // namespace

void Picture::Data::DecodeAll() {
  if (Decoded()) return;
  for (Encoded& e : encoded) {
    QBuffer buffer(&e.bytes);
    buffer.open(QIODevice::ReadOnly);
    QPixmap rep = DecodePng(&buffer);
    if (rep.isNull()) continue;  // drops out like a missing file
    rep.setDevicePixelRatio(e.scale);
    reps.push_back(std::move(rep));
  }
  encoded.clear();
  QIcon icon;
  for (const QPixmap& rep : reps) icon.addPixmap(rep);
  allIcon = icon;
}

const QIcon& Picture::Data::IconFor(const QSize& size, qreal scale) {
  if (!Decoded() && scale <= 1 && Area(size) <= Area(reps.front().size())) return firstIcon;
  DecodeAll();
  return allIcon;
}

int Picture::RepresentationCount() const {
  if (!data_) return 0;
  data_->DecodeAll();
  return int(data_->reps.size());
}

QPixmap Picture::Representation(int index) const {
  if (!data_ || index < 0) return QPixmap();
  if (index > 0) data_->DecodeAll();
  return index < int(data_->reps.size()) ? data_->reps[index] : QPixmap();
}

QSize Picture::Size() const {
  if (!data_) return QSize();
  return data_->reps.front().deviceIndependentSize().toSize();
}

QPixmap Picture::Best(qreal devicePixelRatio) const {
  if (!data_) return QPixmap();
  // The representations are in ascending scale order: take the first that is at least as
  // fine as the display, or else the finest there is.
  if (devicePixelRatio <= 1) return data_->reps.front();
  data_->DecodeAll();
  for (const QPixmap& rep : data_->reps)
    if (rep.devicePixelRatio() >= devicePixelRatio) return rep;
  return data_->reps.back();
}

QIcon Picture::Icon() const { return data_ ? QIcon(new PictureIconEngine(data_)) : QIcon(); }

Picture Picture::FromResourceFiles(const QStringList& bareFileNames) {
  if (bareFileNames.isEmpty() || bareFileNames.size() > 3)
    throw InvalidArgumentException(
        QStringLiteral("A picture is read from one to three files, not %1.")
            .arg(bareFileNames.size()));
  auto data = std::make_shared<Data>();
  for (int i = 0; i < bareFileNames.size(); ++i) {
    const QString path = ResourcePngPath(bareFileNames[i]);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
      if (i == 0) return Picture();
      continue;  // a missing finer scale only drops that representation
    }
    if (i == 0) {
      QPixmap rep = DecodePng(&file);
      if (rep.isNull()) return Picture();
      data->reps.push_back(std::move(rep));
      continue;
    }
    // A finer scale is kept when its header reads as a PNG image; its pixels are decoded
    // on first use.
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader header(&buffer, "png");
    header.setAutoDetectImageFormat(false);
    if (!header.size().isValid()) continue;
    data->encoded.push_back({std::move(bytes), i + 1});
  }
  data->firstIcon.addPixmap(data->reps.front());
  if (data->encoded.empty()) data->allIcon = data->firstIcon;
  Picture picture;
  picture.data_ = std::move(data);
  return picture;
}

Picture Picture::FromPixmaps(std::vector<QPixmap> pixmaps) {
  Picture p;
  if (pixmaps.empty() || pixmaps.front().isNull()) return p;
  auto data = std::make_shared<Data>();
  for (std::size_t i = 0; i < pixmaps.size() && !pixmaps[i].isNull(); ++i) {
    pixmaps[i].setDevicePixelRatio(qreal(i + 1));
    data->reps.push_back(pixmaps[i]);
    data->allIcon.addPixmap(pixmaps[i]);
  }
  data->firstIcon.addPixmap(data->reps.front());
  p.data_ = std::move(data);
  return p;
}

PictureSlot PictureSlot::ThreeScales(const QString& baseName) {
  return PictureSlot({baseName + QStringLiteral(".png"), baseName + QStringLiteral("@2x.png"),
                      baseName + QStringLiteral("@3x.png")});
}

Picture PictureSlot::Get() {
  if (picture_) return picture_;
  Picture loaded = Picture::FromResourceFiles(files_);
  if (loaded) picture_ = loaded;
  return loaded;
}

}  // namespace Zafo
