// The page-description reader: values as stored, every malformed input reported, never a crash.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <map>
#include <set>

#include "fixture.h"
#include "runtime/description/description.h"
#include "runtime/page/kinds.h"

namespace {

// The reader as a page calls it: against the declared kinds.
forms::Description parseDescription(QStringView text, const QString& fileName) {
  // The qualified name reaches the library's function, which takes the rules as a third argument;
  // this wrapper only fills them in.
  return forms::parseDescription(text, fileName, forms::kindRules());
}

QString sample() {
  QFile file(testkit::fixtureDir() + QStringLiteral("Sample.page"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

// One text mixes what the reader must accept: a byte order mark, CRLF and LF line ends, blank
// lines, comments at both indents, and names in Cyrillic. The checks below then follow it from top
// to bottom.
TEST(Description, ReadsEveryKindOfValueAsStored) {
  const auto d = parseDescription(
      u"\xFEFF# leading comment\r\n"
      u"Page Form6\r\n"
      u"  Caption = \" << кері \\\"x\\\" \\\\ \"\r\n"
      u"  BackColor = &H00FFFF80&\r\n"
      u"  AutoRedraw = True\r\n"
      u"  Events = Load\r\n"
      u"\n"
      u"Label Label1\n"
      u"    # an indented comment\n"
      u"  Left = -120\n"
      u"  Font = \"Times New Roman\" 11.25 bold italic charset 204\n"
      u"Menu пр\n"
      u"  Caption = \"Правка\"\n"
      u"Menu коширу\n"
      u"  Parent = пр\n"
      u"  Events = Click\n"
      u"ComboBox Combo1\n"
      u"  List = \"a\"\n"
      u"  List = \"\"\n"
      u"Image Image1\n"
      u"  Picture = pictures/title.bmp\n",
      QStringLiteral("Form6.page"));
  EXPECT_EQ(d.page.name, QStringLiteral("Form6"));
  EXPECT_EQ(d.page.text(QStringLiteral("Caption")), QStringLiteral(" << кері \"x\" \\ "));
  // Kept as the number written, with blue in the high byte: &H00FFFF80& is blue FF, green FF, red
  // 80.
  EXPECT_EQ(d.page.colour(QStringLiteral("BackColor"), 0), 0x00FFFF80u);
  EXPECT_TRUE(d.page.truth(QStringLiteral("AutoRedraw"), false));
  EXPECT_EQ(d.page.events, QStringList{QStringLiteral("Load")});
  ASSERT_EQ(d.controls.size(), 5u);
  const auto& label = d.controls[0];
  EXPECT_EQ(label.whole(QStringLiteral("Left"), 0), -120);
  EXPECT_EQ(label.whole(QStringLiteral("Top"), 7), 7);  // not stored: the fallback
  ASSERT_TRUE(label.font());
  EXPECT_EQ(label.font()->face, QStringLiteral("Times New Roman"));
  EXPECT_DOUBLE_EQ(label.font()->size, 11.25);
  EXPECT_TRUE(label.font()->bold && label.font()->italic && !label.font()->underline);
  EXPECT_EQ(label.font()->charset, 204);
  EXPECT_EQ(d.controls[2].name, QStringLiteral("коширу"));
  EXPECT_EQ(d.controls[2].text(QStringLiteral("Parent")), QStringLiteral("пр"));
  // List is the property that may repeat: each line adds an entry in order, and "" adds an empty
  // one instead of being dropped.
  EXPECT_EQ(d.controls[3].list, (QStringList{QStringLiteral("a"), QString()}));
  EXPECT_EQ(d.controls[4].text(QStringLiteral("Picture")), QStringLiteral("pictures/title.bmp"));
  EXPECT_EQ(d.controls[4].line, 20);
}

TEST(Description, ReportsFileLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    // The start of the expected message; the real one may go on, for instance to list what is
    // allowed. The line is where the problem shows: a repeated name or property is reported at its
    // second appearance, not its first.
    const char* error;
  } cases[] = {
      {"", "F.page:1: expected \"Page <Name>\""},
      {"# only a comment\n", "F.page:2: expected \"Page <Name>\""},  // at the end of the file
      {"Label Label1\n", "F.page:1: expected \"Page <Name>\" as the first block"},
      {"  Caption = \"x\"\n", "F.page:1: expected \"Page <Name>\" before any property"},
      {"Page\n", "F.page:1: expected a block header \"Kind Name\""},
      {"Page F\nWidget W1\n", "F.page:2: expected a kind of control, not \"Widget\""},
      {"Page F\nLabel Label 1\n", "F.page:2: expected a block header \"Kind Name\""},
      {"Page F\nPage G\n", "F.page:2: expected a control: a file holds one Page block"},
      {"Page F\nLabel L\nLabel L\n", "F.page:3: expected a new control name, \"L\" is taken"},
      {"Page F\n  Caption\n", "F.page:2: expected \"Name = value\""},
      {"Page F\n  = 5\n", "F.page:2: expected \"Name = value\""},
      {"Page F\n  Interval = 5\n", "F.page:2: expected a property of Page, not \"Interval\""},
      {"Page F\nLabel L\n  Left = 12a\n", "F.page:3: expected a whole number"},
      {"Page F\nLabel L\n  Left = -\n", "F.page:3: expected a whole number"},
      {"Page F\nLabel L\n  Left = 99999999999\n", "F.page:3: expected a whole number that fits 32 bits"},
      {"Page F\nLabel L\n  Left = 1\n  Left = 2\n", "F.page:4: expected each property once, \"Left\" is given again"},
      {"Page F\n  Caption = \"open\n", "F.page:2: expected a closing double quote"},
      {"Page F\n  Caption = \"a\" b\n", "F.page:2: expected nothing after the closing quote"},
      {"Page F\n  Caption = \"a\\n\"\n", "F.page:2: expected \\\" or \\\\ after a backslash"},
      {"Page F\n  BackColor = &H00FFFF80\n", "F.page:2: expected a colour written &H00BBGGRR&"},
      {"Page F\n  BackColor = &H00FFGF80&\n", "F.page:2: expected a colour written &H00BBGGRR&"},
      {"Page F\n  BackColor = &H+0FFFF80&\n", "F.page:2: expected a colour written &H00BBGGRR&"},
      {"Page F\n  AutoRedraw = yes\n", "F.page:2: expected True or False"},
      {"Page F\n  Font = \"Arial\"\n", "F.page:2: expected a font"},
      {"Page F\n  Font = \"Arial\" big\n", "F.page:2: expected a font"},
      {"Page F\n  Font = \"Arial\" 10 heavy\n", "F.page:2: expected a font"},
      {"Page F\n  Font = \"Arial\" 10 charset\n", "F.page:2: expected a font"},
      {"Page F\n  Picture = \"x.bmp\"\n", "F.page:2: expected a path below content/, unquoted"},
      {"Page F\n  Picture = ../secret.bmp\n", "F.page:2: expected a path below content/, unquoted"},
      {"Page F\n  Events = Click\n", "F.page:2: expected the event name Load"},
      {"Page F\nLabel L\n  Events = Click\n", "F.page:3: expected no events on a Label"},
      {"Page F\nCommandButton C\n  Events = Click, Click\n", "F.page:3: expected the event name Click"},
      {"Page F\nCommandButton C\n  Events = Click\n  Events = Click\n", "F.page:4: expected each property once"},
      {"Page F\nMenu M\n  Parent = N\n", "F.page:3: expected the name of a menu stored before this one"},
      {"Page F\nMenu M\n  Parent = M\n", "F.page:3: expected another menu as the parent"},
      {"Page F\nCheckBox C\n  Value = True\n", "F.page:3: expected a whole number"},
      {"Page F\nOptionButton O\n  Value = 1\n", "F.page:3: expected True or False"},
      // Nothing in this program would apply these, so no description may store them.
      {"Page F\nComboBox C\n  Style = 2\n", "F.page:3: expected a property of ComboBox, not \"Style\""},
      {"Page F\nPictureBox P\n  AutoSize = True\n", "F.page:3: expected a property of PictureBox, not \"AutoSize\""},
      {"Page F\nRichTextBox R\n  ScrollBars = 2\n", "F.page:3: expected a property of RichTextBox, not \"ScrollBars\""},
  };
  for (const Case& c : cases) {
    try {
      parseDescription(QString::fromUtf8(c.text), QStringLiteral("F.page"));
      // Reached only if no error was thrown. ADD_FAILURE does not stop the test, so the remaining
      // inputs are still tried. An exception of another type is not caught here and fails the
      // whole test.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const forms::DescriptionError& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(c.error)))
          << "input: " << c.text << "\nerror: " << e.what() << "\nwanted: " << c.error;
    }
  }
}

// Keeps the documentation honest: the example is cut out of the format document and parsed as a
// page. Changing the example's name or its number of controls means changing the two checks at the
// end.
TEST(Description, TheDocumentedExampleReads) {
  QFile doc(QStringLiteral(TEXTBOOK_SOURCE_DIR "/docs/page-format.md"));
  ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(doc.readAll());
  const qsizetype section = text.indexOf(u"## A complete example");
  ASSERT_GE(section, 0);
  // Looks for a bare fence, one with nothing after the backticks, and skips its four characters to
  // reach the first line of the example.
  const qsizetype begin = text.indexOf(u"```\n", section) + 4;
  const qsizetype end = text.indexOf(u"```", begin);
  const auto d = parseDescription(QStringView(text).mid(begin, end - begin), QStringLiteral("Form10.page"));
  EXPECT_EQ(d.page.name, QStringLiteral("Form10"));
  EXPECT_EQ(d.controls.size(), 9u);
}

// The names written in backticks outside parentheses: "`Value` (`True`/`False`), `BackColor`"
// gives Value and BackColor.
std::set<QString> namesIn(QStringView cell) {
  std::set<QString> names;
  // Names inside parentheses are the values a property may take, so they are passed over while
  // depth is above zero.
  int depth = 0;
  for (qsizetype i = 0; i < cell.size(); ++i) {
    if (cell[i] == u'(') ++depth;
    if (cell[i] == u')') --depth;
    if (cell[i] == u'`') {
      const qsizetype close = cell.indexOf(u'`', i + 1);
      // A backtick without a partner ends the scan, and the names found so far are returned.
      if (close < 0) break;
      if (depth == 0) names.insert(cell.mid(i + 1, close - i - 1).toString());
      // Jumps to the closing backtick, which would otherwise be taken as the opening of the next
      // name.
      i = close;
    }
  }
  return names;
}

// A std::set is sorted, so equal sets give equal strings, and a failed comparison prints the names
// themselves.
std::string joined(const std::set<QString>& names) {
  return QStringList(names.begin(), names.end()).join(u", ").toStdString();
}

QString formatDoc() {
  QFile doc(QStringLiteral(TEXTBOOK_SOURCE_DIR "/docs/page-format.md"));
  EXPECT_TRUE(doc.open(QIODevice::ReadOnly));
  return QString::fromUtf8(doc.readAll());
}

// Compares the format document with the declared kinds in both directions. Properties common to
// placed kinds are documented once, in the "Every placed kind" paragraph, and the others in the
// row of their kind. Adding or removing a declared property or event therefore fails here until
// the document follows.
TEST(Description, TheFormatTableListsWhatEachKindDeclares) {
  const QString text = formatDoc();
  const qsizetype placedAt = text.indexOf(u"Every placed kind");
  ASSERT_GE(placedAt, 0);
  const std::set<QString> placed = namesIn(QStringView(text).mid(placedAt, text.indexOf(u"\n\n", placedAt) - placedAt));

  std::map<QString, std::pair<std::set<QString>, std::set<QString>>> rows;  // kind: properties, events
  const qsizetype tableAt = text.indexOf(u"| kind | properties | events |");
  ASSERT_GE(tableAt, 0);
  // mid(2) drops the heading row and the rule below it. The table ends at the first line that does
  // not start with a bar.
  for (QStringView line : QStringView(text).mid(tableAt).split(u'\n').mid(2)) {
    if (!line.startsWith(u'|')) break;
    const auto cells = line.split(u'|');
    // A row "| a | b | c |" splits into five, because the outer bars leave an empty cell at each
    // end. The three texts are therefore cells 1 to 3.
    ASSERT_EQ(cells.size(), 5) << line.toString().toStdString();
    rows[cells[1].trimmed().toString()] = {namesIn(cells[2]), namesIn(cells[3])};
  }

  std::set<QString> shared;
  for (const forms::KindDecl& kind : forms::kinds()) {
    SCOPED_TRACE(kind.name.toStdString());
    // Checked before rows[...] is used, since operator[] would quietly add an empty row for an
    // undocumented kind.
    ASSERT_TRUE(rows.count(kind.name));
    std::set<QString> own;
    for (const forms::PropertyDecl& p : kind.properties) {
      // A property named in the common paragraph is taken out of the kind's own list, so a table
      // row that repeats it fails the comparison. For a kind that is not placed, the row must list
      // the property itself.
      if (kind.placed && placed.count(p.name)) shared.insert(p.name);
      else own.insert(p.name);
      // A property that applies nothing says why, so none is accepted and then silently dropped.
      EXPECT_TRUE(p.apply || !p.note.isEmpty()) << p.name.toStdString();
    }
    EXPECT_EQ(joined(rows[kind.name].first), joined(own));
    EXPECT_EQ(joined(rows[kind.name].second), joined({kind.events.begin(), kind.events.end()}));
    // What is left after the loop is documented but not declared.
    rows.erase(kind.name);
  }
  // Asks that each common name be declared by at least one placed kind, not by all of them.
  EXPECT_EQ(joined(shared), joined(placed));
  // The streamed message is evaluated only on failure, so begin() is never dereferenced on an
  // empty map.
  EXPECT_TRUE(rows.empty()) << rows.begin()->first.toStdString() << " is in the table but not declared";
}

// Cut, duplicated, swapped and random characters of a real description: each is read or
// reported, and nothing else ever happens.
TEST(Description, NeverCrashesOnMangledInput) {
  const QString good = sample();
  // The unedited text must parse; otherwise the rounds below would only be exercising one early
  // error.
  ASSERT_NO_THROW(parseDescription(good, QStringLiteral("Sample.page")));
  // A fixed seed repeats the same edits on each run, so a failure can be reproduced.
  QRandomGenerator random(20240601);
  // Mostly characters with a meaning in the format, such as quotes, backslash, # and line ends,
  // which reach more of the reader than random letters would.
  const QString alphabet = QStringLiteral("=\"\\&#-.,  \n\r\t0aZ9пH\xFEFF");
  for (int round = 0; round < 3000; ++round) {
    QString text = good;
    const int edits = 1 + random.bounded(6);
    // One to six edits. A removal or a cut at 0 can empty the text, and then no position is left
    // to draw, so the loop stops early.
    for (int e = 0; e < edits && !text.isEmpty(); ++e) {
      const int at = random.bounded(text.size());
      switch (random.bounded(4)) {
        // Up to 40 characters; remove() stops at the end of the text if the count runs past it.
        case 0: text.remove(at, 1 + random.bounded(40)); break;
        case 1: text.insert(at, alphabet[random.bounded(alphabet.size())]); break;
        // Copies up to 29 characters from elsewhere in the text, which can yield repeated
        // properties, repeated names or broken lines.
        case 2: text.insert(at, text.mid(random.bounded(text.size()), random.bounded(30))); break;
        case 3: text.truncate(at); break;
      }
    }
    try {
      parseDescription(text, QStringLiteral("Sample.page"));
    } catch (const forms::DescriptionError& e) {
      // Either outcome is accepted, since some edits leave a valid page, but an error must name
      // the file. Other exceptions are not caught and fail the test.
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"Sample.page:")) << e.what();
    }
  }
}

}  // namespace
