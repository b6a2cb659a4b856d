/*
 * Converts RTF into the contents of a QTextDocument in one pass over the tokens. A stack of states
 * mirrors the brace groups, and the destination on top decides whether incoming bytes are body
 * text, a font name, colour separators, picture data or nothing. Body text gathers in a pending
 * run that is written out when its formatting changes or before the cursor moves, so text must be
 * flushed before anything else is inserted. Tables are built lazily: \cell and \row mostly set
 * flags, and the next content moves the cursor.
 */
#include "runtime/richtext/rtf_reader.h"

#include "runtime/richtext/cp1251.h"
#include "runtime/richtext/rtf_picture.h"
#include "runtime/richtext/rtf_tokenizer.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace forms::richtext {
namespace {

constexpr int kMaxDepth = 200;
constexpr int kMaxColumns = 64;
constexpr qsizetype kMaxPictureBytes = qsizetype(8) << 20;
// The document holds every picture decoded: a few kilobytes of RTF can ask for many huge pictures,
// so past this many pixels in all, the pictures that follow are left out.
constexpr qint64 kMaxDocumentPixels = qint64(64) << 20;
constexpr double kTwipsPerPixel = 15;
constexpr int kMaxTwips = 31680;  // 22 inches, the widest page RTF describes

int twips(int value) { return std::clamp(value, -kMaxTwips, kMaxTwips); }

enum class Destination { Text, Skip, FontTable, ColorTable, Picture };

struct CharProps {
  int font = -1;  // -1: the document's default font
  int halfPoints = 24;
  bool bold = false, italic = false, underline = false;
  bool operator==(const CharProps&) const = default;
};

struct ParaProps {
  int firstIndent = 0, leftIndent = 0, rightIndent = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
  int backColor = -1, foreColor = -1, shading = 0;  // colour table indices; hundredths of a percent
  bool inTable = false;
};

struct State {
  Destination destination = Destination::Text;
  CharProps chars;
  ParaProps para;
  int fallbackLength = 1;  // \uc
};

struct FontEntry {
  QString name;
  // Stays -1 until \fcharset is read; byte() then lets the document's code page decide, as it does
  // for 0 and 1.
  int charset = -1;
  QFont::StyleHint hint = QFont::AnyStyle;
};

// Windows names a font's Cyrillic (and other) character set variants by a suffix on the face; the
// face itself is what the platform has or substitutes.
QString faceName(const QString& name) {
  static const char* const kSuffixes[] = {" CYR", " CE", " Greek", " Tur", " Baltic"};
  for (const char* suffix : kSuffixes) {
    if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
      return name.chopped(int(qstrlen(suffix)));
  }
  return name;
}

bool isHeaderOrFooter(QByteArrayView name) {
  for (const char* kind : {"header", "footer"}) {
    if (!name.startsWith(kind)) continue;
    // Both words are six letters long, so one offset serves them. "headerl" leaves "l" and
    // matches, while "headery" leaves "y" and does not.
    QByteArrayView rest = name.sliced(6);
    return rest.isEmpty() || rest == "l" || rest == "r" || rest == "f";
  }
  return false;
}

class Reader {
 public:
  explicit Reader(QTextDocument& document) : document_(document), cursor_(&document) {}
  void read(QByteArrayView rtf);

 private:
  State& state() { return states_.back(); }
  void groupStart();
  void groupEnd();
  void word(QByteArrayView name, bool hasParam, int param);
  void symbol(char c);
  void text(QByteArrayView bytes);
  void byte(unsigned char b);
  void character(QChar c);
  bool skipFallback();

  void fontTableText(QByteArrayView bytes);
  void colorTableText(QByteArrayView bytes);
  void pictureBytes(QByteArrayView bytes, bool hex);

  const FontEntry* fontOf(int font) const;
  const QTextCharFormat& charFormat(const CharProps& props);
  QTextBlockFormat blockFormat(const ParaProps& props) const;
  QColor color(int index) const;
  void place();
  void flush();
  void paragraph();
  void cell();
  void row();
  void enterTable();
  void leaveTable();
  void insertPicture();

  QTextDocument& document_;
  QTextCursor cursor_;
  std::vector<State> states_;
  // Groups opened beyond kMaxDepth. They have no state of their own, so their closing braces must
  // use up this count before a real state is popped.
  int overflowDepth_ = 0;
  int pendingFallback_ = 0;
  // Set by \* so that the next control word, if unrecognised, makes its group skipped instead of
  // leaking its contents into the text.
  bool nextIsOptional_ = false;

  int codePage_ = 1252;
  int defaultFont_ = 0;
  QHash<int, FontEntry> fonts_;
  int fontEntry_ = 0;
  QList<QColor> colors_;  // an invalid colour is the table's "auto" entry
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorGiven_ = false;

  // Text not yet in the document, all of it sharing pendingProps_. It belongs at the present
  // cursor position, so the cursor may not move while this is non-empty.
  QString pending_;
  CharProps pendingProps_;
  // The properties format_ was built from; together with formatValid_ they form a one-entry cache
  // for charFormat().
  CharProps formatProps_;
  QTextCharFormat format_;
  bool formatValid_ = false;

  QTextTable* table_ = nullptr;
  int row_ = 0, column_ = 0;
  bool cellEnded_ = false, rowEnded_ = false;
  QList<int> cellRight_;  // \cellx of the row being defined, twips
  int rowLeft_ = 0, cellGap_ = 0;
  bool rowBorders_ = false;

  RtfPicture picture_;
  // The first hex digit of an unfinished byte, or -1. It is a member because a picture's digits
  // may arrive in several text tokens, and a pair can be split between two of them.
  int nibble_ = -1;
  int pictureCount_ = 0;
  qint64 picturePixels_ = 0;
};

void Reader::read(QByteArrayView rtf) {
  // The base state is never popped, which keeps state() valid even when the input has stray
  // closing braces.
  states_.push_back(State{});
  RtfTokenizer tokens(rtf);
  for (RtfToken t = tokens.next(); t.kind != RtfToken::End; t = tokens.next()) {
    switch (t.kind) {
      case RtfToken::GroupStart: groupStart(); break;
      case RtfToken::GroupEnd: groupEnd(); break;
      case RtfToken::Word: word(t.bytes, t.hasParam, t.param); break;
      case RtfToken::Symbol: symbol(char(t.param)); break;
      case RtfToken::Hex:
        nextIsOptional_ = false;
        if (t.param >= 0) byte(static_cast<unsigned char>(t.param));
        break;
      case RtfToken::Text: text(t.bytes); break;
      case RtfToken::Binary:
        if (state().destination == Destination::Picture) pictureBytes(t.bytes, false);
        break;
      case RtfToken::End: break;
    }
  }
  // Input cut short: close what is open so that a picture or the last paragraph still shows.
  while (states_.size() > 1) groupEnd();
  // The final paragraph may have no \par after it, so its text and block format are applied here,
  // without opening another block.
  flush();
  cursor_.setBlockFormat(blockFormat(state().para));
}

void Reader::groupStart() {
  nextIsOptional_ = false;
  pendingFallback_ = 0;
  if (int(states_.size()) >= kMaxDepth) {
    ++overflowDepth_;
    return;
  }
  // The new group starts as a copy of its parent, so it inherits the formatting and destination,
  // and its own changes vanish when it is popped.
  states_.push_back(states_.back());
}

void Reader::groupEnd() {
  nextIsOptional_ = false;
  pendingFallback_ = 0;
  if (overflowDepth_ > 0) {
    --overflowDepth_;
    return;
  }
  if (states_.size() <= 1) return;  // a stray closing brace
  Destination closed = state().destination;
  states_.pop_back();
  // Groups nested in a \pict inherit the Picture destination, so closing one of them must not
  // insert anything. The picture is complete when the state underneath is no longer a picture. A
  // nested group that was switched to Skip closes as Skip and is ignored here too.
  if (closed == Destination::Picture && state().destination != Destination::Picture) insertPicture();
}

bool Reader::skipFallback() {
  if (pendingFallback_ <= 0) return false;
  --pendingFallback_;
  return true;
}

void Reader::word(QByteArrayView name, bool hasParam, int param) {
  bool optional = nextIsOptional_;
  nextIsOptional_ = false;
  State& s = state();
  if (s.destination == Destination::Skip) return;
  // A whole control word counts as one fallback character, and is dropped without taking effect.
  if (skipFallback()) return;
  int value = hasParam ? param : 0;
  // A toggle with no parameter turns the property on: \b and \b1 give bold, \b0 ends it.
  bool on = !hasParam || param != 0;

  if (s.destination == Destination::FontTable) {
    if (name == "f") {
      fontEntry_ = value;
      // Indexing creates the entry, so the charset, style hint and name that follow have somewhere
      // to go.
      fonts_[fontEntry_];
    } else if (name == "fcharset") {
      fonts_[fontEntry_].charset = value;
    } else if (name == "froman") {
      fonts_[fontEntry_].hint = QFont::Serif;
    } else if (name == "fswiss") {
      fonts_[fontEntry_].hint = QFont::SansSerif;
    } else if (name == "fmodern") {
      fonts_[fontEntry_].hint = QFont::Monospace;
    } else if (name == "fscript") {
      fonts_[fontEntry_].hint = QFont::Cursive;
    } else if (name == "fdecor") {
      fonts_[fontEntry_].hint = QFont::Decorative;
    } else if (optional) {
      // An optional group inside a font entry carries other data; without the skip, its text would
      // be appended to the font's name.
      s.destination = Destination::Skip;
    }
    return;
  }
  if (s.destination == Destination::ColorTable) {
    if (name == "red") red_ = std::clamp(value, 0, 255);
    else if (name == "green") green_ = std::clamp(value, 0, 255);
    else if (name == "blue") blue_ = std::clamp(value, 0, 255);
    else return;
    // Tells an explicit black, whose components are all zero, from an entry that names no colour
    // and so means "auto".
    colorGiven_ = true;
    return;
  }
  if (s.destination == Destination::Picture) {
    RtfPicture& p = picture_;
    if (name == "wmetafile") p.kind = RtfPicture::Metafile;
    else if (name == "pngblip") p.kind = RtfPicture::Png;
    else if (name == "jpegblip") p.kind = RtfPicture::Jpeg;
    else if (name == "dibitmap") p.kind = RtfPicture::Dib;
    else if (name == "picw") p.width = value;
    else if (name == "pich") p.height = value;
    else if (name == "picwgoal") p.goalWidth = value;
    else if (name == "pichgoal") p.goalHeight = value;
    else if (name == "picscalex") p.scaleX = value;
    else if (name == "picscaley") p.scaleY = value;
    else if (optional) s.destination = Destination::Skip;
    return;
  }

  // Destinations.
  if (name == "fonttbl") {
    s.destination = Destination::FontTable;
  } else if (name == "colortbl") {
    s.destination = Destination::ColorTable;
  } else if (name == "pict") {
    s.destination = Destination::Picture;
    // Each \pict starts from defaults, so neither dimensions nor a leftover half byte carry over
    // from an earlier picture.
    picture_ = RtfPicture{};
    nibble_ = -1;
  } else if (name == "shppict") {
    // The picture as newer writers store it; its older copy in \nonshppict is skipped.
  } else if (name == "stylesheet" || name == "info" || name == "nonshppict" || name == "fldinst" ||
             isHeaderOrFooter(name) || name == "footnote" ||
             name == "annotation" || name == "xe" || name == "tc" || name == "listtable" ||
             name == "listoverridetable" || name == "revtbl" || optional) {
    s.destination = Destination::Skip;
  }
  // Document.
  else if (name == "ansicpg") codePage_ = value;
  else if (name == "deff") defaultFont_ = value;
  else if (name == "uc") s.fallbackLength = std::clamp(value, 0, 10);
  else if (name == "u") {
    // A signed 16-bit value; anything beyond that range names no character.
    if (value >= -32768 && value <= 65535) character(QChar(char16_t(value < 0 ? value + 65536 : value)));
    pendingFallback_ = s.fallbackLength;
  }
  // Characters.
  else if (name == "plain") s.chars = CharProps{};
  else if (name == "f") s.chars.font = value;
  else if (name == "fs") s.chars.halfPoints = std::clamp(hasParam ? value : 24, 2, 3276);
  else if (name == "b") s.chars.bold = on;
  else if (name == "i") s.chars.italic = on;
  else if (name == "ul") s.chars.underline = on;
  else if (name == "ulnone") s.chars.underline = false;
  // Paragraphs.
  else if (name == "pard") s.para = ParaProps{};
  else if (name == "fi") s.para.firstIndent = twips(value);
  else if (name == "li") s.para.leftIndent = twips(value);
  else if (name == "ri") s.para.rightIndent = twips(value);
  else if (name == "ql") s.para.alignment = Qt::AlignLeft;
  else if (name == "qc") s.para.alignment = Qt::AlignHCenter;
  else if (name == "qr") s.para.alignment = Qt::AlignRight;
  else if (name == "qj") s.para.alignment = Qt::AlignJustify;
  else if (name == "cbpat") s.para.backColor = value;
  else if (name == "cfpat") s.para.foreColor = value;
  else if (name == "shading") s.para.shading = std::clamp(value, 0, 10000);
  else if (name == "intbl") s.para.inTable = true;
  else if (name == "par" || name == "sect" || name == "page") paragraph();
  else if (name == "line") character(QChar::LineSeparator);
  else if (name == "tab") character(u'\t');
  // Tables.
  else if (name == "trowd") {
    // Starts a new row definition. These values are read when a table is created, so a \trowd for
    // a later row of an open table does not change that table's columns, padding or border.
    cellRight_.clear();
    rowLeft_ = 0;
    cellGap_ = 0;
    rowBorders_ = false;
  } else if (name == "cellx") {
    if (cellRight_.size() < kMaxColumns) cellRight_.append(twips(value));
  } else if (name == "trleft") rowLeft_ = twips(value);
  else if (name == "trgaph") cellGap_ = std::clamp(value, 0, 1440);
  else if (name.startsWith("brdr") && name != "brdrnone") rowBorders_ = true;
  else if (name == "cell") cell();
  else if (name == "row") row();
  // Special characters.
  else if (name == "emdash") character(QChar(0x2014));
  else if (name == "endash") character(QChar(0x2013));
  else if (name == "emspace") character(QChar(0x2003));
  else if (name == "enspace") character(QChar(0x2002));
  else if (name == "bullet") character(QChar(0x2022));
  else if (name == "lquote") character(QChar(0x2018));
  else if (name == "rquote") character(QChar(0x2019));
  else if (name == "ldblquote") character(QChar(0x201C));
  else if (name == "rdblquote") character(QChar(0x201D));
}

void Reader::symbol(char c) {
  if (c == '*') {
    nextIsOptional_ = true;
    return;
  }
  nextIsOptional_ = false;
  if (state().destination == Destination::Skip || skipFallback()) return;
  switch (c) {
    // An escaped brace or backslash is ordinary text and goes through byte(), which also lets it
    // be part of a font name. The fallback count is already zero at this point, so byte() does not
    // consume it a second time.
    case '\\':
    case '{':
    case '}': byte(static_cast<unsigned char>(c)); break;
    case '~': character(QChar(0x00A0)); break;
    case '-': character(QChar(0x00AD)); break;
    case '_': character(QChar(0x2011)); break;
    default: break;
  }
}

void Reader::text(QByteArrayView bytes) {
  nextIsOptional_ = false;
  switch (state().destination) {
    case Destination::Skip: return;
    case Destination::FontTable: fontTableText(bytes); return;
    case Destination::ColorTable: colorTableText(bytes); return;
    case Destination::Picture: pictureBytes(bytes, true); return;
    case Destination::Text: break;
  }
  for (char c : bytes) byte(static_cast<unsigned char>(c));
}

// One byte of text in the document's code page (a literal byte or a \'hh).
void Reader::byte(unsigned char b) {
  switch (state().destination) {
    case Destination::Text: break;
    case Destination::FontTable: fontTableText(QByteArrayView(reinterpret_cast<const char*>(&b), 1)); return;
    default: return;
  }
  if (skipFallback()) return;
  const FontEntry* font = fontOf(state().chars.font);
  const int charset = font ? font->charset : -1;
  // Charset 204 is Cyrillic whatever the code page. Charsets -1, 0 and 1 say nothing definite, so
  // code page 1251 decides for them. With another charset, 238 for instance, the byte becomes the
  // code point of the same value even in a 1251 document.
  bool cyrillic = charset == 204 || (charset <= 1 && codePage_ == 1251);
  character(cyrillic ? cp1251ToUnicode(b) : QChar(b));
}

void Reader::character(QChar c) {
  if (state().destination != Destination::Text) return;
  // Must come before the append: entering or leaving a table moves the cursor, and the new
  // character belongs at the new position, while text already pending belongs at the old one.
  place();
  if (!pending_.isEmpty() && !(pendingProps_ == state().chars)) flush();
  if (pending_.isEmpty()) pendingProps_ = state().chars;
  pending_.append(c);
}

void Reader::fontTableText(QByteArrayView bytes) {
  FontEntry& entry = fonts_[fontEntry_];
  // Unlike in byte(), code page 1251 is enough here whatever the entry's charset, because this
  // decodes the name of the font and not text set in it.
  const bool cyrillic = codePage_ == 1251 || entry.charset == 204;
  for (char c : bytes) {
    if (c == ';') continue;
    const auto b = static_cast<unsigned char>(c);
    if (entry.name.size() < 64) entry.name.append(cyrillic ? cp1251ToUnicode(b) : QChar(b));
  }
  if (bytes.contains(';')) entry.name = entry.name.trimmed();
}

// A semicolon closes an entry, using the components collected since the last one. The table
// ";\red255\green0\blue0;" gives an invalid colour at index 0 and red at index 1. Past 1024
// entries the rest are dropped, and color() then finds no colour for those indices.
void Reader::colorTableText(QByteArrayView bytes) {
  for (char c : bytes) {
    if (c != ';') continue;
    if (colors_.size() < 1024) colors_.append(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colorGiven_ = false;
  }
}

void Reader::pictureBytes(QByteArrayView bytes, bool hex) {
  QByteArray& data = picture_.data;
  if (!hex) {
    // A block that would pass the limit is not stored in part: the kind becomes Unknown, for which
    // renderPicture() returns a null image, so nothing is inserted.
    if (data.size() + bytes.size() <= kMaxPictureBytes) data.append(bytes);
    else picture_.kind = RtfPicture::Unknown;
    return;
  }
  if (data.isEmpty()) data.reserve(std::min<qsizetype>(bytes.size() / 2, kMaxPictureBytes));
  for (char c : bytes) {
    int v = hexValue(c);
    if (v < 0) continue;  // line breaks, blanks and stray letters between the digits
    if (nibble_ < 0) {
      nibble_ = v;
      continue;
    }
    if (data.size() >= kMaxPictureBytes) {
      picture_.kind = RtfPicture::Unknown;
      return;
    }
    // The first digit of a pair is the high half: "4" then "D" gives 0x4D.
    data.append(char(nibble_ << 4 | v));
    nibble_ = -1;
  }
}

// The font table's entry for a run's font (-1: the document's default), or nullptr when it has none.
const FontEntry* Reader::fontOf(int font) const {
  auto it = fonts_.constFind(font < 0 ? defaultFont_ : font);
  return it == fonts_.cend() ? nullptr : &*it;
}

const QTextCharFormat& Reader::charFormat(const CharProps& props) {
  if (formatValid_ && formatProps_ == props) return format_;
  QTextCharFormat f;
  if (const FontEntry* font = fontOf(props.font)) {
    if (!font->name.isEmpty()) f.setFontFamilies({faceName(font->name)});
    if (font->hint != QFont::AnyStyle) f.setFontStyleHint(font->hint);
  }
  // RTF gives sizes in half points, so the default of 24 is 12 points.
  f.setFontPointSize(props.halfPoints / 2.0);
  f.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(props.italic);
  f.setFontUnderline(props.underline);
  format_ = f;
  formatProps_ = props;
  formatValid_ = true;
  return format_;
}

QColor Reader::color(int index) const {
  return index >= 0 && index < colors_.size() ? colors_[index] : QColor();
}

// The first-line indent keeps its sign while the margins are held at zero or above. A hanging
// indent of \li720\fi-360 gives a left margin of 48 pixels and a text indent of -24.
QTextBlockFormat Reader::blockFormat(const ParaProps& p) const {
  QTextBlockFormat f;
  f.setTextIndent(p.firstIndent / kTwipsPerPixel);
  f.setLeftMargin(std::max(0, p.leftIndent) / kTwipsPerPixel);
  f.setRightMargin(std::max(0, p.rightIndent) / kTwipsPerPixel);
  f.setAlignment(p.alignment);
  // The fill colour lies over the background colour at the shading's strength.
  QColor back = color(p.backColor), fore = color(p.foreColor);
  if (back.isValid() || p.shading > 0) {
    QColor base = back.isValid() ? back : QColor(Qt::white);
    QColor fill = fore.isValid() ? fore : QColor(Qt::black);
    // Shading alone is enough for a background, with black over white as the defaults: 2500 gives
    // k = 0.25 and each channel 0.75, a light grey.
    double k = p.shading / 10000.0;
    f.setBackground(QColor::fromRgbF(float(base.redF() + (fill.redF() - base.redF()) * k),
                                     float(base.greenF() + (fill.greenF() - base.greenF()) * k),
                                     float(base.blueF() + (fill.blueF() - base.blueF()) * k)));
  }
  return f;
}

// Puts the cursor where the current paragraph belongs: into the table when it is a cell's, after
// the table when the table has ended.
void Reader::place() {
  if (state().para.inTable) enterTable();
  else if (table_) leaveTable();
}

void Reader::flush() {
  if (pending_.isEmpty()) return;
  cursor_.insertText(pending_, charFormat(pendingProps_));
  pending_.clear();
}

// Paragraph properties are those in force at the closing mark, so the block format is set here,
// after the text is in and before the next block opens. Setting it after insertBlock() would
// format the following paragraph instead. The block's character format gives an empty paragraph
// the height of the current font.
void Reader::paragraph() {
  place();
  flush();
  cursor_.setBlockFormat(blockFormat(state().para));
  cursor_.setBlockCharFormat(charFormat(state().chars));
  cursor_.insertBlock();
}

// Rows and cells are entered when their first content arrives, so that the \cell ending a row's
// last cell and the \row ending the table's last row open nothing.
void Reader::enterTable() {
  if (!table_) {
    // Text before the table is still pending and would otherwise land in the first cell.
    flush();
    QTextTableFormat format;
    format.setCellSpacing(0);
    format.setCellPadding(cellGap_ / kTwipsPerPixel);
    format.setBorder(rowBorders_ ? 1 : 0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setLeftMargin(std::max(0, rowLeft_) / kTwipsPerPixel);
    format.setAlignment(Qt::AlignLeft);
    QList<QTextLength> widths;
    int left = rowLeft_;
    for (int right : cellRight_) {
      // The \cellx values are right edges, so a width is the distance from the previous edge:
      // edges of 1500 and 4500 with the row starting at 0 give 100 and 200 pixels. Edges that are
      // equal or run backwards are held at one twip.
      widths.append(QTextLength(QTextLength::FixedLength, std::max(1, right - left) / kTwipsPerPixel));
      left = right;
    }
    if (!widths.isEmpty()) format.setColumnWidthConstraints(widths);
    // The table goes in place of the empty paragraph the previous paragraph mark opened, not after it.
    bool emptyBlock = cursor_.block().length() == 1 && cursor_.block().previous().isValid();
    if (emptyBlock) cursor_.deletePreviousChar();
    // The table starts with one row and grows as content arrives. Inserting it puts the cursor in
    // the first cell, so row and column start at zero.
    table_ = cursor_.insertTable(1, std::max<int>(1, int(cellRight_.size())), format);
    row_ = column_ = 0;
    cellEnded_ = rowEnded_ = false;
  } else if (rowEnded_) {
    // A finished row is handled before a finished cell, since the next content belongs in the
    // first column of a new row and not in a further column of the old one.
    table_->appendRows(1);
    ++row_;
    column_ = 0;
    cellEnded_ = rowEnded_ = false;
    cursor_ = table_->cellAt(row_, 0).firstCursorPosition();
  } else if (cellEnded_) {
    cellEnded_ = false;
    // A row may hold more cells than the table was created with; a column is then added to the
    // whole table, up to kMaxColumns.
    if (column_ + 1 >= table_->columns()) {
      if (table_->columns() >= kMaxColumns) {
        cursor_.insertBlock();  // more cells than a row may have: the rest share the last one
        return;
      }
      table_->appendColumns(1);
    }
    ++column_;
    cursor_ = table_->cellAt(row_, column_).firstCursorPosition();
  }
}

void Reader::leaveTable() {
  flush();
  // The end of the document lies after the table, because Qt keeps a block behind it. The row and
  // cell flags may stay stale here, as creating the next table resets them.
  cursor_.movePosition(QTextCursor::End);
  table_ = nullptr;
}

void Reader::cell() {
  // Entering first makes empty cells count. In "a\cell\cell\row" the second \cell moves on to
  // column 1 and ends it at once, leaving it blank; the \row then opens nothing.
  enterTable();
  flush();
  cursor_.setBlockFormat(blockFormat(state().para));
  cellEnded_ = true;
}

void Reader::row() {
  // A \row with no table open, or a repeated one with no content between, is ignored, so it adds
  // no empty row.
  if (!table_ || rowEnded_) return;
  flush();
  cellEnded_ = false;
  rowEnded_ = true;
}

void Reader::insertPicture() {
  // Taking the data out leaves the member empty, and the encoded bytes are freed when this
  // returns.
  RtfPicture picture = std::move(picture_);
  picture_ = RtfPicture{};
  // Checked before decoding, so an exhausted budget costs no further work. The picture that
  // crosses the limit is still shown. The count is in stored pixels, so a metafile, drawn at
  // double size, uses about four times its displayed area.
  if (picturePixels_ >= kMaxDocumentPixels) return;
  QImage image = renderPicture(picture);
  if (image.isNull()) return;
  picturePixels_ += qint64(image.width()) * image.height();
  place();
  // Text that precedes the picture must go in first, or it would end up behind it.
  flush();
  QSizeF size = pictureDisplaySize(picture, image.deviceIndependentSize());
  // The format refers to the image by this name alone, so the counter keeps names distinct within
  // the document.
  QString name = QStringLiteral("rtf-picture:%1").arg(++pictureCount_);
  document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
  QTextImageFormat format;
  format.setName(name);
  format.setWidth(size.width());
  format.setHeight(size.height());
  cursor_.insertImage(format);
}

}  // namespace

// Replaces the whole document, even when the input is empty. Undo is switched off while reading,
// so the many small insertions are not recorded, and the caller's setting is put back at the end.
void readRtf(QByteArrayView rtf, QTextDocument& document) {
  bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  Reader(document).read(rtf);
  document.setUndoRedoEnabled(undo);
}

}  // namespace forms::richtext
