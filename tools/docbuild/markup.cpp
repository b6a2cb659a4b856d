/*
 * Reads a source in two stages. parseMarkup walks the lines once, choosing a paragraph kind by how
 * each line starts, and leaves the inline marks in the text; parseInline later splits one such
 * text into runs. A fault in either stage ends the reading with a BuildError that starts with the
 * place it was given, so unbalanced inline marks come to light only when the paragraph's text is
 * read.
 */
#include "tools/docbuild/markup.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace docbuild {

namespace {

QString at(const QString& sourceName, int line) {
  return QStringLiteral("%1:%2").arg(sourceName).arg(line);
}

[[noreturn]] void fail(const QString& where, const QString& what) {
  throw BuildError((where + QStringLiteral(": ") + what).toStdString());
}

// Points into the caller's Sizes, so writing through the result sets the field; null means the
// name is unknown.
int* sizeSlot(Sizes& sizes, QStringView key) {
  if (key == u"body") return &sizes.body;
  if (key == u"heading") return &sizes.heading;
  if (key == u"title") return &sizes.title;
  if (key == u"table") return &sizes.table;
  if (key == u"code") return &sizes.code;
  if (key == u"small") return &sizes.small;
  return nullptr;
}

void readSize(const QString& line, Sizes& sizes, const QString& where) {
  static const QRegularExpression form(QStringLiteral(R"(^@size\s+(\S+)\s+(\d+(?:\.5)?)\s*$)"));
  const QRegularExpressionMatch m = form.match(line);
  if (!m.hasMatch()) fail(where, QStringLiteral("expected \"@size <name> <points>\", points whole or .5"));
  int* slot = sizeSlot(sizes, m.capturedView(1));
  if (!slot) fail(where, QStringLiteral("unknown size \"%1\"").arg(m.captured(1)));
  // The pattern admits only whole points or halves, so doubling cuts nothing off: 10.5 becomes 21.
  const int halfPoints = int(m.captured(2).toDouble() * 2);
  // The lower limit also keeps a set size from being 0, which in Sizes stands for "use the body
  // size".
  if (halfPoints < 2 || halfPoints > 400) fail(where, QStringLiteral("point size out of range"));
  *slot = halfPoints;
}

// The caller has seen the opening "|". The length test refuses a lone "|", which would otherwise
// serve as both ends. "| a | b |" gives the cells "a" and "b", and "||" gives one empty cell.
QStringList readRow(const QString& line, const QString& where) {
  const QString trimmed = line.trimmed();
  if (trimmed.size() < 2 || !trimmed.endsWith(u'|')) fail(where, QStringLiteral("a table row must end with \"|\""));
  QStringList cells = trimmed.mid(1, trimmed.size() - 2).split(u'|');
  for (QString& cell : cells) cell = cell.trimmed();
  return cells;
}

// The pattern is anchored at both ends, so text after the bracket is an error. At most five digits
// a side keep toInt() in range.
Paragraph readPicture(const QString& line, int number, const QString& where) {
  static const QRegularExpression form(QStringLiteral(R"(^\[picture ([A-Za-z0-9_-]+) (\d{1,5})x(\d{1,5})\]$)"));
  const QRegularExpressionMatch m = form.match(line.trimmed());
  if (!m.hasMatch()) fail(where, QStringLiteral("expected \"[picture <name> <width>x<height>]\""));
  Paragraph p{.kind = Block::Picture, .line = number, .picture = m.captured(1), .width = m.captured(2).toInt(),
              .height = m.captured(3).toInt()};
  if (p.width == 0 || p.height == 0) fail(where, QStringLiteral("a picture needs a size above zero"));
  return p;
}

// Only the end is trimmed; further blanks after the mark stay in the text.
QString withoutPrefix(const QString& line, qsizetype prefix) {
  QString rest = line.mid(prefix);
  while (!rest.isEmpty() && rest.back().isSpace()) rest.chop(1);
  return rest;
}

}  // namespace

Markup parseMarkup(QByteArrayView utf8, const QString& sourceName) {
  // Stateless makes a sequence cut off at the end of the input an error instead of something kept
  // for a next call.
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decode(utf8);
  if (decode.hasError()) fail(sourceName, QStringLiteral("not valid UTF-8"));

  Markup markup;
  // Cleared by the first line of content; comments and blank lines before it leave settings
  // allowed.
  bool settingsAllowed = true;
  bool joining = false;  // further lines join the last body paragraph
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(u'\r')) line.chop(1);
    const int number = int(i + 1);
    const QString where = at(sourceName, number);

    // Skipped before joining is touched, so a comment line in the middle of a body paragraph does
    // not split it.
    if (line.startsWith(u'%')) continue;
    if (line.startsWith(u'@')) {
      if (!settingsAllowed) fail(where, QStringLiteral("settings belong at the top, before any text"));
      readSize(line, markup.sizes, where);
      continue;
    }
    if (line.trimmed().isEmpty()) {
      joining = false;
      continue;
    }
    settingsAllowed = false;

    if (line.startsWith(u'>')) {
      joining = false;
      // One blank after ">" separates the mark from the code; the rest is the code's own indent.
      markup.paragraphs.push_back({.kind = Block::Code, .line = number, .text = line.mid(line.startsWith(u"> ") ? 2 : 1)});
    } else if (line.startsWith(u"## ")) {
      joining = false;
      markup.paragraphs.push_back({.kind = Block::Title, .line = number, .text = withoutPrefix(line, 3)});
    } else if (line.startsWith(u"# ")) {
      joining = false;
      markup.paragraphs.push_back({.kind = Block::Heading, .line = number, .text = withoutPrefix(line, 2)});
    } else if (line.startsWith(u'#')) {
      // Has to follow the two valid forms. "#text" and "### text" end up here instead of passing
      // as body text.
      fail(where, QStringLiteral("a heading is \"# text\" and a title \"## text\""));
    } else if (line.trimmed().startsWith(u'|')) {
      joining = false;
      markup.paragraphs.push_back({.kind = Block::TableRow, .line = number, .cells = readRow(line, where)});
    } else if (line.trimmed().startsWith(u"[picture")) {
      joining = false;
      markup.paragraphs.push_back(readPicture(line, number, where));
    } else if (joining) {
      // back() is a body paragraph here: joining is set only after one is added, and a blank line
      // or any other kind of paragraph clears it. Lines "a" and "b" become "a b".
      markup.paragraphs.back().text += u' ' + line.trimmed();
    } else {
      markup.paragraphs.push_back({.kind = Block::Body, .line = number, .text = line.trimmed()});
      joining = true;
    }
  }
  return markup;
}

// "a**b**{ru:c}" gives "a" plain, "b" bold and "c" Russian. The two flags are independent, so bold
// may open or close inside a Russian run.
std::vector<Run> parseInline(const QString& text, const QString& where) {
  std::vector<Run> runs;
  Run current;
  auto flush = [&] {
    // Empty stretches are dropped, so "****" yields no run.
    if (!current.text.isEmpty()) runs.push_back(current);
    current.text.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QStringView rest = QStringView(text).mid(i);
    if (rest.startsWith(u"**")) {
      // The text gathered so far must be stored before the flag changes, or it would take the new
      // look.
      flush();
      current.bold = !current.bold;
      ++i;
    } else if (rest.startsWith(u"{ru:")) {
      if (current.russian) fail(where, QStringLiteral("\"{ru:\" inside a Russian run"));
      flush();
      current.russian = true;
      // With the loop's own step this passes the four characters of "{ru:".
      i += 3;
    } else if (current.russian && text[i] == u'}') {
      // Only inside a Russian run does "}" close anything; elsewhere it is ordinary text.
      flush();
      current.russian = false;
    } else {
      current.text += text[i];
    }
  }
  if (current.bold) fail(where, QStringLiteral("\"**\" opened and not closed"));
  if (current.russian) fail(where, QStringLiteral("\"{ru:\" opened and not closed"));
  flush();
  return runs;
}

}  // namespace docbuild
