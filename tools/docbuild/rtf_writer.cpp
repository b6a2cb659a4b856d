/*
 * Turns a parsed document into RTF bytes. buildDocument picks the style by name, parses the source
 * and passes both to DocumentWriter, which writes a header, the paragraphs in order and a closing
 * one. Paragraph text goes through parseInline, then pieces(), which settles a language for each
 * character, and then Writer, which encodes it. Writer remembers the size, language and bold last
 * written and repeats none of them while unchanged, across paragraphs too, so character formatting
 * has to go through it.
 */
#include "tools/docbuild/rtf_writer.h"

#include "runtime/richtext/cp1251.h"
#include "tools/docbuild/lookalikes.h"
#include "tools/docbuild/metafile.h"

#include <algorithm>
#include <vector>

namespace docbuild {

namespace {

constexpr int kKazakh = 1087;
constexpr int kEnglish = 1033;
constexpr int kRussian = 1049;
// In twips, as \cellx counts.
constexpr int kTableWidth = 9360;
// Even, so the two hex digits of a byte stay on one line.
constexpr qsizetype kHexPerLine = 128;

[[noreturn]] void fail(const QString& where, const QString& what) {
  throw BuildError((where + QStringLiteral(": ") + what).toStdString());
}

// One character of a paragraph with the look it is written in.
struct Piece {
  QChar c;
  bool bold;
  // 0 while no language has been settled.
  int lang;
};

bool isLatin(QChar c) { return c.script() == QChar::Script_Latin; }

// A word takes the language of its first letter, so a Latin look-alike inside a Cyrillic word
// does not split it; blanks, digits and signs go with the word before them (or, at the start,
// the word after them).
std::vector<Piece> pieces(const std::vector<Run>& runs) {
  // For "1. Бас" the letters get Kazakh at once and "1. " gets 0. The forward pass below finds no
  // language before them, and the backward pass then hands them Kazakh.
  std::vector<Piece> out;
  for (const Run& run : runs) {
    // Starts afresh with each run, so a word split by a change of bold has its language chosen
    // again for the second part.
    int wordLang = 0;
    for (QChar c : run.text) {
      int lang = 0;
      if (c.isLetter()) {
        if (!wordLang) wordLang = run.russian ? kRussian : isLatin(c) ? kEnglish : kKazakh;
        lang = wordLang;
      } else {
        wordLang = 0;
      }
      out.push_back({c, run.bold, lang});
    }
  }
  int last = 0;
  for (Piece& p : out) {
    if (p.lang) last = p.lang;
    else p.lang = last;
  }
  for (auto it = out.rbegin(); it != out.rend(); ++it) {
    if (it->lang) last = it->lang;
    else it->lang = last;  // still 0 when nothing has letters: the language in force goes on
  }
  return out;
}

// delimit_ is true exactly when the last thing written was a control word. word() and raw() keep
// it so, and adding to out in any other way would break the blank that character() puts before
// plain text.
class Writer {
 public:
  QByteArray out;

  // A control word (with its backslash); text after it needs a delimiting blank.
  void word(QByteArrayView w) {
    out += w;
    delimit_ = true;
  }
  void word(const char* w, int value) { word(QByteArray(w) + QByteArray::number(value)); }

  void raw(QByteArrayView bytes) {
    out += bytes;
    delimit_ = false;
  }

  void size(int halfPoints) {
    if (halfPoints != size_) word("\\fs", halfPoints);
    size_ = halfPoints;
  }

  // Language 0 writes nothing and leaves lang_ alone, so a text without letters continues in the
  // language before it.
  void look(const Piece& p) {
    if (p.lang && p.lang != lang_) {
      word("\\lang", p.lang);
      lang_ = p.lang;
    }
    if (p.bold != bold_) word(p.bold ? "\\b" : "\\b0");
    bold_ = p.bold;
  }

  void text(const std::vector<Piece>& ps, const QString& where) {
    for (const Piece& p : ps) {
      look(p);
      // Letters are swapped only now, after pieces() has chosen languages from the originals; code
      // page 1251 has no place for the Kazakh ones.
      character(storedLetter(p.c), where);
    }
  }

 private:
  void character(QChar c, const QString& where) {
    // These three are RTF syntax and need a backslash. As the backslash also ends a control word
    // before them, no blank is written.
    if (c == u'\\' || c == u'{' || c == u'}') return raw(QByteArray("\\") + char(c.unicode()));
    if (c == u'\t') return word("\\tab");
    // The arrow of the menu paths is the one character the code page lacks that a document keeps.
    if (c.unicode() == 0x2192) return raw("\\u8594?");
    const int byte = forms::richtext::unicodeToCp1251(c);
    if (byte < 0x20) {
      fail(where, QStringLiteral("character U+%1 cannot be stored in the document")
                      .arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
    }
    // Written as two hex digits: А (U+0410) is byte C0 and becomes \'c0.
    if (byte >= 0x80) return raw("\\'" + QByteArray::number(byte, 16).rightJustified(2, '0'));
    // Without it "\b" followed by "a" would read as the word \ba. A reader swallows this blank, so
    // a blank in the text itself comes second and survives.
    if (delimit_) out += ' ';
    raw(QByteArray(1, char(byte)));
  }

  // No real size or language is -1, so the first of each is written out.
  int size_ = -1;
  int lang_ = -1;
  bool bold_ = false;
  bool delimit_ = false;
};

// Overrides the runs' own bold, so "**" in a heading changes nothing, though an unclosed one has
// already failed in parseInline.
std::vector<Piece> boldAll(std::vector<Piece> ps) {
  for (Piece& p : ps) p.bold = true;
  return ps;
}

// Holds the markup and style by reference, so both must outlive it. Output gathers in w_, so
// write() is meant for a single call on each object.
class DocumentWriter {
 public:
  DocumentWriter(const Markup& markup, const Style& style, const QString& metafileDir, const QString& sourceName)
      : markup_(markup), style_(style), metafileDir_(metafileDir), sourceName_(sourceName) {}

  QByteArray write() {
    header();
    for (const Paragraph& p : markup_.paragraphs) paragraph(p);
    // Closes the document as the view's own files end: one empty paragraph in the small size.
    start("");
    w_.size(sizes().orBody(sizes().small));
    w_.word("\\par");
    w_.raw("\n}\n");
    return w_.out;
  }

 private:
  const Sizes& sizes() const { return markup_.sizes; }
  QString where(const Paragraph& p) const { return QStringLiteral("%1:%2").arg(sourceName_).arg(p.line); }

  void header() {
    w_.raw("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049");
    w_.raw("{\\fonttbl{\\f0\\froman\\fcharset204{\\*\\fname Times New Roman;}Times New Roman CYR;}");
    if (style_.extraFonts) w_.raw("{\\f1\\fnil\\fcharset204 MS Sans Serif;}{\\f2\\fswiss\\fcharset204 Calibri;}");
    w_.raw("}\n");
    // The entry before the first ";" is the default colour, which makes white number 1, the one
    // \cbpat1 in start() refers to. Both depend on the same style flag.
    if (style_.shading) w_.raw("{\\colortbl ;\\red255\\green255\\blue255;}\n");
    w_.word("\\uc1");
    w_.word("\\f0");
    w_.raw("\n");
  }

  void start(QByteArrayView properties) {
    // Clears the paragraph properties of the paragraph before. It does not touch size, language or
    // bold, which is why Writer can carry those over.
    w_.word("\\pard");
    if (!properties.isEmpty()) w_.word(properties);
    if (style_.shading) w_.word("\\cbpat1");
  }

  void end() {
    w_.word("\\par");
    w_.raw("\n");
  }

  void paragraph(const Paragraph& p) {
    const QString at = where(p);
    switch (p.kind) {
      case Block::Body:
        start(style_.justified ? "\\qj\\fi567" : "\\fi567");
        w_.size(sizes().body);
        w_.text(pieces(parseInline(p.text, at)), at);
        return end();
      case Block::Heading:
        start("");
        w_.size(sizes().orBody(sizes().heading));
        w_.text(boldAll(pieces(parseInline(p.text, at))), at);
        return end();
      case Block::Title:
        start("\\qc");
        w_.size(sizes().orBody(sizes().title));
        w_.text(boldAll(pieces(parseInline(p.text, at))), at);
        return end();
      case Block::Code:
        start("");
        w_.size(sizes().orBody(sizes().code));
        // Code skips parseInline and goes in as one run, so "**" and "{ru:" stay as written.
        w_.text(pieces({Run{.text = p.text}}), at);
        return end();
      case Block::TableRow:
        return row(p, at);
      case Block::Picture:
        start("");
        w_.size(sizes().body);
        picture(p, at);
        return end();
    }
  }

  // RTF wants the cell borders and edges before the contents, hence two passes over the cells,
  // with one \cellx for each \cell.
  void row(const Paragraph& p, const QString& at) {
    w_.word("\\trowd");
    w_.word("\\trgaph108");
    const qsizetype n = p.cells.size();
    for (qsizetype i = 0; i < n; ++i) {
      w_.word("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10");
      // The right edge of the cell, measured from the left of the table. Multiplying first makes
      // the last edge exactly 9360: three cells end at 3120, 6240 and 9360.
      w_.word("\\cellx", int(kTableWidth * (i + 1) / n));
    }
    start("\\intbl");
    w_.size(sizes().orBody(sizes().table));
    for (const QString& cell : p.cells) {
      w_.text(pieces(parseInline(cell, at)), at);
      w_.word("\\cell");
    }
    w_.word("\\row");
    w_.raw("\n");
  }

  void picture(const Paragraph& p, const QString& at) {
    EmbeddedMetafile metafile;
    try {
      metafile = readMetafile(metafileDir_ + u'/' + p.picture + QStringLiteral(".wmf"));
    } catch (const BuildError& e) {
      // The inner message names the metafile; this puts the source line that asked for it in
      // front.
      fail(at, QString::fromUtf8(e.what()));
    }
    // Without a placeable header the display size is the only size known.
    const int w = metafile.widthHimetric ? metafile.widthHimetric : (p.width * 2540 + 720) / 1440;
    // From twips to 0.01 mm, at 1440 twips or 2540 units to the inch; adding 720, half the
    // divisor, rounds to the nearest.
    const int h = metafile.heightHimetric ? metafile.heightHimetric : (p.height * 2540 + 720) / 1440;
    w_.raw("{");
    w_.word("\\pict\\wmetafile8");
    w_.word("\\picw", w);
    w_.word("\\pich", h);
    w_.word("\\picwgoal", p.width);
    w_.word("\\pichgoal", p.height);
    const QByteArray hex = metafile.records.toHex();
    for (qsizetype i = 0; i < hex.size(); i += kHexPerLine) {
      // The first line break also ends the number of \pichgoal, which the hex digits would
      // otherwise run into.
      w_.raw("\n");
      w_.raw(QByteArrayView(hex).sliced(i, std::min(kHexPerLine, hex.size() - i)));
    }
    w_.raw("}");
  }

  const Markup& markup_;
  const Style& style_;
  QString metafileDir_;
  QString sourceName_;
  Writer w_;
};

}  // namespace

// Each document name needs an entry here, since an unknown one throws before its source is parsed.
Style styleFor(const QString& documentName) {
  if (documentName == u"chapter1") return {.shading = true};
  if (documentName == u"chapter2") return {.shading = true, .justified = true, .extraFonts = true};
  if (documentName == u"method") return {};
  throw BuildError(("no document named \"" + documentName + "\"").toStdString());
}

QByteArray writeRtf(const Markup& markup, const Style& style, const QString& metafileDir, const QString& sourceName) {
  return DocumentWriter(markup, style, metafileDir, sourceName).write();
}

QByteArray buildDocument(const QString& documentName, QByteArrayView source, const QString& metafileDir) {
  const Style style = styleFor(documentName);
  // Used only in messages, which then read like "chapter1.txt:12: ...".
  const QString sourceName = documentName + QStringLiteral(".txt");
  return writeRtf(parseMarkup(source, sourceName), style, metafileDir, sourceName);
}

}  // namespace docbuild
