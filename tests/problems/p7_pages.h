#pragma once
// Formula pages driven as the user drives them: texts typed into the boxes, the compute button
// clicked, the result labels read. A row's expected texts are the captions shown, or "error N"
// when the click must report run-time error N and leave every caption as it was.

#include <QString>
#include <QStringList>

#include "page_test.h"
#include "support/scripted_dialogs.h"

namespace p7 {

struct Layout {
  const char16_t* page;
  QStringList boxes;        // the text boxes, in the order the rows type into them
  const char16_t* compute;  // the compute button
  QStringList results;      // the labels that show the results
};

struct Row {
  QStringList typed;
  QStringList shown;
};

class FormulaPages : public problemtest::PageTest {
 protected:
  static void type(forms::Page& page, const Layout& layout, const QStringList& texts) {
    for (qsizetype i = 0; i < layout.boxes.size(); ++i) page.textBox(layout.boxes[i]).setText(texts.value(i));
  }

  static QStringList captions(forms::Page& page, const Layout& layout) {
    QStringList shown;
    for (const QString& name : layout.results) shown << page.label(name).caption();
    return shown;
  }

  // Runs the rows in order on one page, as one user session.
  void check(const Layout& layout, std::initializer_list<Row> rows) {
    forms::Page& page = open(QString::fromUtf16(layout.page));
    for (const Row& row : rows) {
      const QString where = QString::fromUtf16(layout.page) + u' ' + row.typed.join(u'|');
      SCOPED_TRACE(where.toStdString());
      const QStringList before = captions(page, layout);
      const std::size_t errorsBefore = dialogs.errors.size();
      type(page, layout, row.typed);
      page.button(QString::fromUtf16(layout.compute)).click();

      if (row.shown.value(0).startsWith(u"error ")) {
        ASSERT_EQ(dialogs.errors.size(), errorsBefore + 1);
        EXPECT_EQ(QStringLiteral("error %1").arg(dialogs.errors.back().number), row.shown[0]);
        EXPECT_FALSE(dialogs.errors.back().text.isEmpty());
        EXPECT_EQ(captions(page, layout), before);
      } else {
        EXPECT_EQ(dialogs.errors.size(), errorsBefore);
        EXPECT_EQ(captions(page, layout), row.shown);
      }
      for (qsizetype i = 0; i < layout.boxes.size(); ++i)
        EXPECT_EQ(page.textBox(layout.boxes[i]).text(), row.typed.value(i));
    }
  }

  testkit::ScriptedDialogs dialogs;
};

}  // namespace p7
