/*
 * Turns the text of a page description into a Description: one Page block, then its controls, each
 * with typed properties, event names and list items. parseDescription walks the lines and keeps a
 * current block: an unindented line opens a new one, an indented line adds to it. The kind table
 * decides which properties a block may have and which Reader method converts each value. The first
 * line that breaks a rule ends the parse with a DescriptionError, so no partial result is
 * returned. The Block getters read the stored values back, with a fallback.
 */
#include "runtime/description/description.h"

#include <algorithm>
#include <limits>
#include <set>

namespace forms {

namespace {

// Letters and digits of every script pass, not just the ASCII ones.
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Converts value texts into typed values; it keeps the file name so that each failure can tell
// where it happened.
class Reader {
 public:
  Reader(const QString& fileName) : fileName_(fileName) {}

  // The message reads like "name:12: expected True or False". It does not return, so a reader can
  // end in a call to it without giving a value.
  [[noreturn]] void fail(int line, const QString& what) const {
    throw DescriptionError(QStringLiteral("%1:%2: %3").arg(fileName_).arg(line).arg(what).toStdString());
  }

  // Every reader below takes the value text (blanks trimmed) and fails on anything else.
  int whole(QStringView v, int line) const {
    qsizetype i = 0;
    bool negative = false;
    if (i < v.size() && v[i] == u'-') {
      negative = true;
      ++i;
    }
    // Catches both an empty value and a lone minus sign.
    if (i == v.size()) fail(line, QStringLiteral("expected a whole number"));
    long long n = 0;
    for (; i < v.size(); ++i) {
      if (v[i] < u'0' || v[i] > u'9') fail(line, QStringLiteral("expected a whole number"));
      n = n * 10 + (v[i].unicode() - u'0');
      // Checked after each digit, so n cannot overflow however long the number is. The limit
      // applies before the sign, so -2147483647 is the lowest value read.
      if (n > std::numeric_limits<int>::max()) fail(line, QStringLiteral("expected a whole number that fits 32 bits"));
    }
    return static_cast<int>(negative ? -n : n);
  }

  // A quoted text starting at v[0]; `rest` gets what follows the closing quote.
  QString quoted(QStringView v, int line, QStringView* rest) const {
    if (v.isEmpty() || v[0] != u'"') fail(line, QStringLiteral("expected a text in double quotes"));
    QString out;
    for (qsizetype i = 1; i < v.size(); ++i) {
      QChar c = v[i];
      if (c == u'\\') {
        if (i + 1 < v.size() && (v[i + 1] == u'"' || v[i + 1] == u'\\')) {
          // Stepping over the escaped character here keeps an escaped quote from ending the text.
          out += v[++i];
          continue;
        }
        // A caption of several lines keeps its line breaks, carriage return and line feed, on one
        // stored line.
        if (v.sliced(i).startsWith(u"\\r\\n")) {
          out += u"\r\n";
          // Three here and one from the loop pass the four stored characters of the line break.
          i += 3;
          continue;
        }
        fail(line, QStringLiteral("expected \\\" or \\\\ after a backslash"));
      }
      if (c == u'"') {
        *rest = v.mid(i + 1);
        return out;
      }
      out += c;
    }
    fail(line, QStringLiteral("expected a closing double quote"));
  }

  QString text(QStringView v, int line) const {
    QStringView rest;
    QString t = quoted(v, line, &rest);
    if (!rest.trimmed().isEmpty()) fail(line, QStringLiteral("expected nothing after the closing quote"));
    return t;
  }

  Colour colour(QStringView v, int line) const {
    const QString what = QStringLiteral("expected a colour written &H00BBGGRR&");
    // Eleven characters are the prefix &H, eight hex digits and the closing &. For example,
    // &H0080FFFF& gives 0x0080FFFF: blue 80, green FF, red FF.
    if (v.size() != 11 || !v.startsWith(u"&H", Qt::CaseInsensitive) || v[10] != u'&') fail(line, what);
    bool ok = false;
    const uint value = v.mid(2, 8).toUInt(&ok, 16);
    for (QChar c : v.mid(2, 8)) {
      if (!isxdigit(c.toLatin1())) ok = false;  // toUInt would accept a sign or blanks
    }
    if (!ok) fail(line, what);
    return Colour{value};
  }

  // The spelling is exact: "true" or "TRUE" fails.
  bool truth(QStringView v, int line) const {
    if (v == u"True") return true;
    if (v == u"False") return false;
    fail(line, QStringLiteral("expected True or False"));
  }

  // For example, "Arial" 12 bold charset 204 gives the face Arial, size 12, bold set and charset
  // 204. The words after the size may come in any order.
  FontSpec font(QStringView v, int line) const {
    const QString what =
        QStringLiteral("expected a font: a quoted face, a size, then bold, italic, underline, strikeout or charset N");
    FontSpec f;
    QStringView rest;
    f.face = quoted(v, line, &rest);
    if (f.face.trimmed().isEmpty()) fail(line, what);
    const auto words = rest.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) fail(line, what);
    bool ok = false;
    f.size = words[0].toDouble(&ok);
    for (QChar c : words[0]) {
      if (!(c.isDigit() || c == u'.')) ok = false;
    }
    if (!ok || f.size <= 0 || f.size > 2000) fail(line, what);
    for (qsizetype i = 1; i < words.size(); ++i) {
      const QStringView w = words[i];
      if (w == u"bold") f.bold = true;
      else if (w == u"italic") f.italic = true;
      else if (w == u"underline") f.underline = true;
      else if (w == u"strikeout") f.strikeout = true;
      else if (w == u"charset" && i + 1 < words.size()) {
        // Moves on to the number after "charset", so the loop does not then read it as a style
        // word.
        f.charset = whole(words[++i], line);
        if (f.charset < 0 || f.charset > 255) fail(line, what);
      } else fail(line, what);
    }
    return f;
  }

  QString resource(QStringView v, int line) const {
    // Two dots are refused anywhere in the path, even inside a file name such as a..b.bmp.
    if (v.isEmpty() || v.contains(u'"') || v.contains(u' ') || v.startsWith(u'/') || v.contains(u"..") ||
        v.contains(u'\\'))
      fail(line, QStringLiteral("expected a path below content/, unquoted"));
    return v.toString();
  }

 private:
  QString fileName_;
};

// The stored value of `property` when it has type T; nullptr when it is not stored or has another type.
template <class T>
const T* stored(const Block& block, const QString& property) {
  auto it = block.properties.find(property);
  return it == block.properties.end() ? nullptr : std::get_if<T>(&it->second.value);
}

}  // namespace

// As in the getters below, a property stored with another type gives the fallback too, not an
// error.
int Block::whole(const QString& property, int fallback) const {
  const int* v = stored<int>(*this, property);
  return v ? *v : fallback;
}

QString Block::text(const QString& property, const QString& fallback) const {
  const QString* v = stored<QString>(*this, property);
  return v ? *v : fallback;
}

std::uint32_t Block::colour(const QString& property, std::uint32_t fallback) const {
  const Colour* v = stored<Colour>(*this, property);
  return v ? v->value : fallback;
}

bool Block::truth(const QString& property, bool fallback) const {
  const bool* v = stored<bool>(*this, property);
  return v ? *v : fallback;
}

std::optional<FontSpec> Block::font() const {
  const FontSpec* v = stored<FontSpec>(*this, QStringLiteral("Font"));
  return v ? std::optional<FontSpec>(*v) : std::nullopt;
}

// Falls back to the line of the block's header, so a message about a missing property still has a
// line to name.
int Block::lineOf(const QString& property) const {
  auto it = properties.find(property);
  return it == properties.end() ? line : it->second.line;
}

Description parseDescription(QStringView text, const QString& fileName, const KindTable& kinds) {
  Reader reader(fileName);
  Description d;
  d.fileName = fileName;
  // A byte order mark would otherwise become part of the first word, and "Page" would not be
  // recognised.
  if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);

  Block* current = nullptr;
  bool havePage = false;
  std::set<QString> names;
  std::set<QString> menus;
  const auto lines = text.split(u'\n');
  int lineNo = 0;
  for (QStringView raw : lines) {
    // Blank and comment lines count too, so the numbers match the file as an editor shows it.
    ++lineNo;
    if (raw.endsWith(u'\r')) raw.chop(1);
    const QStringView trimmed = raw.trimmed();
    // Past this point the line has at least one character, which the raw[0] below relies on.
    if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;

    const bool indented = raw[0] == u' ' || raw[0] == u'\t';
    if (!indented) {
      // The first blank ends the kind and the rest is the name: "Shape Shape1" gives Shape and
      // Shape1. A second word in the name fails, as a blank is not a name character.
      const qsizetype blank = raw.indexOf(u' ');
      const QString what = QStringLiteral("expected a block header \"Kind Name\"");
      if (blank <= 0) reader.fail(lineNo, what);
      const QString kind = raw.left(blank).toString();
      const QString name = raw.mid(blank + 1).trimmed().toString();
      if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isNameChar)) reader.fail(lineNo, what);
      if (!kinds.count(kind)) reader.fail(lineNo, QStringLiteral("expected a kind of control, not \"%1\"").arg(kind));
      if (!havePage) {
        if (kind != u"Page") reader.fail(lineNo, QStringLiteral("expected \"Page <Name>\" as the first block"));
        havePage = true;
        d.page.kind = kind;
        d.page.name = name;
        d.page.line = lineNo;
        current = &d.page;
        continue;
      }
      // "Form" is refused as a control name because handlers use it for the page itself, as in
      // on(u"Form", Event::Load).
      if (kind == u"Page") reader.fail(lineNo, QStringLiteral("expected a control: a file holds one Page block"));
      if (name == u"Form" || !names.insert(name).second)
        reader.fail(lineNo, QStringLiteral("expected a new control name, \"%1\" is taken").arg(name));
      d.controls.push_back(Block{kind, name, lineNo, {}, {}, {}, 0});
      // Taken afresh after each push_back, which can move the blocks already stored.
      current = &d.controls.back();
      if (kind == u"Menu") menus.insert(name);
      continue;
    }

    if (!current) reader.fail(lineNo, QStringLiteral("expected \"Page <Name>\" before any property"));
    // The first equals sign splits the line, so a text value may contain more of them.
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq <= 0) reader.fail(lineNo, QStringLiteral("expected \"Name = value\""));
    const QString prop = trimmed.left(eq).trimmed().toString();
    const QStringView value = trimmed.mid(eq + 1).trimmed();
    const KindRules& rules = kinds.at(current->kind);
    const bool isEvents = prop == u"Events" && rules.takesEvents;
    auto rule = rules.properties.find(prop);
    // From here on, rule is a real entry unless isEvents is true; the code below must test
    // isEvents before it uses rule.
    if (!isEvents && rule == rules.properties.end())
      reader.fail(lineNo, QStringLiteral("expected a property of %1, not \"%2\"").arg(current->kind, prop));

    // Handled before the check for repeats: a list property may be given many times, each line
    // adding one item in order.
    if (!isEvents && rule->second == ValueType::List) {
      current->list.append(reader.text(value, lineNo));
      continue;
    }
    // Events is not kept in properties, so its line number shows whether it was given; lines count
    // from 1, so 0 means not yet.
    if (current->has(prop) || (prop == u"Events" && current->eventsLine))
      reader.fail(lineNo, QStringLiteral("expected each property once, \"%1\" is given again").arg(prop));
    if (isEvents) {
      const QStringList& allowed = rules.events;
      for (QStringView e : value.split(u',')) {
        const QString ev = e.trimmed().toString();
        // An event named twice on the line is refused like an unknown one.
        if (!allowed.contains(ev) || current->events.contains(ev))
          reader.fail(lineNo, allowed.isEmpty() ? QStringLiteral("expected no events on a %1").arg(current->kind)
                                                : QStringLiteral("expected the event name %1").arg(allowed.join(u", ")));
        current->events.append(ev);
      }
      current->eventsLine = lineNo;
      continue;
    }
    PropertyValue v;
    switch (rule->second) {
      case ValueType::Whole: v = reader.whole(value, lineNo); break;
      case ValueType::Text: v = reader.text(value, lineNo); break;
      case ValueType::Colour: v = reader.colour(value, lineNo); break;
      case ValueType::Truth: v = reader.truth(value, lineNo); break;
      case ValueType::Font: v = reader.font(value, lineNo); break;
      case ValueType::Resource: v = reader.resource(value, lineNo); break;
      case ValueType::Name:
        if (value.isEmpty() || !std::all_of(value.begin(), value.end(), isNameChar))
          reader.fail(lineNo, QStringLiteral("expected a control's name"));
        v = value.toString();
        break;
      // Lists were stored and left the loop body above, so none arrives here.
      case ValueType::List: break;
    }
    // menus holds the menus met so far, so a parent has to come earlier in the file and parents
    // cannot form a loop. std::get throws unless the kind table gives Parent a type stored as a
    // QString.
    if (prop == u"Parent" && !menus.count(std::get<QString>(v)))
      reader.fail(lineNo, QStringLiteral("expected the name of a menu stored before this one"));
    // A menu's name enters menus at its header, so the check above would let it be its own parent.
    if (prop == u"Parent" && std::get<QString>(v) == current->name)
      reader.fail(lineNo, QStringLiteral("expected another menu as the parent"));
    current->properties[prop] = Property{std::move(v), lineNo};
  }
  // Reached without a page when the text holds nothing but blank lines and comments.
  if (!havePage) reader.fail(lineNo > 0 ? lineNo : 1, QStringLiteral("expected \"Page <Name>\""));
  return d;
}

}  // namespace forms
