/*
 * Settles how large an RTF picture is shown and turns its bytes into an image. Each axis is sized
 * on its own, from the goal, the stated size or the natural size. Bitmaps keep their decoded
 * resolution, while a metafile is played onto a canvas sized by the same calculation.
 */
#include "runtime/richtext/rtf_picture.h"

#include "runtime/richtext/dib.h"
#include "runtime/richtext/metafile.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace forms::richtext {
namespace {

constexpr double kTwipsPerPixel = 15;
constexpr double kMaxSide = 4000;
constexpr double kMetafileScale = 2;

// A goal outranks the stated size, which outranks the natural one: a goal of 1440 twips at 50
// percent gives 96, then 48 pixels.
double side(int goalTwips, int size, bool sizeInHundredthsOfMm, double natural, int percent) {
  double pixels = natural;
  if (goalTwips > 0) pixels = goalTwips / kTwipsPerPixel;
  else if (size > 0) pixels = sizeInHundredthsOfMm ? size * 96.0 / 2540 : size;
  if (percent > 0) pixels = pixels * percent / 100.0;
  // The negated test also catches NaN, which becomes 32 as zero and negatives do.
  if (!(pixels >= 1)) pixels = pixels > 0 ? 1 : 32;
  return std::min(pixels, kMaxSide);
}

}  // namespace

QSizeF pictureDisplaySize(const RtfPicture& p, QSizeF natural) {
  bool metric = p.kind == RtfPicture::Metafile;
  return {side(p.goalWidth, p.width, metric, natural.width(), p.scaleX),
          side(p.goalHeight, p.height, metric, natural.height(), p.scaleY)};
}

QImage renderPicture(const RtfPicture& picture) {
  switch (picture.kind) {
    case RtfPicture::Metafile: {
      Metafile file = Metafile::fromData(picture.data);
      if (file.isNull()) return {};
      QSizeF size = pictureDisplaySize(picture, file.naturalSize());
      QImage image(int(std::ceil(size.width() * kMetafileScale)), int(std::ceil(size.height() * kMetafileScale)),
                   QImage::Format_ARGB32_Premultiplied);
      if (image.isNull()) return {};
      // Set before painting starts, this ratio lets the painter work in display pixels.
      image.setDevicePixelRatio(kMetafileScale);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      file.play(painter, QRectF(QPointF(0, 0), size));
      return image;
    }
    case RtfPicture::Png: return QImage::fromData(picture.data, "PNG");
    case RtfPicture::Jpeg: return QImage::fromData(picture.data, "JPEG");
    case RtfPicture::Dib: return decodeDib(picture.data);
    case RtfPicture::Unknown: break;
  }
  return {};
}

}  // namespace forms::richtext
