#pragma once
// The chapter documents' markup (docs/document-markup.md): one UTF-8 source becomes a list of
// paragraphs, and a paragraph's text becomes runs.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace docbuild {

// A fault in a source or in what it refers to; the message names the source and line.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Point sizes in half points, as RTF writes them (\fs28 is 14 point).
struct Sizes {
  int body = 28;
  int heading = 0;  // 0: the body size
  int title = 0;
  int table = 0;
  int code = 0;
  int small = 0;  // the closing empty paragraph

  int orBody(int size) const { return size ? size : body; }
};

enum class Block { Body, Heading, Title, Code, TableRow, Picture };

struct Paragraph {
  Block kind = Block::Body;
  int line = 0;       // where it starts in the source
  QString text{};     // body, heading, title and code text, inline markup not yet read
  QStringList cells{};  // a table row's cells, trimmed
  QString picture{};  // a picture's metafile name, without ".wmf"
  int width = 0;      // a picture's display size in twips
  int height = 0;
};

struct Markup {
  Sizes sizes;
  std::vector<Paragraph> paragraphs;
};

Markup parseMarkup(QByteArrayView utf8, const QString& sourceName);

// A stretch of text with one look: `**bold**` and `{ru:...}` read, everything else as written.
struct Run {
  QString text{};
  bool bold = false;
  bool russian = false;
};

std::vector<Run> parseInline(const QString& text, const QString& where);

}  // namespace docbuild
