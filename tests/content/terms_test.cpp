// The chapters keep to one term for each thing: the list in docs/terms.md is read here, and no
// chapter text may use a form it rejects.
#include "tools/docbuild/rtf_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <string>
#include <vector>

namespace {

struct Term {
  QString term;
  QStringList rejected;
};

QString readSource(const QString& relative) {
  QFile file(QStringLiteral(TEXTBOOK_SOURCE_DIR "/") + relative);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The rows of the table headed "| Term | Meaning | Rejected forms |".
std::vector<Term> readTerms() {
  std::vector<Term> terms;
  bool inTable = false;
  for (const QString& line : readSource(QStringLiteral("docs/terms.md")).split(u'\n')) {
    if (!line.startsWith(u'|')) {
      inTable = false;
      continue;
    }
    QStringList cells = line.mid(1, line.lastIndexOf(u'|') - 1).split(u'|');
    for (QString& cell : cells) cell = cell.trimmed();
    if (cells.size() != 3) continue;
    if (cells[0] == u"Term") {
      inTable = true;
      continue;
    }
    if (!inTable || cells[0].startsWith(u'-')) continue;
    Term term{cells[0], {}};
    for (const QString& form : cells[2].split(u',')) term.rejected << form.trimmed();
    terms.push_back(term);
  }
  return terms;
}

// A form is found at the start of a word, in either case, whatever ending follows it.
bool startsAWordIn(const QString& form, const QString& text) {
  const QRegularExpression word(QStringLiteral("(?<!\\p{L})") + QRegularExpression::escape(form),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  return word.match(text).hasMatch();
}

struct Line {
  std::string where;
  QString text;
};

// Every line of the chapters' text, without headings, comments and settings.
std::vector<Line> chapterLines() {
  std::vector<Line> lines;
  for (const char* name : docbuild::kDocumentNames) {
    const QString file = QLatin1String(name) + QStringLiteral(".txt");
    const QStringList source = readSource(QStringLiteral("content/documents/") + file).split(u'\n');
    for (qsizetype i = 0; i < source.size(); ++i) {
      const QString& text = source[i];
      if (text.startsWith(u'#') || text.startsWith(u'%') || text.startsWith(u'@')) continue;
      lines.push_back({file.toStdString() + ":" + std::to_string(i + 1), text});
    }
  }
  return lines;
}

TEST(ChapterTerms, AFormIsFoundWhereItStartsAWord) {
  const struct {
    const char* form;
    const char* text;
    bool found;
  } cases[] = {
      {"тышқан", "Тышқанмен шертеміз", true},
      {"тышқан", "ТЫШҚАННЫҢ батырмасы", true},
      {"фон", "қара фондағы жазу", true},
      {"фон", "телефон нөмірі", false},
      {"қосымша бет", "Controls қосымша бетінен", true},
      {"қосымша бет", "қосымша бағдарлама", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(startsAWordIn(QString::fromUtf8(c.form), QString::fromUtf8(c.text)), c.found)
        << c.form << " in " << c.text;
  }
}

TEST(ChapterTerms, NoChapterUsesARejectedForm) {
  const std::vector<Term> terms = readTerms();
  ASSERT_FALSE(terms.empty()) << "docs/terms.md has no term table";
  const std::vector<Line> lines = chapterLines();
  ASSERT_FALSE(lines.empty());
  for (const Term& term : terms) {
    for (const QString& form : term.rejected) {
      for (const Line& line : lines) {
        EXPECT_FALSE(startsAWordIn(form, line.text))
            << line.where << ": \"" << form.toStdString() << "\" where the chapters say \""
            << term.term.toStdString() << "\"\n  " << line.text.toStdString();
      }
    }
  }
}

// A chosen term that no chapter uses is a slip in the list, and its rejected forms guard nothing.
TEST(ChapterTerms, EveryChosenTermIsUsed) {
  const std::vector<Line> lines = chapterLines();
  for (const Term& term : readTerms()) {
    bool used = false;
    for (const Line& line : lines) used = used || startsAWordIn(term.term, line.text);
    EXPECT_TRUE(used) << "no chapter says \"" << term.term.toStdString() << "\"";
  }
}

}  // namespace
