#include "platform/Picture.h"

#include <QImageReader>

#include "platform/Exceptions.h"
#include "platform/ResourceFolder.h"

namespace Zafo {

QSize Picture::Size() const {
  if (!data_ || data_->reps.empty()) return QSize();
  return data_->reps.front().deviceIndependentSize().toSize();
}

QPixmap Picture::Best(qreal devicePixelRatio) const {
  if (!data_ || data_->reps.empty()) return QPixmap();
  // The representations are in ascending scale order: take the first that is at least as
  // fine as the display, or else the finest there is.
  for (const QPixmap& rep : data_->reps)
    if (rep.devicePixelRatio() >= devicePixelRatio) return rep;
  return data_->reps.back();
}

QIcon Picture::Icon() const { return data_ ? data_->icon : QIcon(); }

namespace {

// Decodes one PNG of the resource folder; a null pixmap when it is missing or unreadable.
QPixmap ReadResourcePng(const QString& bareFileName) {
  const QFileInfo file = Resource(bareFileName);
  if (file.filePath().isEmpty() || !file.isFile()) return QPixmap();
  QImageReader reader(file.absoluteFilePath(), "png");
  const QImage image = reader.read();
  if (image.isNull()) return QPixmap();
  return QPixmap::fromImage(image);
}

}  // namespace

Picture Picture::FromResourceFiles(const QStringList& bareFileNames) {
  if (bareFileNames.isEmpty() || bareFileNames.size() > 3)
    throw InvalidArgumentException(
        QStringLiteral("A picture is read from one to three files, not %1.")
            .arg(bareFileNames.size()));
  auto data = std::make_shared<Data>();
  for (int i = 0; i < bareFileNames.size(); ++i) {
    QPixmap rep = ReadResourcePng(bareFileNames[i]);
    if (rep.isNull()) {
      if (i == 0) return Picture();
      continue;  // a missing finer scale only drops that representation
    }
    rep.setDevicePixelRatio(i + 1);
    data->icon.addPixmap(rep);
    data->reps.push_back(std::move(rep));
  }
  Picture picture;
  picture.data_ = std::move(data);
  return picture;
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
