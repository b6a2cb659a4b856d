// The committed pictures: headers the loaders and players rely on, sizes the pages are laid out for.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <set>

namespace {

// A file that can't be opened comes back as an empty array, the same as an empty file, so each
// caller has to notice by size or by a failed decode.
QByteArray readSource(const QString& relative) {
  QFile file(QStringLiteral(TEXTBOOK_SOURCE_DIR "/") + relative);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Goes through quint8 because plain char may be signed: a byte of 0xFF would otherwise widen to
// all ones and spoil the high bits. Bytes 34 12 give 0x1234. The caller must make sure that at + 1
// is inside the array.
quint32 le16(const QByteArray& b, qsizetype at) {
  return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
}
quint32 le32(const QByteArray& b, qsizetype at) { return le16(b, at) | le16(b, at + 2) << 16; }
qint32 sle32(const QByteArray& b, qsizetype at) { return qint32(le32(b, at)); }
// Keeps the low 16 bits and reads them as signed, so FF FF becomes -1; metafile bounds may lie
// left of or above the origin.
qint16 sle16(const QByteArray& b, qsizetype at) { return qint16(le16(b, at)); }

// Checks the file is a 24-bit uncompressed bottom-up BMP of that size, with the row padding in its length.
void expectBmp24(const QByteArray& b, int width, int height) {
  // A fatal assertion here leaves only this helper, so the calling test goes on and still needs
  // its own check that the image decoded.
  ASSERT_GE(b.size(), 54);
  EXPECT_EQ(b.left(2), "BM");
  EXPECT_EQ(le32(b, 2), quint32(b.size()));
  EXPECT_EQ(le32(b, 10), 54u);
  EXPECT_EQ(le32(b, 14), 40u);
  EXPECT_EQ(sle32(b, 18), width);
  EXPECT_EQ(sle32(b, 22), height);  // positive: bottom-up rows
  EXPECT_EQ(le16(b, 26), 1u);
  EXPECT_EQ(le16(b, 28), 24u);
  EXPECT_EQ(le32(b, 30), 0u);
  // Each row is rounded up to a multiple of four bytes. For width 1342, 4026 bytes become 4028;
  // times 543 rows plus 54 header bytes gives 2187258.
  EXPECT_EQ(b.size(), 54 + qsizetype((width * 3 + 3) / 4 * 4) * height);
}

// All three channels must be low, so the pale field colour and a strong single hue don't count as
// ink.
bool dark(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }

int darkPixels(const QImage& image, const QRect& area) {
  int count = 0;
  // QRect's bottom() and right() are the last row and column inside the area, hence <=. The area
  // must lie within the image, since pixel() is called without a bounds check here.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += dark(image.pixel(x, y));
  return count;
}

struct Background {
  const char* file;
  int width, height;
  qsizetype bytes;
  QRect heading;
};

TEST(Backgrounds, AreFlatFieldsWithTheHeadingInPlace) {
  const Background cases[] = {
      {"title.bmp", 1336, 567, 2272590, QRect(QPoint(200, 165), QPoint(900, 250))},
      {"contents.bmp", 1342, 543, 2187258, QRect(QPoint(465, 10), QPoint(650, 46))},
      {"chapter1.bmp", 1342, 547, 2203370, QRect(QPoint(280, 0), QPoint(905, 60))},
      {"chapter2.bmp", 1059, 569, 1809474, QRect(QPoint(270, 0), QPoint(870, 60))},
  };
  const QColor field(149, 255, 255);
  for (const Background& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray bytes = readSource(QStringLiteral("content/pictures/") + c.file);
    EXPECT_EQ(bytes.size(), c.bytes);
    expectBmp24(bytes, c.width, c.height);

    const QImage image = QImage::fromData(bytes, "BMP");
    ASSERT_FALSE(image.isNull());
    for (QPoint corner : {QPoint(0, 0), QPoint(c.width - 1, 0), QPoint(0, c.height - 1),
                          QPoint(c.width - 1, c.height - 1)})
      EXPECT_EQ(image.pixelColor(corner), field) << corner.x() << "," << corner.y();

    // Ink in the heading's box, and none anywhere else: a heading painted upside down (rows not
    // flipped) or off its place fails here.
    const QRect box = c.heading.adjusted(-8, -8, 8, 8).intersected(image.rect());
    // The box was clipped to the image because some headings start at row 0 and the margin would
    // reach row -8. The ink must exceed a twentieth of the box: for title.bmp, 717 by 102 pixels,
    // that is more than 3656.
    EXPECT_GT(darkPixels(image, box), box.width() * box.height() / 20);
    // The box lies inside the image, so equal counts mean that no dark pixel is outside it.
    EXPECT_EQ(darkPixels(image, image.rect()), darkPixels(image, box));
  }
}

// Walks the JPEG markers up to the frame header: the JFIF density and the baseline frame kind.
struct JpegFacts {
  bool jfif = false;
  // The unit starts at -1 because 0 is a legal JFIF value, meaning that the densities are only an
  // aspect ratio.
  int densityUnit = -1, densityX = 0, densityY = 0;
  int frameMarker = 0;
};

JpegFacts readJpeg(const QByteArray& b) {
  JpegFacts facts;
  // Starts after the two-byte start-of-image marker, which has no length field; the caller checks
  // that marker itself.
  qsizetype at = 2;
  while (at + 4 <= b.size() && quint8(b[at]) == 0xFF) {
    const int marker = quint8(b[at + 1]);
    const qsizetype length = qsizetype(quint8(b[at + 2])) << 8 | quint8(b[at + 3]);
    // The explicit length 5 keeps the closing zero byte in the comparison.
    if (marker == 0xE0 && b.mid(at + 4, 5) == QByteArray("JFIF\0", 5)) {
      facts.jfif = true;
      facts.densityUnit = quint8(b[at + 11]);
      facts.densityX = quint8(b[at + 12]) << 8 | quint8(b[at + 13]);
      facts.densityY = quint8(b[at + 14]) << 8 | quint8(b[at + 15]);
    }
    // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding conditioning). A progressive file stops here with C2, which the test then rejects.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      facts.frameMarker = marker;
      break;
    }
    // The stored length counts its own two bytes but not the marker's two. A segment of length 16
    // at offset 2 leads to offset 20.
    at += 2 + length;
  }
  return facts;
}

TEST(Figures, AreBaselineJpegsAt96DpiOfTheirBoxSizes) {
  const struct {
    const char* file;
    int width, height;
  } cases[] = {{"figure1.jpg", 272, 263}, {"figure2.jpg", 504, 267}, {"figure3.jpg", 262, 202},
               {"figure4.jpg", 404, 223}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray bytes = readSource(QStringLiteral("content/pictures/") + c.file);
    ASSERT_GT(bytes.size(), 2);
    EXPECT_EQ(quint8(bytes[0]), 0xFF);
    EXPECT_EQ(quint8(bytes[1]), 0xD8);
    const JpegFacts facts = readJpeg(bytes);
    EXPECT_TRUE(facts.jfif);
    EXPECT_EQ(facts.densityUnit, 1);
    EXPECT_EQ(facts.densityX, 96);
    EXPECT_EQ(facts.densityY, 96);
    EXPECT_EQ(facts.frameMarker, 0xC0);

    const QImage image = QImage::fromData(bytes, "JPG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    // A drawing, not a blank: some dark lines and lettering.
    EXPECT_GT(darkPixels(image, image.rect()), c.width * c.height / 100);
  }
}

// The records a player meets, as far as this test needs them.
struct Metafile {
  // Empty means that the whole file was read and every check passed; the other fields count only
  // then.
  QString error;
  int twipsWide = 0, twipsHigh = 0;
  std::set<int> functions;
  std::set<int> charsets;
};

Metafile failed(const char* why) {
  Metafile m;
  m.error = QString::fromLatin1(why);
  return m;
}

Metafile readMetafile(const QByteArray& b) {
  Metafile m;
  // Room for the 22-byte placeable header, the 18-byte metafile header and one smallest record of
  // 6 bytes, so the fixed-offset reads below stay in range.
  if (b.size() < 22 + 18 + 6) return failed("too short");
  if (le32(b, 0) != 0x9AC6CDD7u) return failed("no placeable key");
  quint32 checksum = 0;
  // XOR of the ten 16-bit words before the checksum, which is itself the word at offset 20.
  for (int i = 0; i < 20; i += 2) checksum ^= le16(b, i);
  if (checksum != le16(b, 20)) return failed("placeable checksum is wrong");
  const int inch = int(le16(b, 14));
  if (inch <= 0) return failed("no units per inch");
  // There are 1440 twips to an inch. Multiplying first keeps the precision: 20 units at 96 per
  // inch give 300 twips, while 1440 / inch could lose a fraction.
  m.twipsWide = (sle16(b, 10) - sle16(b, 6)) * 1440 / inch;
  m.twipsHigh = (sle16(b, 12) - sle16(b, 8)) * 1440 / inch;

  const qsizetype header = 22;
  if (le16(b, header) != 1 || le16(b, header + 2) != 9 || le16(b, header + 4) != 0x0300)
    return failed("bad metafile header");
  // The header gives the size in 16-bit words and leaves out the placeable header, so both are
  // allowed for.
  if (qsizetype(le32(b, header + 6)) * 2 != b.size() - header) return failed("header size disagrees with the file");
  const int objects = int(le16(b, header + 10));
  const quint32 largest = le32(b, header + 12);

  // Object slots in use, tracked as a player would fill them, so that select and delete records
  // can be checked against what exists at that point.
  std::set<int> live;
  quint32 seenLargest = 0;
  qsizetype at = header + 18;
  while (true) {
    if (at + 6 > b.size()) return failed("records run past the end");
    const quint32 size = le32(b, at);
    const int function = int(le16(b, at + 4));
    // Sizes are in words and include the record's own three-word head. A size of 0 would keep the
    // loop on the same record for ever; widening before doubling avoids 32-bit wraparound.
    if (size < 3 || at + qsizetype(size) * 2 > b.size()) return failed("record size out of range");
    seenLargest = std::max(seenLargest, size);
    m.functions.insert(function);
    // Pen, brush and font creation. A new object takes the lowest free slot: with 0, 1 and 2 in
    // use and 1 deleted, the next one becomes 1.
    if (function == 0x02FA || function == 0x02FC || function == 0x02FB) {
      int slot = 0;
      while (live.count(slot)) ++slot;
      if (slot >= objects) return failed("more objects than the header allows");
      live.insert(slot);
      // The font description starts after the 6-byte record head; its charset follows five 16-bit
      // fields and three single-byte flags, at offset 13.
      if (function == 0x02FB) m.charsets.insert(quint8(b[at + 6 + 13]));
    } else if (function == 0x012D || function == 0x01F0) {
      const int slot = int(le16(b, at + 6));
      if (!live.count(slot)) return failed("select or delete of an object never made");
      if (function == 0x01F0) live.erase(slot);
    }
    at += qsizetype(size) * 2;
    // Leaves only after the end record has been counted and stepped over, so the checks below can
    // compare the position with the file's length and include that record in the largest size.
    if (function == 0) break;
  }
  if (at != b.size()) return failed("bytes after the end record");
  if (seenLargest != largest) return failed("largest record size is wrong");
  if (!live.empty()) return failed("objects left undeleted");
  return m;
}

TEST(Metafiles, EveryControlHasAnIconAndASampleOfTheChaptersSize) {
  const char* kinds[] = {"textbox",  "label",      "commandbutton", "optionbutton", "checkbox",    "listbox",
                         "combobox", "hscrollbar", "vscrollbar",    "frame",        "drivelistbox", "dirlistbox",
                         "filelistbox", "image",   "picturebox",    "timer"};
  const struct {
    const char* suffix;
    int maxWide, maxHigh;
  } roles[] = {{"-icon.wmf", 309, 297}, {"-sample.wmf", 570, 600}};
  for (const char* kind : kinds) {
    for (const auto& role : roles) {
      const QString name = QString::fromLatin1(kind) + role.suffix;
      SCOPED_TRACE(name.toStdString());
      const QByteArray bytes = readSource("content/metafiles/" + name);
      EXPECT_GE(bytes.size(), 1800);
      EXPECT_LE(bytes.size(), 2800);
      const Metafile m = readMetafile(bytes);
      ASSERT_TRUE(m.error.isEmpty()) << m.error.toStdString();
      EXPECT_GT(m.twipsWide, 150);
      EXPECT_GT(m.twipsHigh, 150);
      EXPECT_LE(m.twipsWide, role.maxWide);
      EXPECT_LE(m.twipsHigh, role.maxHigh);
      EXPECT_TRUE(m.functions.count(0x020B) && m.functions.count(0x020C)) << "window origin and extent";
      // 204 is the Windows Russian charset. A picture that creates no font has an empty set and
      // passes.
      for (int charset : m.charsets) EXPECT_EQ(charset, 204);
    }
  }
}

TEST(DriveD, FramesOfAPageShareOneSizeThatFitsItsImageBox) {
  // Each page's image box in twips; the box takes the size of the picture it shows.
  const struct {
    const char* page;
    std::vector<const char*> files;
    int boxWidth, boxHeight;
  } pages[] = {
      {"Form30", {"f1.bmp", "f2.bmp"}, 6495, 2655},
      {"Form31", {"h1.bmp", "h2.bmp"}, 8535, 3975},
      {"Form32", {"a1.bmp", "a2.bmp"}, 7215, 1935},
      {"Form37", {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp"}, 4215, 3855},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.page);
    std::vector<QImage> frames;
    for (const char* file : page.files) {
      SCOPED_TRACE(file);
      const QByteArray bytes = readSource(QStringLiteral("content/drive-d/") + file);
      const QImage image = QImage::fromData(bytes, "BMP");
      ASSERT_FALSE(image.isNull());
      // The sizes come from the decoded image, so this checks the header and the padded length
      // against it, not against a fixed size.
      expectBmp24(bytes, image.width(), image.height());
      // At 96 dpi a pixel is 15 twips, so a box 6495 wide holds at most 433 pixels.
      EXPECT_LE(image.width() * 15, page.boxWidth);
      EXPECT_LE(image.height() * 15, page.boxHeight);
      frames.push_back(image.convertToFormat(QImage::Format_RGB888));
    }
    for (std::size_t i = 1; i < frames.size(); ++i) {
      EXPECT_EQ(frames[i].size(), frames[0].size());
      // Only neighbours are compared, so a sequence may come back to an earlier picture.
      EXPECT_NE(frames[i], frames[i - 1]) << "two pictures in a row are the same";
    }
  }
}

}  // namespace
