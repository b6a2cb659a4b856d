// A picture decoded when the program is built: the title picture's twin is the stored picture
// pixel for pixel, in the layout it is painted in, and shares the program's memory; a page that
// stores it shows it; bytes that are no such picture are refused whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QResource>
#include <QWidget>
#include <cstring>

#include "fixture.h"
#include "runtime/page/raw_picture.h"
#include "support/grab.h"

namespace {

namespace raw = forms::rawpicture;

const QString kTitle = QStringLiteral(":/content/pictures/title.bmp");

// The twin is found by adding ".pixels" to the picture's resource path. It must equal the decoded
// bitmap and also point straight into the resource data, so that showing it needs neither decoding
// nor a second copy of the pixels.
TEST(DecodedPicture, TitleTwinIsTheStoredPicturePixelForPixelAndSharesTheProgramsMemory) {
  const QImage stored(kTitle);
  ASSERT_FALSE(stored.isNull());
  const QImage twin = raw::readDecodedTwin(kTitle);
  ASSERT_FALSE(twin.isNull());
  EXPECT_EQ(twin.format(), QImage::Format_RGB32);
  EXPECT_EQ(twin.size(), stored.size());
  EXPECT_TRUE(twin == stored.convertToFormat(QImage::Format_RGB32));

  const QResource resource(kTitle + QStringLiteral(".pixels"));
  // Sharing depends on this: data() of a compressed resource gives the compressed bytes, which
  // cannot serve as pixels.
  EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
  // constBits(), because bits() would detach the image and return the address of a fresh copy.
  EXPECT_EQ(twin.constBits(), resource.data() + raw::kHeaderBytes) << "the pixels were copied";
}

TEST(DecodedPicture, PageThatStoresThePictureShowsExactlyIt) {
  // The same picture stored on a page: the page paints exactly the stored picture.
  auto page = testkit::pageFromText(QStringLiteral("Title"), QStringLiteral("Page Title\n"
                                                                             "  ClientWidth = 18885\n"
                                                                             "  ClientHeight = 8040\n"
                                                                             "  Picture = pictures/title.bmp\n"));
  const QImage shown = testkit::grab(page->surface());
  // Images of different size or format never compare equal, so the stored picture is converted and
  // cut to the grabbed area first.
  const QImage stored = QImage(kTitle).convertToFormat(QImage::Format_RGB32).copy(shown.rect());
  EXPECT_TRUE(shown == stored);
}

// Borrows a real header from encode(), so the magic in the first four bytes is right, then
// overwrites width, height and format. A test can then spoil one field at a time.
QByteArray header(quint32 width, quint32 height, quint32 format) {
  QImage probe(1, 1, QImage::Format_RGB32);
  QByteArray bytes = raw::encode(probe).left(raw::kHeaderBytes);
  qToLittleEndian<quint32>(width, bytes.data() + 4);
  qToLittleEndian<quint32>(height, bytes.data() + 8);
  qToLittleEndian<quint32>(format, bytes.data() + 12);
  return bytes;
}

TEST(DecodedPicture, RoundTripsInTheLayoutItIsPaintedIn) {
  QImage opaque(5, 3, QImage::Format_RGB888);
  opaque.fill(QColor(10, 20, 30));
  // One odd pixel in the last corner, so that a flipped picture or a wrong row length would not
  // compare equal.
  opaque.setPixelColor(4, 2, QColor(200, 100, 0));
  QImage translucent(4, 4, QImage::Format_ARGB32);
  translucent.fill(QColor(255, 0, 0, 128));
  for (const QImage& image : {opaque, translucent}) {
    const QByteArray bytes = raw::encode(image);
    // `bytes` is a named variable so that it outlives `back`, which may point into it instead of
    // owning its pixels.
    const QImage back = raw::fromBytes(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.format(), image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Compared with forScreen(image) and not with the source, since encoding first converts to the
    // painting layout: RGB888 becomes RGB32, and ARGB32 becomes premultiplied.
    EXPECT_TRUE(back == raw::forScreen(image));
  }
}

TEST(DecodedPicture, MisplacedBytesAreCopiedNotRefused) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(1, 2, 3));
  const QByteArray bytes = raw::encode(image);
  QByteArray shifted(1, '\0');
  shifted += bytes;
  // One byte past the start of the buffer, the pixels no longer lie on the 4-byte boundary that
  // QImage requires of memory it is given. The last check shows by address that they were moved.
  const auto* data = reinterpret_cast<const uchar*>(shifted.constData()) + 1;
  const QImage back = raw::fromBytes(data, bytes.size());
  ASSERT_FALSE(back.isNull());
  EXPECT_TRUE(back == image);
  EXPECT_NE(back.constBits(), data + raw::kHeaderBytes);
}

TEST(DecodedPicture, BytesThatAreNoSuchPictureAreRefused) {
  // 3 x 2 pixels of 4 bytes are 24 bytes, the exact length a 3 by 2 header calls for. The short
  // case keeps 12 of them, one row, and the long case adds a single byte.
  const QByteArray pixels6(6 * 4, '\x7f');  // two rows of three pixels
  const struct {
    const char* what;
    // The size cases guard the length arithmetic. In 32 bits, 0x40000000 pixels of 4 bytes wrap to
    // 0, and 0xFFFFFFFF squared wraps to 1. With no height the expected pixel length is 0 and
    // matches the input, so zero sides need a check of their own.
    QByteArray bytes;
  } cases[] = {
      {"nothing", QByteArray()},
      {"half a header", header(3, 2, QImage::Format_RGB32).left(8)},
      {"another magic", QByteArray("PIX2") + header(3, 2, QImage::Format_RGB32).mid(4) + pixels6},
      {"no width", header(0, 2, QImage::Format_RGB32) + pixels6},
      {"no height", header(3, 0, QImage::Format_RGB32)},
      {"a side beyond any picture", header(0x40000000, 1, QImage::Format_RGB32) + pixels6},
      {"a layout not painted as it stands", header(3, 2, QImage::Format_RGB888) + pixels6},
      {"a row short", header(3, 2, QImage::Format_RGB32) + pixels6.left(12)},
      {"a byte too many", header(3, 2, QImage::Format_RGB32) + pixels6 + '\0'},
      {"sides whose product wraps", header(0xFFFFFFFF, 0xFFFFFFFF, QImage::Format_RGB32) + pixels6},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(raw::fromBytes(reinterpret_cast<const uchar*>(c.bytes.constData()), c.bytes.size()).isNull())
        << c.what;
  }
  EXPECT_TRUE(raw::readDecodedTwin(QStringLiteral(":/content/pictures/contents.bmp")).isNull())
      << "a picture without a twin has none";
}

}  // namespace
