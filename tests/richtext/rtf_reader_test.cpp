/*
 * Feeds RTF, built in place or read from fixtures, to readRtf and checks the QTextDocument it
 * fills: text, character and paragraph formats, tables and pictures. Inline input is usually
 * kHeader, a fragment and a closing brace. Text checks go through text(), while format checks find
 * their place with blockStarting and formatOf. Picture tests turn metafile, PNG or DIB bytes into
 * a picture group, mostly through hex(), and collect the result with images(), which pairs an
 * image format with the resource it names. The lenience tests give cut, malformed or oversized
 * input, from which the reader must still return with what it could read.
 */
#include "runtime/richtext/cp1251.h"
#include "runtime/richtext/rtf_reader.h"
#include "wmf_builder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <functional>

using forms::richtext::readRtf;
using richtext_test::WmfBuilder;

namespace {

// Leaves the outer group open, so a fragment that should be well formed ends with its own closing
// brace. The final space only ends the \fs28 control word and is not text. \fs counts half points,
// so the text starts at 14 pt.
const QByteArray kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman CYR;}}"
    "{\\colortbl;\\red255\\green255\\blue255;}\\pard\\plain\\f0\\fs28 ";

QByteArray fixture(const char* name) {
  QFile file(QStringLiteral(TEXTBOOK_SOURCE_DIR "/tests/richtext/fixtures/") + QLatin1String(name));
  // EXPECT, because ASSERT returns without a value and cannot be used in a function that has a
  // result. If the file does not open, the failure is recorded and the caller goes on with empty
  // bytes.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

QString text(const QByteArray& rtf) {
  QTextDocument document;
  readRtf(rtf, document);
  return document.toPlainText();
}

// The block whose text starts with `start`.
QTextBlock blockStarting(const QTextDocument& document, const QString& start) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    if (b.text().startsWith(start)) return b;
  // No match gives an invalid block, whose text is empty and whose format holds no properties.
  return {};
}

// Takes the first match, and QTextDocument::find ignores case by default, so `word` must not occur
// earlier in the text in either case.
QTextCharFormat formatOf(const QTextDocument& document, const QString& word) {
  QTextCursor found = document.find(word);
  EXPECT_FALSE(found.isNull()) << word.toStdString();
  QTextCursor c(found.block());
  // charFormat() describes the character before the cursor. One past the start of the match is
  // therefore its first letter; the start itself could give the format of the preceding run.
  c.setPosition(found.selectionStart() + 1);
  return c.charFormat();
}

// Letters that look alike in different alphabets must keep their own code points: byte 0xBC has to
// come out as the Cyrillic ј, not the Latin j. Both spellings of a byte in RTF are tried, the \'bc
// escape and the raw byte.
TEST(RtfCodePage, LookAlikeLettersStayAsStored) {
  struct Case {
    unsigned char byte;
    char16_t shown;
  } cases[] = {
      {0xBC, u'ј'}, {0xBA, u'є'}, {0x9D, u'ќ'}, {0xBE, u'ѕ'}, {0xB4, u'ґ'}, {0xA2, u'ў'}, {0xBF, u'ї'},
      {0xB3, u'і'}, {0xA3, u'Ј'}, {0xAA, u'Є'}, {0x8D, u'Ќ'}, {0xBD, u'Ѕ'}, {0xA5, u'Ґ'}, {0xA1, u'Ў'},
      {0xAF, u'Ї'}, {0xC0, u'А'}, {0xFF, u'я'}, {0xB9, u'№'}, {0x96, u'–'},
  };
  for (const Case& c : cases) {
    // \' takes exactly two hex digits. The bytes in the table are all above 0x0F, so number()
    // gives two without padding.
    QByteArray escaped = kHeader + "\\'" + QByteArray::number(c.byte, 16) + "}";
    EXPECT_EQ(text(escaped), QString(QChar(c.shown))) << int(c.byte);
    QByteArray literal = kHeader + char(c.byte) + "}";
    EXPECT_EQ(text(literal), QString(QChar(c.shown))) << "literal " << int(c.byte);
  }
  // The same letter between ordinary Cyrillic ones, in case its neighbours influence how it is
  // read.
  EXPECT_EQ(text(kHeader + "\\'e6\\'bc\\'ed\\'e5}"), QString::fromUtf8("жјне"));
}

TEST(RtfCodePage, TableAgreesWithTheSystemDecoder) {
  // A second, independent source for the whole upper half of the table. Qt does not have a
  // converter of this name on all systems, hence the skip.
  QStringDecoder system("windows-1251");
  if (!system.isValid()) GTEST_SKIP() << "no windows-1251 decoder on this system";
  for (int b = 0x80; b <= 0xFF; ++b) {
    if (b == 0x98) continue;  // unassigned
    char byte = char(b);
    QString expected = system(QByteArrayView(&byte, 1));
    EXPECT_EQ(QString(forms::richtext::cp1251ToUnicode(uchar(b))), expected) << b;
  }
}

struct FixtureCase {
  const char* file;
  // Returns void so that ASSERT_* can be used inside. A failed ASSERT leaves only that check, and
  // the loop goes on to the next fixture.
  std::function<void(const QTextDocument&)> check;
};

TEST(RtfFixtures, EachFeatureReadsIntoTheDocument) {
  const FixtureCase cases[] = {
      {"destinations.rtf",
       [](const QTextDocument& d) {
         // Tables, style sheet, information, unknown optional groups and field codes are not text.
         EXPECT_EQ(d.toPlainText().trimmed(), QString::fromUtf8("Первый абзац. link"));
       }},
      {"unicode.rtf",
       [](const QTextDocument& d) {
         EXPECT_EQ(d.toPlainText().trimmed(), QString::fromUtf8("Пуск → Visual Basic →→→."));
       }},
      {"runs.rtf",
       [](const QTextDocument& d) {
         EXPECT_EQ(d.toPlainText().trimmed(), QString::fromUtf8("абв small bold under sans"));
         QTextCharFormat plain = formatOf(d, QString::fromUtf8("а"));
         EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{"Times New Roman"});
         EXPECT_EQ(plain.fontStyleHint(), QFont::Serif);
         EXPECT_DOUBLE_EQ(plain.fontPointSize(), 14);
         EXPECT_EQ(plain.fontWeight(), QFont::Normal);
         EXPECT_EQ(formatOf(d, QString::fromUtf8("б")).fontWeight(), QFont::Bold);
         EXPECT_EQ(formatOf(d, QString::fromUtf8("в")).fontWeight(), QFont::Normal);
         EXPECT_EQ(formatOf(d, "bold").fontWeight(), QFont::Bold);
         EXPECT_TRUE(formatOf(d, "small").fontItalic());
         EXPECT_DOUBLE_EQ(formatOf(d, "small").fontPointSize(), 8);
         EXPECT_TRUE(formatOf(d, "under").fontUnderline());
         EXPECT_FALSE(formatOf(d, "sans").fontUnderline());
         EXPECT_EQ(formatOf(d, "sans").fontFamilies().toStringList(), QStringList{"MS Sans Serif"});
       }},
      {"paragraphs.rtf",
       [](const QTextDocument& d) {
         QTextBlockFormat body = blockStarting(d, "Justified").blockFormat();
         // RTF measures in twips, 1440 to the inch. At 96 pixels to the inch that is 15 twips a
         // pixel, so 567 twips give 37.8 pixels.
         EXPECT_DOUBLE_EQ(body.textIndent(), 567 / 15.0);
         EXPECT_EQ(body.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
         // Asks for the property itself, because background() on an unshaded paragraph would still
         // return a default brush.
         EXPECT_FALSE(body.hasProperty(QTextFormat::BackgroundBrush));
         EXPECT_EQ(blockStarting(d, "Centred").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
         EXPECT_DOUBLE_EQ(blockStarting(d, "Centred").blockFormat().textIndent(), 0);
         EXPECT_EQ(blockStarting(d, "Right").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
         QTextBlockFormat indented = blockStarting(d, "Indented").blockFormat();
         EXPECT_DOUBLE_EQ(indented.leftMargin(), 48);
         EXPECT_DOUBLE_EQ(indented.rightMargin(), 24);
         EXPECT_DOUBLE_EQ(indented.textIndent(), -24);
         EXPECT_EQ(blockStarting(d, "Shaded").blockFormat().background().color(), QColor(Qt::white));
         QColor half = blockStarting(d, "Half").blockFormat().background().color();
         // One step of tolerance leaves room for rounding when a shading percentage is mixed into
         // a colour.
         EXPECT_NEAR(half.red(), 128, 1);
         EXPECT_NEAR(half.blue(), 192, 1);
         // A line break stays inside its block as U+2028. Read as a paragraph, it would end the
         // block and "break" would be missing from this text.
         EXPECT_EQ(blockStarting(d, "Line").text(), QString("Line") + QChar::LineSeparator + "break\ttab.");
       }},
      {"table.rtf",
       [](const QTextDocument& d) {
         QTextTable* table = nullptr;
         // Keeps the first child frame that is a table and passes over other frames.
         for (QTextFrame* f : d.rootFrame()->childFrames()) table = table ? table : qobject_cast<QTextTable*>(f);
         ASSERT_NE(table, nullptr);
         EXPECT_EQ(table->rows(), 2);
         EXPECT_EQ(table->columns(), 2);
         auto cellText = [&](int r, int c) {
           QTextTableCell cell = table->cellAt(r, c);
           QTextCursor cursor = cell.firstCursorPosition();
           cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
           // selectedText() marks the border between two blocks with U+2029, so "Б two|second
           // line" means one cell holding two paragraphs.
           return cursor.selectedText().replace(QChar::ParagraphSeparator, '|');
         };
         EXPECT_EQ(cellText(0, 0), QString::fromUtf8("А one"));
         EXPECT_EQ(cellText(0, 1), QString::fromUtf8("Б two|second line"));
         EXPECT_EQ(cellText(1, 0), "three");
         EXPECT_EQ(cellText(1, 1), "four");
         QList<QTextLength> widths = table->format().columnWidthConstraints();
         ASSERT_EQ(widths.size(), 2);
         // Column widths are in pixels at 15 twips each: 2108 twips are about 140.53 and 3000 are
         // 200.
         EXPECT_NEAR(widths[0].rawValue(), 2108 / 15.0, 0.01);
         EXPECT_NEAR(widths[1].rawValue(), 3000 / 15.0, 0.01);
         EXPECT_GT(table->format().border(), 0);
         QTextBlock after = blockStarting(d, "After");
         ASSERT_TRUE(after.isValid());
         EXPECT_EQ(QTextCursor(after).currentTable(), nullptr);
         EXPECT_EQ(QTextCursor(blockStarting(d, "Before")).currentTable(), nullptr);
         // The block right after "Before" must already lie in the table; an empty paragraph
         // between them would have no current table.
         EXPECT_EQ(QTextCursor(blockStarting(d, "Before").next()).currentTable(), table) << "no empty line before";
       }},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.file);
    QTextDocument document;
    readRtf(fixture(c.file), document);
    c.check(document);
  }
}

// Breaks the digits into lines as RTF writers do. The first break follows 64 digits and later ones
// follow 63 more, since the step of 65 includes the two inserted characters. A break can therefore
// fall between the two digits of one byte, and the reader has to join them.
QByteArray hex(const QByteArray& bytes) {
  QByteArray out = bytes.toHex();
  for (qsizetype at = 64; at < out.size(); at += 65) out.insert(at, "\r\n");
  return out;
}

struct ShownImage {
  QTextImageFormat format;
  QImage image;
};

std::vector<ShownImage> images(const QTextDocument& d) {
  std::vector<ShownImage> out;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      QTextImageFormat image = f.toImageFormat();
      // An image whose resource is absent or is not a QImage is still listed, with a null image.
      // The count thus tells what was placed, and isNull() whether it was decoded.
      out.push_back({image, d.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>()});
    }
  }
  return out;
}

TEST(RtfPictures, ShownInLineAtTheirGoalSize) {
  WmfBuilder wmf;
  // Metafile objects take the lowest free slot when created, so the pen is 0 and the brush 1, and
  // each select has to follow its own create.
  wmf.mapMode(8).windowExt(100, 100).pen(5, 0, Qt::black).select(0).brush(0, QColor(255, 0, 0)).select(1);
  wmf.rectangle(0, 0, 100, 100);
  QByteArray metafile = wmf.bytes();
  QByteArray placeable = wmf.bytes(QRect(0, 0, 100, 100), 1440);
  QImage pngImage(4, 2, QImage::Format_RGB32);
  pngImage.fill(QColor(0, 0, 255));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  pngImage.save(&buffer, "PNG");
  QByteArray dibBytes = richtext_test::dib(24, 2, {{qRgb(0, 200, 0), qRgb(0, 200, 0)}});

  struct Case {
    const char* name;
    QByteArray group;
    // Goal sizes are twips: 600 by 300 give 40 by 20 pixels, and scaling by 50 and 200 percent
    // turns that into 20 by 40. Without a goal, a metafile's \picw is in hundredths of a
    // millimetre, so 2540 is one inch or 96 pixels. In the first case both are present and the
    // goal decides. A PNG with neither shows at its own 4 by 2 pixels.
    QSizeF size;
    // The colour also tells which picture was chosen: the \shppict case offers a blue PNG and a
    // red metafile, and exactly one image, the blue one, may appear.
    QColor color;
  } cases[] = {
      {"metafile", "{\\pict\\wmetafile8\\picw2646\\pich1323\\picwgoal600\\pichgoal300 " + hex(metafile) + "}",
       {40, 20}, QColor(255, 0, 0)},
      {"metafile with its placeable header, scaled",
       "{\\pict\\wmetafile8\\picwgoal600\\pichgoal300\\picscalex50\\picscaley200 " + hex(placeable) + "}",
       {20, 40}, QColor(255, 0, 0)},
      {"metafile sized by picw", "{\\pict\\wmetafile8\\picw2540\\pich1270 " + hex(metafile) + "}", {96, 48},
       QColor(255, 0, 0)},
      {"png", "{\\*\\shppict{\\pict\\pngblip\\picw4\\pich2\\picwgoal900\\pichgoal450 " + hex(png) +
                  "}}{\\nonshppict{\\pict\\wmetafile8 " + hex(metafile) + "}}",
       {60, 30}, QColor(0, 0, 255)},
      {"png at its own size", "{\\pict\\pngblip " + hex(png) + "}", {4, 2}, QColor(0, 0, 255)},
      {"bitmap", "{\\pict\\dibitmap0\\picw2\\pich1\\picwgoal300\\pichgoal150 " + hex(dibBytes) + "}", {20, 10},
       QColor(0, 200, 0)},
      {"binary data", "{\\pict\\pngblip\\picwgoal60\\pichgoal30\\bin" + QByteArray::number(png.size()) + " " + png + "}",
       {4, 2}, QColor(0, 0, 255)},
  };
  for (const Case& c : cases) {
    QTextDocument document;
    readRtf(kHeader + "Before " + c.group + " after.\\par}", document);
    // Qt stands an inline image as one U+FFFC character. The newline at the end comes from \par,
    // which opens a further, empty paragraph.
    EXPECT_EQ(document.toPlainText(), QString("Before ") + QChar::ObjectReplacementCharacter + " after.\n") << c.name;
    std::vector<ShownImage> shown = images(document);
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_DOUBLE_EQ(shown[0].format.width(), c.size.width()) << c.name;
    EXPECT_DOUBLE_EQ(shown[0].format.height(), c.size.height()) << c.name;
    ASSERT_FALSE(shown[0].image.isNull()) << c.name;
    QImage& image = shown[0].image;
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), c.color) << c.name;
  }
}

TEST(RtfPictures, ManyLargePicturesStayWithinABoundOfMemory) {
  // Each picture is shown 500 pixels a side, so decoded at 1000 x 1000.
  WmfBuilder wmf;
  wmf.windowExt(10, 10).rectangle(0, 0, 10, 10);
  const QByteArray large = "{\\pict\\wmetafile8\\picwgoal7500\\pichgoal7500 " + hex(wmf.bytes()) + "}";
  QByteArray rtf = kHeader;
  for (int i = 0; i < 100; ++i) rtf += large;
  QTextDocument document;
  readRtf(rtf + "\\par}", document);
  std::vector<ShownImage> shown = images(document);
  // At a million pixels each, 100 pictures would need 100 million, while the bound below is 66 <<
  // 20, about 69.2 million. Some must therefore go undecoded or be left out, but at least half
  // must keep their place.
  EXPECT_GE(shown.size(), 50u);
  qint64 pixels = 0;
  // Widened before the multiplication, so that neither a product nor the sum is limited to int.
  for (const ShownImage& s : shown) pixels += qint64(s.image.width()) * s.image.height();
  EXPECT_LE(pixels, qint64(66) << 20);
}

// Undecodable data leaves neither a placeholder character nor stray digits, even where a goal size
// is given. The "b" after the group shows that reading resumes at the right brace.
TEST(RtfPictures, BrokenPictureDataShowsNothing) {
  const QByteArray groups[] = {
      "{\\pict\\wmetafile8\\picwgoal600\\pichgoal300 zz01qq}",
      "{\\pict\\jpegblip\\picwgoal600\\pichgoal300 ffd8ffe000104a46}",
      "{\\pict\\emfblip 0100000000}",
      "{\\pict\\dibitmap0 28000000ffffff7fffffff7f01001800}",
  };
  for (const QByteArray& group : groups) {
    QTextDocument document;
    readRtf(kHeader + "a" + group + "b\\par}", document);
    EXPECT_EQ(document.toPlainText(), "ab\n") << group.constData();
  }
}

TEST(RtfLenience, MalformedInputReadsWhatItCan) {
  struct Case {
    const char* name;
    QByteArray rtf;
    QString shown;
  } cases[] = {
      {"stray closing braces", kHeader + "one}}} two\\par}}}", "one two\n"},
      {"groups never closed", kHeader + "{\\b one {\\i two", "one two"},
      {"cut inside a control word", kHeader + "one\\pa", "one"},
      {"cut inside a hex escape", kHeader + "one\\'e", "onee"},
      {"cut after a backslash", kHeader + "one\\", "one"},
      {"bad hex escape", kHeader + "a\\'zzb\\par}", "azzb\n"},
      {"huge numbers", kHeader + "\\fs999999999999999999 \\fi-99999999999 \\u99999999999?x\\par}", "x\n"},
      {"unicode fallback longer than the text", kHeader + "\\uc9999\\u1078 ab}", QString::fromUtf8("ж")},
      {"binary longer than the input", kHeader + "a{\\pict\\bin999999999 xyz", "a"},
      {"no rtf at all", "plain text", "plain text"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.rtf), c.shown) << c.name;
}

TEST(RtfLenience, DeepNestingAndManyCellsStayBounded) {
  QTextDocument document;
  // Deep enough to exhaust the stack of a reader that recursed once per brace. Text inside and
  // after the nesting must both survive.
  readRtf(kHeader + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + " out\\par}", document);
  EXPECT_EQ(document.toPlainText(), "deep out\n");

  QByteArray wide = kHeader + "\\trowd";
  // The right edges rise from 100 to 50000 twips, since \cellx gives a cell's edge and not its
  // width.
  for (int i = 0; i < 500; ++i) wide += "\\cellx" + QByteArray::number(100 * (i + 1));
  wide += "\\pard\\intbl ";
  for (int i = 0; i < 500; ++i) wide += "c\\cell ";
  wide += "\\row\\pard end\\par}";
  readRtf(wide, document);
  QTextTable* table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().value(0));
  ASSERT_NE(table, nullptr);
  EXPECT_LE(table->columns(), 64);
  // The column limit may not cost text: the contents of all 500 cells must still be somewhere in
  // the document. "end" has no "c", so the count is exact.
  EXPECT_EQ(document.toPlainText().count('c'), 500);
  EXPECT_TRUE(document.toPlainText().endsWith("end\n"));
}

TEST(RtfLenience, EveryTruncationOfAFixtureReads) {
  QByteArray rtf = fixture("table.rtf") + fixture("paragraphs.rtf");
  QTextDocument document;
  // The main demand is that each read returns, so nothing is checked in the loop. Cuts fall after
  // 0, 3, 6 and so on bytes, and one document is reused throughout.
  for (qsizetype n = 0; n <= rtf.size(); n += 3) readRtf(rtf.left(n), document);
  // The full input is read whatever its length modulo three, and shows that the much-reused
  // document still fills correctly.
  readRtf(rtf, document);
  EXPECT_TRUE(document.toPlainText().contains("Before."));
}

}  // namespace
