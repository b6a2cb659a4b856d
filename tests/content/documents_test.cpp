// The chapter documents: the builder's markup and RTF output on small sources, and the three
// committed documents checked against their sources and against what the chapter pages need.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "runtime/richtext/cp1251.h"
#include "runtime/richtext/rtf_reader.h"
#include "tools/docbuild/rtf_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using docbuild::BuildError;
using docbuild::Style;

// Hands the bytes of source over undecoded, so a test can pass text that is not valid UTF-8.
// Parser and writer get the same name, x.txt, which the fault messages are searched for, and
// metafiles matters just to sources with a [picture] line.
QByteArray build(const std::string& source, const Style& style = {}, const QString& metafiles = QString()) {
  return docbuild::writeRtf(docbuild::parseMarkup(QByteArrayView(source.data(), qsizetype(source.size())), "x.txt"),
                            style, metafiles, "x.txt");
}

// Stored (look-alike) text as the document's code page bytes.
QByteArray cp1251(const QString& text) {
  // One byte is written per UTF-16 unit, so the expected texts must already use the stored
  // look-alikes: ј becomes 0xbc, the byte the builder writes for ә.
  QByteArray bytes;
  for (QChar c : text) bytes += char(forms::richtext::unicodeToCp1251(c));
  return bytes;
}

// What a reader sees of one paragraph: its code page bytes, and whether every letter is bold.
struct Seen {
  QByteArray text;
  // Starts true and is cleared by the first visible character that is not bold, so a blank
  // paragraph keeps it true. boldParagraphs therefore checks for visible text as well.
  bool allBold = true;
  int size = 0;  // half points at its first visible character
};

struct Reading {
  std::vector<Seen> paragraphs;  // \par and \cell both end one
  // Values of \fs wherever one is read outside a skipped group, even with no text after it: the
  // closing \pard\fs16\par alone adds 16.
  std::set<int> sizes;
  std::set<int> unicode;
};

// A deliberately small RTF reading, independent of the builder: control words, escapes and
// groups; the font table, colour table, pictures and \* destinations are skipped whole.
Reading read(QByteArrayView rtf) {
  Reading r;
  Seen current;
  // Bold and size belong to the whole reading, not to a group or paragraph. A closing brace, \pard
  // or \par leaves them alone; they last until the next \b or \fs.
  bool bold = false;
  int size = 0;
  int depth = 0;
  // Depth of the group being skipped, 0 when none is. The depth is raised before it is stored
  // here, so a real group never has the value 0.
  int skipFrom = 0;
  auto put = [&](char c) {
    if (skipFrom) return;
    current.text += c;
    // A space is kept in the text but decides neither boldness nor size, so a plain blank next to
    // a bold word does not stop the paragraph from being a heading.
    if (c == ' ') return;
    if (!bold) current.allBold = false;
    if (!current.size) current.size = size;
  };
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      const QByteArrayView rest = rtf.sliced(i + 1);
      // The mark is set by the outermost skipped group and not moved by those inside it. With
      // {\fonttbl at depth 2, the nested {\*\fname at depth 4 leaves it at 2, and skipping ends at
      // the font table's own brace.
      if (!skipFrom && (rest.startsWith("\\fonttbl") || rest.startsWith("\\colortbl") ||
                        rest.startsWith("\\pict") || rest.startsWith("\\*"))) {
        skipFrom = depth;
      }
    } else if (c == '}') {
      // Compared before the depth goes down, because the mark holds the depth inside the group
      // that is closing.
      if (depth == skipFrom) skipFrom = 0;
      --depth;
    } else if (c == '\r' || c == '\n') {
    } else if (c != '\\') {
      put(c);
    } else if (i + 1 < rtf.size() && rtf[i + 1] == '\'') {
      // Two hex digits must follow the quote: \'cf gives the byte 0xcf. Moving on by 3, plus the
      // loop's own step, passes all four characters.
      put(char(rtf.sliced(i + 2, 2).toByteArray().toInt(nullptr, 16)));
      i += 3;
    } else if (i + 1 < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
      // Takes the escaped \\, \{ and \} as plain characters. Consuming the brace here also keeps
      // it from changing the depth, inside skipped groups too.
      put(rtf[++i]);
    } else {
      qsizetype j = i + 1;
      while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const QByteArrayView word = rtf.sliced(i + 1, j - i - 1);
      const qsizetype digits = j;
      if (j < rtf.size() && rtf[j] == '-') ++j;
      while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
      const bool hasValue = j > digits;
      const int value = hasValue ? rtf.sliced(digits, j - digits).toByteArray().toInt() : 0;
      // One space after a control word is its delimiter and not text. In "\b0  \lang1049" the
      // first space goes with \b0 and the second is a blank the reader sees.
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      // The loop's own step then lands on j, the first character after the control word. This
      // comes before the skip test so that words in a skipped group are passed over whole, without
      // their \b or \fs taking effect.
      i = j - 1;
      if (skipFrom) continue;
      if (word == "par" || word == "cell") {
        // Text after the last \par or \cell is never stored. \row ends no paragraph here, since
        // the last cell has already done so.
        r.paragraphs.push_back(current);
        current = Seen();
      } else if (word == "b") {
        // \b alone or with a value other than 0 turns bold on, and \b0 turns it off.
        bold = !hasValue || value != 0;
      } else if (word == "fs") {
        size = value;
        r.sizes.insert(value);
      } else if (word == "tab") {
        put('\t');
      } else if (word == "u") {
        r.unicode.insert(value);
        put('?');
        ++i;  // the one fallback character of \uc1
      }
    }
  }
  return r;
}

// Code page bytes back to text, for messages a person can read.
std::string readable(const QByteArray& bytes) {
  QString text;
  // The cast matters where char is signed: a byte such as 0xbc would otherwise arrive as a
  // negative number.
  for (char c : bytes) text += forms::richtext::cp1251ToUnicode(static_cast<unsigned char>(c));
  return text.toStdString();
}

std::string lines(const std::vector<QByteArray>& paragraphs) {
  std::string out;
  for (const QByteArray& p : paragraphs) out += "  \"" + readable(p) + "\"\n";
  return out;
}

// Headings are recognised by looks alone: all visible text bold. A table cell counts as a
// paragraph, so a cell that is bold throughout is returned as well. The entries added to sizes run
// parallel to the returned texts.
std::vector<QByteArray> boldParagraphs(const Reading& r, std::vector<int>* sizes = nullptr) {
  std::vector<QByteArray> out;
  for (const Seen& p : r.paragraphs) {
    if (p.allBold && !p.text.trimmed().isEmpty()) {
      out.push_back(p.text);
      if (sizes) sizes->push_back(p.size);
    }
  }
  return out;
}

// The smallest metafile a reader accepts: its header and the end record, optionally behind a
// placeable header that gives a 100 x 50 unit box at 1440 units per inch.
QByteArray tinyMetafile(bool placeable) {
  QByteArray bytes;
  auto word = [&](quint16 w) {
    char b[2];
    // Metafile words are little-endian whatever the machine running the test.
    qToLittleEndian(w, b);
    bytes.append(b, 2);
  };
  if (placeable) {
    const quint16 head[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 1440, 0, 0};
    quint16 sum = 0;
    // The checksum of a placeable header is the XOR of its ten preceding words. It follows them as
    // the eleventh, which makes the header 22 bytes long.
    for (quint16 w : head) sum ^= w;
    for (quint16 w : head) word(w);
    word(sum);
  }
  // The header is 9 words and the end record 3, which gives the 12 stated in the header. The
  // placeable header is not part of that count, so these words are the same with and without it.
  for (quint16 w : {1, 9, 0x0300, 12, 0, 0, 3, 0, 0}) word(w);  // 12 words in all
  for (quint16 w : {3, 0, 0}) word(w);
  return bytes;
}

TEST(DocumentMarkup, WritesParagraphsRunsAndTables) {
  const Style shaded{.shading = true};
  const Style justified{.shading = true, .justified = true};
  struct Case {
    const char* what;
    std::string source;
    Style style;
    std::vector<QByteArray> written;
  };
  // The pieces are looked for one by one, so their order in the output is not checked. Sizes are
  // given in points and written in half points: 8.5 becomes \fs17. Three table columns share a
  // width of 9360 twips, so their right edges are at 3120, 6240 and 9360. A size or language that
  // has not changed is not written again, as the second paragraph of the first case shows.
  const std::vector<Case> cases = {
      {"lines join into one indented paragraph", "first line\nsecond  line\n\nnext", {},
       {"\\pard\\fi567\\fs28\\lang1033 first line second  line\\par", "\\pard\\fi567 next\\par"}},
      {"shading and justification", "text", justified, {"\\pard\\qj\\fi567\\cbpat1\\fs28"}},
      {"a heading is bold with no indent", "@size heading 16\n# Пішін", shaded,
       {"\\pard\\cbpat1\\fs32\\lang1087\\b\\'cf\\'b3\\'f8\\'b3\\'ed\\par"}},
      {"a title is bold and centred", "@size title 20\n## Title", {}, {"\\pard\\qc\\fs40\\lang1033\\b Title\\par"}},
      {"code keeps its blanks and reads no markup", "@size code 8.5\n>     x = **y**", {},
       {"\\pard\\fs17\\lang1033     x = **y**\\par"}},
      {"bold and Russian runs, the arrow", "a **b** {ru:Пуск} → c", {},
       {"\\lang1033 a \\b b\\b0  \\lang1049\\'cf\\'f3\\'f1\\'ea \\u8594? \\lang1033 c\\par"}},
      {"a word takes its first letter's language", "Тіmеr Bаsіс", {},
       {"\\lang1087\\'d2\\'b3m\\'e5r \\lang1033 B\\'e0s\\'b3\\'f1\\par"}},
      {"signs before the first word go with it", "1-сурет", {}, {"\\lang1087 1-\\'f1"}},
      {"RTF's own characters are escaped", "a \\ {b} c", {}, {"a \\\\ \\{b\\} c\\par"}},
      {"a table row with trimmed cells", "@size table 11\n|  one |two  | **3** |", shaded,
       {"\\trowd\\trgaph108\\clbrdrt", "\\cellx3120", "\\cellx6240", "\\cellx9360\\pard\\intbl\\cbpat1\\fs22",
        " one\\cell two\\cell\\b 3\\cell\\row"}},
      {"the small size closes the document", "@size small 8\ntext", {}, {"\\pard\\fs16\\par\n}"}},
      {"comments are skipped, even inside a paragraph", "% note\none\n% note\ntwo", {}, {" one two\\par"}},
  };
  for (const Case& c : cases) {
    const QByteArray rtf = build(c.source, c.style);
    for (const QByteArray& piece : c.written) {
      EXPECT_TRUE(rtf.contains(piece)) << c.what << "\nwanted: " << piece.toStdString() << "\nin: " << rtf.toStdString();
    }
  }
}

TEST(DocumentMarkup, MapsEveryKazakhLetterToItsLookAlikeByte) {
  // Each pair is the small letter and then its capital; і stands alone.
  const QByteArray rtf = build("әӘ ғҒ қҚ ңҢ өӨ ұҰ үҮ і");
  EXPECT_TRUE(rtf.contains("\\'bc\\'a3 \\'ba\\'aa \\'9d\\'8d \\'be\\'bd \\'b4\\'a5 \\'a2\\'a1 \\'bf\\'af \\'b3\\par"))
      << rtf.toStdString();
}

TEST(DocumentMarkup, ReportsFaultsWithTheirLine) {
  // The folder holds plain.wmf and no absent.wmf, so a file that is missing and one that is no
  // metafile can be told apart by their messages.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile notMetafile(dir.filePath("plain.wmf"));
  ASSERT_TRUE(notMetafile.open(QIODevice::WriteOnly));
  notMetafile.write("just some text, long enough to be read");
  // Closing flushes the buffer; the builder opens the file by its path and could otherwise find it
  // empty.
  notMetafile.close();

  struct Case {
    std::string source;
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      {"one\ntwo **three", {"x.txt:1:", "\"**\""}},
      {"{ru:Пуск", {"x.txt:1:", "{ru:"}},
      {"{ru:a {ru:b}}", {"x.txt:1:", "inside"}},
      {"text\n\n@size body 12", {"x.txt:3:", "top"}},
      {"@size huge 12", {"x.txt:1:", "huge"}},
      {"@size body 12.3", {"x.txt:1:", "@size"}},
      {"| a | b", {"x.txt:1:", "|"}},
      {"#Heading", {"x.txt:1:", "heading"}},
      {"[picture icon 10]", {"x.txt:1:", "[picture"}},
      {"\n[picture absent 10x10]", {"x.txt:2:", "absent.wmf", "missing"}},
      {"[picture plain 10x10]", {"x.txt:1:", "plain.wmf", "not a Windows metafile"}},
      {"a\n\nschwa ə is no Kazakh letter", {"x.txt:3:", "U+0259"}},
      {"bad \xff byte", {"x.txt", "UTF-8"}},
  };
  for (const Case& c : cases) {
    try {
      build(c.source, {}, dir.path());
      // Reached when build returns normally. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "no error for: " << c.source;
    } catch (const BuildError& e) {
      const std::string message = e.what();
      for (const std::string& part : c.said) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
  }
}

TEST(DocumentMarkup, EmbedsTheMetafileWithoutItsPlaceableHeader) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    bool placeable;
    QByteArray sizes;  // natural size in 0.01 mm: from the placeable box, else from the display size
  };
  // The box of 100 x 50 units at 1440 per inch is 100 / 1440 * 2540 = 176 by 88 hundredths of a
  // millimetre. Without a box, the display size of 206 x 198 twips is converted the same way and
  // gives 363 by 349.
  for (const Case& c : {Case{"boxed", true, "\\picw176\\pich88"}, Case{"bare", false, "\\picw363\\pich349"}}) {
    QFile file(dir.filePath(QString(c.name) + ".wmf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tinyMetafile(c.placeable));
    file.close();

    const QByteArray rtf = build(std::string("[picture ") + c.name + " 206x198]", {}, dir.path());
    // Both cases expect the records of the bare metafile, so the boxed one passes only if its 22
    // leading bytes were dropped.
    const QByteArray records = tinyMetafile(false).toHex();
    EXPECT_TRUE(rtf.contains("{\\pict\\wmetafile8" + c.sizes + "\\picwgoal206\\pichgoal198\n" + records + "}\\par"))
        << c.name << ": " << rtf.toStdString();
  }
}

// What the chapter pages need of each committed document.
struct Expected {
  const char* name;
  // Compared as part of the document's beginning, so the whole table has to be given, with its
  // closing brace.
  QByteArray fontTable;
  bool shaded;
  bool justified;
  // The exact set in half points: a size too many fails as much as one too few.
  std::set<int> sizes;
  int arrows;
  int rows;
  int pictures;
  std::vector<std::pair<const char*, int>> headings;  // stored text, half points
};

const QByteArray kTimes = "{\\f0\\froman\\fcharset204{\\*\\fname Times New Roman;}Times New Roman CYR;}";

const std::vector<Expected>& documents() {
  // Headings are compared exactly and in document order. The double blanks, the look-alike letters
  // and the mixture of Latin and Cyrillic within a word are therefore all significant.
  static const std::vector<Expected> all = {
      {"chapter1", "{\\fonttbl" + kTimes + "}", true, false, {28, 16}, 5, 8, 0,
        {
         {"1. Visual Basic баєдарламау жїйесініѕ ортасы", 28},
         {"Visual Basic терезесініѕ бас мјзірі", 28},
         {"Инструменттер панелі", 28},
         {"Visual Basic-тіѕ  жоба терезесі", 28},
         {"Ќасиеттер терезесі", 28},
         {"Пішін макетініѕ терезесі", 28},
         {"Ќасиеттер, јдістер жјне оќиєалар", 28},
         {"Пішін", 28},
         {"Пішіндер конструкторы", 28},
         {"Пішінніѕ ќасиеттері", 28},
         {"Јдіс     Сипаттамасы", 28},
        }},
      {"chapter2", "{\\fonttbl" + kTimes + "{\\f1\\fnil\\fcharset204 MS Sans Serif;}{\\f2\\fswiss\\fcharset204 Calibri;}}",
       true, true, {28, 24, 22, 17, 16}, 0, 40, 33,
        {
         {"2. Басќару элементтері жјне оныѕ ќасиеттері", 28},
         {"TextBox (Енгізу ґрісі)", 28},
         {"Label (Жазу)", 28},
         {"CommandButton (Батырма)", 28},
         {"OptionButton (Ауыстырып ќосќыш)", 28},
         {"CheckBox  (Жалауша)", 28},
         {"ListBox (Тізім)", 28},
         {"ComboBox (Аралас ґріс)", 28},
         {"HscrolIBar жјне VScrollBar (Айналдыру жолаќтары)", 28},
         {"Frame  (Жаќтау)", 28},
         {"DriveListBox (Дискілер тізімі)", 28},
         {"DirListBox  (Каталогтар тізімі)", 28},
         {"FileListBox  (Файлдар тізімі)", 28},
         {"Image  (Сурет)", 28},
         {"PictureBox  (Графикалыќ ґріс)", 28},
         {"Тіmеr  (Таймер)", 28},
        }},
      {"method", "{\\fonttbl" + kTimes + "}", false, false, {40, 28}, 2, 0, 0,
        {
         {"Visual Bаsіс  баєдарламасында электрондыќ оќулыќ жасау", 40},
         {"Visual  Basic    баєдарламасында есептер шыєару жолы", 28},
        }},
  };
  return all;
}

QString documentPath(const char* name, const char* suffix) {
  return QStringLiteral(TEXTBOOK_SOURCE_DIR "/content/documents/") + name + suffix;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened and an empty one give the same empty result, which SetUp takes as
  // a document not yet built.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CommittedDocument : public testing::TestWithParam<Expected> {
 protected:
  // Without a source the test is skipped. With a source but no RTF, a trial build decides: a
  // missing metafile skips the test, any other fault is thrown on, and a build that succeeds means
  // the RTF was not committed, which fails. After a skip or a fatal failure here, the test body
  // does not run.
  void SetUp() override {
    if (!QFile::exists(documentPath(GetParam().name, ".txt"))) GTEST_SKIP() << "no source yet";
    rtf = readAll(documentPath(GetParam().name, ".rtf"));
    if (rtf.isEmpty()) {
      // A source can land before the pictures it shows; it cannot be built until they exist.
      try {
        rebuild();
      } catch (const BuildError& e) {
        // This relies on the wording of the builder's message; if that changes, the skip turns
        // into a failure.
        if (std::string(e.what()).find("metafile missing") != std::string::npos) GTEST_SKIP() << e.what();
        throw;
      }
      FAIL() << GetParam().name << ".rtf is missing: run build_documents";
    }
  }

  static QByteArray rebuild() {
    return docbuild::buildDocument(GetParam().name, readAll(documentPath(GetParam().name, ".txt")),
                                   QStringLiteral(TEXTBOOK_SOURCE_DIR "/content/metafiles"));
  }

  QByteArray rtf;
};

TEST_P(CommittedDocument, IsWhatItsSourceBuilds) {
  // Compared inside EXPECT_TRUE so that a difference prints the message and not two whole
  // documents.
  EXPECT_TRUE(rebuild() == rtf) << GetParam().name << ".rtf is stale: run build_documents";
}

TEST_P(CommittedDocument, HasTheStoredEncodingAndFonts) {
  const Expected& e = GetParam();
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049" + e.fontTable));
  EXPECT_EQ(rtf.contains("{\\colortbl ;\\red255\\green255\\blue255;}"), e.shaded);
  EXPECT_EQ(rtf.contains("\\cbpat1"), e.shaded);
  EXPECT_TRUE(rtf.contains("\\uc1"));
  EXPECT_TRUE(rtf.contains("\\fi567"));
  for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "a raw byte outside ASCII";

  const Reading r = read(rtf);
  EXPECT_EQ(r.sizes, e.sizes);
  for (int u : r.unicode) EXPECT_EQ(u, 8594) << "only the arrow is written as a Unicode escape";
  QByteArray all;
  for (const Seen& p : r.paragraphs) all += p.text;
  // These bytes are ж, ј, н and е in the code page. read has already decoded the escapes, so the
  // search sees bytes and not \'hh.
  EXPECT_TRUE(all.contains("\xe6\xbc\xed\xe5")) << "\"жјне\" is not stored with ј";
  // The look-alikes stored for ә, ғ, қ, ң, ө, ұ, ү and і, in this order.
  for (const char* letter : {"ј", "є", "ќ", "ѕ", "ґ", "ў", "ї", "і"}) {
    EXPECT_TRUE(all.contains(cp1251(QString::fromUtf8(letter)))) << "never uses " << letter;
  }
}

TEST_P(CommittedDocument, HasItsHeadingsArrowsRowsAndPictures) {
  const Expected& e = GetParam();
  std::vector<QByteArray> wanted;
  std::vector<int> wantedSizes;
  for (const auto& [text, size] : e.headings) {
    wanted.push_back(cp1251(QString::fromUtf8(text)));
    wantedSizes.push_back(size);
  }
  std::vector<int> sizes;
  const std::vector<QByteArray> headings = boldParagraphs(read(rtf), &sizes);
  EXPECT_TRUE(headings == wanted) << "bold paragraphs:\n" << lines(headings) << "wanted:\n" << lines(wanted);
  EXPECT_EQ(sizes, wantedSizes);
  EXPECT_EQ(rtf.count("\\u8594?"), e.arrows);
  // The backslash keeps \trowd, which opens a row, out of the count.
  EXPECT_EQ(rtf.count("\\row"), e.rows);
  EXPECT_EQ(rtf.count("{\\pict"), e.pictures);
  EXPECT_EQ(rtf.contains("\\qj\\fi567"), e.justified);
}

// A picture shown at a size of other proportions than its own is stretched or squashed, and the
// texts drawn in it lose their ends; every picture keeps to the sizes the chapter shows them at.
TEST_P(CommittedDocument, ShowsEveryPictureInItsOwnProportions) {
  static const QRegularExpression pict(
      QStringLiteral(R"(\\pict\\wmetafile8\\picw(\d+)\\pich(\d+)\\picwgoal(\d+)\\pichgoal(\d+))"));
  int seen = 0;
  for (const QRegularExpressionMatch& m : pict.globalMatch(QString::fromLatin1(rtf))) {
    ++seen;
    // For example \picw363\pich349 shown at 206 x 198 gives 1.0401 against 1.0404, well within the
    // tolerance. A metafile without a box takes its natural size from the display size, so it
    // passes by construction; the check bites on placeable ones.
    const double natural = m.captured(1).toDouble() / m.captured(2).toDouble();
    const int width = m.captured(3).toInt();
    const int height = m.captured(4).toInt();
    SCOPED_TRACE(m.captured(0).toStdString());
    // The limits are in twips, 1440 to the inch.
    EXPECT_GE(width, 206);
    EXPECT_LE(width, 570);
    EXPECT_GE(height, 198);
    EXPECT_LE(height, 600);
    // The natural size is in 0.01 mm, rounded: a hundredth is the most rounding can move it.
    EXPECT_NEAR(double(width) / height / natural, 1.0, 0.01);
  }
  // A picture whose control words come in another form or order is not matched above, so the count
  // also shows that none went unchecked.
  EXPECT_EQ(seen, GetParam().pictures);
}

// What the reader of the chapter pages makes of the committed document: the same headings as
// bold paragraphs in order, the arrows as arrows, real table rows and the pictures in line.
TEST_P(CommittedDocument, LoadsInTheViewWithItsHeadingsArrowsRowsAndPictures) {
  const Expected& e = GetParam();
  QTextDocument document;
  forms::richtext::readRtf(rtf, document);

  QStringList bold;
  int pictures = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // A picture stands in the text as an object replacement character. Taking it out first keeps a
    // block of pictures or blanks alone from passing as a heading.
    bool allBold = !block.text().remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Pictures are sorted out before the weight is looked at, since the character standing for
      // one is not blank and would make a bold heading with a picture count as plain.
      if (fragment.charFormat().isImageFormat()) ++pictures;
      else if (!fragment.text().trimmed().isEmpty() && fragment.charFormat().fontWeight() < QFont::Bold) allBold = false;
    }
    if (allBold) bold << block.text();
  }
  QStringList wanted;
  for (const auto& heading : e.headings) wanted << QString::fromUtf8(heading.first);
  // Joined into one string, a missing or extra heading shows up in a single readable message. The
  // view keeps the look-alike letters, so the stored texts serve here unchanged.
  EXPECT_EQ(bold.join(u'\n').toStdString(), wanted.join(u'\n').toStdString());
  EXPECT_EQ(pictures, e.pictures);
  // 0x2192 is 8594, the value in the RTF escape.
  EXPECT_EQ(document.toPlainText().count(QChar(0x2192)), e.arrows);
  EXPECT_TRUE(document.toPlainText().contains(QString::fromUtf8("жјне")));

  int rows = 0;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    // Summing the rows makes the result independent of how the reader groups neighbouring rows
    // into tables.
    if (auto* table = qobject_cast<QTextTable*>(frame)) rows += table->rows();
  }
  EXPECT_EQ(rows, e.rows);
}

// GoogleTest finds this by argument type and prints the document's name as the parameter, not the
// bytes of the struct.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Documents, CommittedDocument, testing::ValuesIn(documents()),
                         [](const testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

}  // namespace
