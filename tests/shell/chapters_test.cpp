// The chapter pages as a reader uses them: the document from its start, scrolled to its end,
// found where it was left after a visit elsewhere; Form3's figures cut at their boxes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <set>

#include "shell_fixture.h"
#include "support/grab.h"

namespace shelltest {
namespace {

using Chapters = Shell;

struct Chapter {
  const char16_t* page;
  const char16_t* contentsButton;  // the button of Form2 that opens it
};

const Chapter kChapters[] = {{u"Form3", u"Command1"}, {u"Form4", u"Command2"}, {u"Form46", u"Command5"}};

QTextEdit& viewOf(forms::Page& p) { return *static_cast<QTextEdit*>(p.richTextBox(u"RichTextBox1").widget()); }

QTextBlock lastWithText(const QTextDocument& d) {
  QTextBlock b = d.lastBlock();
  while (b.isValid() && b.text().trimmed().isEmpty()) b = b.previous();
  return b;
}

// A long document is laid out bit by bit from the event loop, as the reader would see
// it settle; wait until it has.
void settle(QTextEdit& view) {
  QElapsedTimer waited;
  waited.start();
  qreal height = -1;
  while (waited.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const qreal now = view.document()->size().height();
    if (now == height && view.verticalScrollBar()->maximum() <= now) return;
    height = now;
  }
  ADD_FAILURE() << "the document's layout never settled";
}

// Whether some of the block's text lies inside the visible part of the view.
bool inSight(QTextEdit& view, const QTextBlock& block) {
  QTextCursor at(block);
  at.movePosition(QTextCursor::EndOfBlock);
  return view.viewport()->rect().intersects(view.cursorRect(at));
}

TEST_F(Chapters, EachDocumentOpensAtItsHeadingAndScrollsToItsLastParagraph) {
  for (const Chapter& c : kChapters) {
    SCOPED_TRACE(QString::fromUtf16(c.page).toStdString());
    textbook::resetPages();
    page(u"Form2").show();
    click(u"Form2", c.contentsButton);
    QTextEdit& view = viewOf(page(c.page));
    settle(view);

    const QTextBlock top = view.cursorForPosition(QPoint(4, 4)).block();
    const QTextBlock first = view.document()->firstBlock();
    EXPECT_EQ(top.blockNumber(), first.blockNumber());
    EXPECT_FALSE(first.text().trimmed().isEmpty());
    EXPECT_TRUE(QTextCursor(first).charFormat().font().bold()) << "the first paragraph is no heading: " << first.text().toStdString();

    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the document fits its view, nothing to scroll";
    const QTextBlock last = lastWithText(*view.document());
    EXPECT_FALSE(inSight(view, last));
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_TRUE(inSight(view, last)) << last.text().toStdString();
    EXPECT_FALSE(inSight(view, first));
  }
}

TEST_F(Chapters, TheReaderFindsTheDocumentWhereTheyLeftIt) {
  for (const Chapter& c : kChapters) {
    SCOPED_TRACE(QString::fromUtf16(c.page).toStdString());
    textbook::resetPages();
    page(u"Form2").show();
    click(u"Form2", c.contentsButton);
    QTextEdit& view = viewOf(page(c.page));
    settle(view);
    QScrollBar* bar = view.verticalScrollBar();
    const int halfway = bar->maximum() / 2;
    bar->setValue(halfway);
    QTextCursor caret = view.cursorForPosition(QPoint(10, 10));
    view.setTextCursor(caret);
    const int caretAt = view.textCursor().position();
    bar->setValue(halfway);

    click(c.page, u"Command1");
    ASSERT_EQ(visiblePages(), QStringList{QStringLiteral("Form2")});
    click(u"Form2", c.contentsButton);
    ASSERT_EQ(visiblePages(), QStringList{QString::fromUtf16(c.page)});
    EXPECT_EQ(&viewOf(page(c.page)), &view);
    EXPECT_EQ(bar->value(), halfway);
    EXPECT_EQ(view.textCursor().position(), caretAt);
  }
}

// The view is for reading: keys move the caret through the chapter but never change its text.
TEST_F(Chapters, TheReaderMovesThroughTheDocumentButCannotChangeIt) {
  page(u"Form2").show();
  click(u"Form2", u"Command1");
  forms::Page& chapter = page(u"Form3");
  QTextEdit& view = viewOf(chapter);
  settle(view);
  const QString before = view.toPlainText();
  for (int key : {int(Qt::Key_X), int(Qt::Key_Delete), int(Qt::Key_Backspace), int(Qt::Key_Return)}) press(chapter, key);
  EXPECT_EQ(view.toPlainText(), before);
  press(chapter, Qt::Key_PageDown);
  EXPECT_GT(view.textCursor().position(), 0);
}

// Figures 2 and 4 are wider than their boxes: what shows is their left part at full size, inside
// the box's sunken border, which stays whole.
TEST_F(Chapters, FiguresAreCutAtTheirBoxesNotScaled) {
  const struct {
    const char16_t* box;
    const char* figure;
    QSize size;
  } cases[] = {
      {u"Picture1", ":/content/pictures/figure1.jpg", {272, 263}},
      {u"Picture2", ":/content/pictures/figure2.jpg", {504, 267}},
      {u"Picture3", ":/content/pictures/figure3.jpg", {262, 202}},
      {u"Picture4", ":/content/pictures/figure4.jpg", {404, 223}},
  };
  forms::Page& chapter = page(u"Form3");
  chapter.show();
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.box).toStdString());
    QImage figure;
    ASSERT_TRUE(figure.load(QString::fromLatin1(c.figure)));
    EXPECT_EQ(figure.size(), c.size);
    figure = figure.convertToFormat(QImage::Format_RGB32);

    auto* box = static_cast<QFrame*>(chapter.pictureBox(c.box).widget());
    const QImage shown = testkit::grab(box);
    const QRect inside = box->contentsRect();
    ASSERT_LT(inside.height(), figure.height());  // every figure loses its lowest rows
    int differ = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x)
        differ += shown.pixel(x, y) != figure.pixel(x - inside.left(), y - inside.top());
    EXPECT_EQ(differ, 0);

    // A figure spilling over the border would break up its plain outer line.
    std::set<QRgb> rightEdge, bottomEdge;
    for (int y = 2; y < shown.height() - 2; ++y) rightEdge.insert(shown.pixel(shown.width() - 1, y));
    for (int x = 2; x < shown.width() - 2; ++x) bottomEdge.insert(shown.pixel(x, shown.height() - 1));
    EXPECT_EQ(rightEdge.size(), 1u);
    EXPECT_EQ(bottomEdge.size(), 1u);
  }
}

}  // namespace
}  // namespace shelltest
