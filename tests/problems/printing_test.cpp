// The two pages that ask for numbers in input dialogs and print on the page: Form16 keeps its
// lines (AutoRedraw), Form18 loses them on repaint but keeps its print position.
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "problem_page.h"
#include "runtime/page/units.h"
#include "support/grab.h"

namespace {

using forms::Page;
using testkit::ScriptedDialogs;

using PrintingPages = problemtest::ProblemPage;

int lineHeight(Page& page) { return QFontMetrics(page.surface()->font()).height(); }

// What the page should show once `lines` are printed from line `first` down: `before` with the
// lines drawn over it in the page's font and ForeColor, the way a printed line is drawn.
QImage withPrinted(const QImage& before, Page& page, const QStringList& lines, int first) {
  const QFont font = page.surface()->font();
  const QFontMetrics metrics(font);
  QImage layer(before.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setFont(font);
    p.setPen(forms::toQColor(page.foreColor()));
    for (int i = 0; i < lines.size(); ++i)
      p.drawText(QPoint(0, (first + i) * metrics.height() + metrics.ascent()), lines[i]);
  }
  QImage expected = before;
  QPainter(&expected).drawImage(0, 0, layer);
  return expected;
}

int differingPixels(const QImage& a, const QImage& b, QRect area) {
  area &= a.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

QImage grabOf(Page& page) { return testkit::grab(page.surface()); }

// The top-left part of each page that no control covers, in pixels, where the lines are seen.
const QRect kForm16Free(0, 0, 250, 290);
const QRect kForm18Free(0, 0, 140, 475);

struct PrintCase {
  QStringList answers;
  QStringList lines;
};

void expectPrinted(QStringView pageName, const QStringList& prompts, const QRect& free,
                   const std::vector<PrintCase>& cases) {
  for (const PrintCase& c : cases) {
    textbook::resetPages();
    Page& page = textbook::pages().instance(pageName);
    page.show();
    const QImage before = grabOf(page);
    ScriptedDialogs dialogs;
    for (const QString& a : c.answers) dialogs.answer(a);
    page.button(u"Command1").click();
    const std::string row = c.answers.join(u' ').toStdString();
    EXPECT_EQ(dialogs.prompts, prompts) << row;
    EXPECT_TRUE(dialogs.errors.empty()) << row;
    EXPECT_EQ(differingPixels(grabOf(page), withPrinted(before, page, c.lines, 0), free), 0) << row;
    EXPECT_EQ(page.currentY(), c.lines.size() * lineHeight(page) * 15) << row;
  }
}

TEST_F(PrintingPages, Form16PrintsEachAnswerAndTheSquareOfTheSumAtDoublePrecision) {
  expectPrinted(u"Form16", {QStringLiteral("енгізу a="), QStringLiteral("енгізу b=")}, kForm16Free,
                {
                    {{"2", "3"}, {"a= 2 ", "b= 3 ", "s= 25 "}},
                    {{"1.5", "2.5"}, {"a= 1.5 ", "b= 2.5 ", "s= 16 "}},
                    {{"-2", "3"}, {"a=-2 ", "b= 3 ", "s= 1 "}},
                    {{"0.5", "0.25"}, {"a= .5 ", "b= .25 ", "s= .5625 "}},
                    // Narrowed to Single the sum would print "s= 70368760954881 ".
                    {{"8388609", "0.25"}, {"a= 8388609 ", "b= .25 ", "s= 70368765149185.6 "}},
                });
}

TEST_F(PrintingPages, Form18PrintsEachAnswerAndTheAreaAtDoublePrecision) {
  expectPrinted(u"Form18",
                {QStringLiteral("engizu a="), QStringLiteral("engizu b="), QStringLiteral("engizu h=")},
                kForm18Free,
                {
                    {{"2", "4", "3"}, {"a= 2 ", "b= 4 ", "h= 3 ", "s= 9 "}},
                    {{"1", "2", "3"}, {"a= 1 ", "b= 2 ", "h= 3 ", "s= 4.5 "}},
                    {{"3", "5", "0.5"}, {"a= 3 ", "b= 5 ", "h= .5 ", "s= 2 "}},
                    {{"8388609", "0.25", "2"}, {"a= 8388609 ", "b= .25 ", "h= 2 ", "s= 8388609.25 "}},
                });
}

TEST_F(PrintingPages, AFailedAnswerIsReportedAfterTheLinesBeforeItAndTheNextClickPrintsBelow) {
  const struct {
    QStringList answers;
    int error;
    QStringList lines;
  } cases[] = {
      {{"2", ""}, 13, {"a= 2 "}},  // Cancel in the second dialog
      {{"abc"}, 13, {}},
      {{"1E+39"}, 6, {}},  // beyond Single
  };
  for (const auto& c : cases) {
    textbook::resetPages();
    Page& page = open(u"Form16");
    const QImage before = grabOf(page);
    {
      ScriptedDialogs failing;
      for (const QString& a : c.answers) failing.answer(a);
      page.button(u"Command1").click();
      ASSERT_EQ(failing.errors.size(), 1u);
      EXPECT_EQ(failing.errors[0].number, c.error);
      EXPECT_EQ(failing.prompts.size(), c.answers.size());
      EXPECT_EQ(differingPixels(grabOf(page), withPrinted(before, page, c.lines, 0), kForm16Free), 0);
    }
    // The run goes on: the next click works and prints below what the failed one left.
    ScriptedDialogs next;
    next.answer(QStringLiteral("1"));
    next.answer(QStringLiteral("1"));
    page.button(u"Command1").click();
    EXPECT_TRUE(next.errors.empty());
    EXPECT_EQ(differingPixels(grabOf(page), withPrinted(before, page, c.lines + QStringList{"a= 1 ", "b= 1 ", "s= 4 "}, 0),
                              kForm16Free),
              0);
  }
}

TEST_F(PrintingPages, Form16KeepsItsLinesAcrossAVisitToTheIndexAndPrintsBelowThem) {
  Page& page = open(u"Form16");
  EXPECT_TRUE(page.window()->windowFlags() & Qt::FramelessWindowHint);  // no title bar, no close box
  EXPECT_TRUE(page.window()->windowFlags() & Qt::Tool);                 // no taskbar button
  const QImage before = grabOf(page);
  for (const char* a : {"2", "3", "-2", "3"}) dialogs.answer(QString::fromLatin1(a));
  page.button(u"Command1").click();
  visitIndex(page, u"Command2");
  const QStringList first{"a= 2 ", "b= 3 ", "s= 25 "};
  EXPECT_EQ(differingPixels(grabOf(page), withPrinted(before, page, first, 0), kForm16Free), 0);
  page.button(u"Command1").click();
  EXPECT_EQ(differingPixels(grabOf(page), withPrinted(before, page, first + QStringList{"a=-2 ", "b= 3 ", "s= 1 "}, 0),
                            kForm16Free),
            0);
}

TEST_F(PrintingPages, Form18LosesItsLinesOnAVisitButPrintsBelowWhereTheyWere) {
  Page& page = open(u"Form18");
  const QImage before = grabOf(page);
  for (const char* a : {"2", "4", "3", "1", "2", "3"}) dialogs.answer(QString::fromLatin1(a));
  page.button(u"Command1").click();
  ASSERT_NE(differingPixels(grabOf(page), before, kForm18Free), 0);
  visitIndex(page, u"Command2");
  EXPECT_EQ(differingPixels(grabOf(page), before, kForm18Free), 0);
  page.button(u"Command1").click();
  EXPECT_EQ(differingPixels(grabOf(page), withPrinted(before, page, {"a= 1 ", "b= 2 ", "h= 3 ", "s= 4.5 "}, 4),
                            kForm18Free),
            0);
}

}  // namespace
