// A hidden page gives back its native window and backing store, and keeps everything it shows:
// shown again, it paints exactly what it painted before (the pixels the window system got, not
// only the widgets' values), with the same focus, at the same place, its timers having run on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QBackingStore>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>

#include "book.h"
#include "soak.h"
#include "runtime/value/settings.h"
#include "shell/registry.h"
#include "support/painted.h"
#include "support/print_qstring.h"
#include "support/scripted_dialogs.h"

namespace {

forms::Page& page(QStringView name) { return textbook::pages().instance(name); }

// What the window system was given for the page's window: its backing store as painted.
QImage onScreen(forms::Page& p) {
  QWidget* w = p.window();
  return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the page shows once it has done all it had to: a long chapter is laid out and repainted
// piece by piece from timers, later on a loaded machine, so the screen is read until it holds still.
QImage settledScreen(forms::Page& p) {
  QImage last = onScreen(p);
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 3000) {
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QImage now = onScreen(p);
    if (now == last) break;
    last = std::move(now);
  }
  return last;
}

void type(QWidget* target, const QString& text) {
  for (QChar c : text) {
    QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
  }
}

QTextEdit* chapterView(forms::Page& p) { return static_cast<QTextEdit*>(p.richTextBox(u"RichTextBox1").widget()); }

using book::memoryStatus;

class HiddenPage : public ::testing::Test {
 protected:
  void SetUp() override {
    textbook::resetPages();
    forms::setSettings(forms::Settings{});
    // A blinking caret would make two grabs of the same page differ.
    flashTime_ = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override {
    for (const auto& e : dialogs.errors) ADD_FAILURE() << "error " << e.number << ": " << e.text.toStdString();
    textbook::resetPages();
    QApplication::setCursorFlashTime(flashTime_);
  }

  // Shown through the go-to-page step's two halves and waited for until painted.
  void showPainted(forms::Page& p) {
    watch.forget();
    book::showOnly(p);
    ASSERT_TRUE(watch.waitPainted(p.window())) << p.name().toStdString();
  }
  // Hidden, with the events after the hide handled, as the event loop would.
  static void hideAndSettle(forms::Page& p) {
    p.hide();
    QCoreApplication::sendPostedEvents();
  }
  // What the last changes asked to repaint, painted.
  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  testkit::ScriptedDialogs dialogs;
  testkit::PaintWatch watch;
  int flashTime_ = 0;
};

struct Arranged {
  const char* what;
  const char16_t* page;
  std::function<void(forms::Page&, testkit::ScriptedDialogs&)> arrange;  // with the page shown
};

TEST_F(HiddenPage, ComesBackPixelForPixelWithItsFocusAndPlace) {
  const Arranged cases[] = {
      {"the title picture and its buttons, the first focus on the unseen one", u"Form1", [](forms::Page&, auto&) {}},
      {"a chapter scrolled to its middle, the caret in the text", u"Form3",
       [](forms::Page& p, auto&) {
         QTextEdit* view = chapterView(p);
         view->setFocus();
         QTextCursor caret = view->textCursor();
         caret.setPosition(view->document()->characterCount() / 2);
         view->setTextCursor(caret);
         view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
       }},
      {"text printed with AutoRedraw", u"Form16",
       [](forms::Page& p, testkit::ScriptedDialogs& d) {
         d.answer(QStringLiteral("2"));
         d.answer(QStringLiteral("3"));
         p.button(u"Command1").click();
       }},
      {"a list filled by a click, an item chosen", u"Form13",
       [](forms::Page& p, auto&) {
         p.button(u"Command1").click();
         auto* list = static_cast<QListWidget*>(p.listBox(u"List1").widget());
         list->setFocus();
         list->setCurrentRow(3);
       }},
      {"a country chosen and more text typed after its currency", u"Form36",
       [](forms::Page& p, auto&) {
         static_cast<QListWidget*>(p.listBox(u"List1").widget())->setCurrentRow(7);
         QWidget* box = p.textBox(u"Text1").widget();
         box->setFocus();
         type(box, QStringLiteral(" 5"));
       }},
      {"a photo chosen in the album", u"Form37", [](forms::Page& p, auto&) { p.comboBox(u"Combo1").choose(1); }},
  };
  for (const Arranged& c : cases) {
    SCOPED_TRACE(c.what);
    textbook::resetPages();
    forms::Page& p = page(c.page);
    showPainted(p);
    // The reader drags the window aside, through the window system, not through the page.
    p.window()->windowHandle()->setFramePosition(QPoint(140, 90));
    c.arrange(p, dialogs);
    settle();
    const QImage before = settledScreen(p);
    QWidget* const focus = p.window()->focusWidget();
    const QRect frame = p.window()->frameGeometry();
    const int left = p.left(), top = p.top(), width = p.width(), height = p.height();

    // The index is shown meanwhile, as after a back button.
    forms::Page& index = page(u"Form5");
    showPainted(index);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(p.window()->windowHandle(), nullptr);
    EXPECT_EQ(p.window()->backingStore(), nullptr);
    // The handlers read the page's place and size while it is hidden (the flip-books wrap at its width).
    EXPECT_EQ(std::make_tuple(p.left(), p.top(), p.width(), p.height()), std::make_tuple(left, top, width, height));

    showPainted(p);
    settle();  // the focus comes back with the activation, just after the first paint
    const QImage after = settledScreen(p);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before) << "the page shows something else than before it was hidden";
    EXPECT_EQ(p.window()->focusWidget(), focus);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(p.window()->frameGeometry(), frame);
    EXPECT_TRUE(p.window()->isActiveWindow());
  }
}

TEST_F(HiddenPage, ComesBackMaximizedAndThenReturnsToItsOwnSize) {
  forms::Page& p = page(u"Form6");
  showPainted(p);
  const QRect normal = p.window()->geometry();
  p.window()->setWindowState(Qt::WindowMaximized);
  settle();
  const QRect maximized = p.window()->geometry();

  showPainted(page(u"Form5"));
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ(p.window()->windowHandle(), nullptr);
  showPainted(p);
  settle();
  EXPECT_EQ(p.window()->windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
  EXPECT_EQ(p.window()->geometry(), maximized);
  p.window()->setWindowState(Qt::WindowNoState);
  settle();
  EXPECT_EQ(p.window()->geometry(), normal);
}

TEST_F(HiddenPage, KeepsItsChapterWhereTheReaderLeftIt) {
  forms::Page& chapter = page(u"Form3");
  showPainted(chapter);
  QTextEdit* view = chapterView(chapter);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 3);
  QTextCursor caret = view->textCursor();
  caret.setPosition(1234);
  view->setTextCursor(caret);
  const int scrolled = view->verticalScrollBar()->value();

  hideAndSettle(chapter);
  showPainted(chapter);
  EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(view->textCursor().position(), 1234);
}

TEST_F(HiddenPage, GoesOnTickingWithoutItsWindow) {
  forms::Page& flipBook = page(u"Form30");
  showPainted(flipBook);
  const int before = flipBook.image(u"Image1").left();
  showPainted(page(u"Form5"));
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ(flipBook.window()->windowHandle(), nullptr);

  // Its timer runs every 100 ms; the event loop runs for half a second with the page hidden.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_NE(flipBook.image(u"Image1").left(), before);
  EXPECT_EQ(flipBook.window()->windowHandle(), nullptr);
  EXPECT_FALSE(flipBook.isVisible());
}

TEST_F(HiddenPage, ShownAgainAtOnceKeepsItsWindow) {
  // A go-to-page step that fails shows the page it left at once, before the event loop turns.
  forms::Page& index = page(u"Form5");
  showPainted(index);
  QWindow* native = index.window()->windowHandle();
  index.hide();
  index.show();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(index.isVisible());
  EXPECT_EQ(index.window()->windowHandle(), native);
}

TEST_F(HiddenPage, ACombosListOpensOverTheWindowThePageHasNow) {
  // The list is a window of its own, made on its first opening, that outlives the page's window.
  forms::Page& album = page(u"Form37");
  showPainted(album);
  auto* combo = static_cast<QComboBox*>(album.comboBox(u"Combo1").widget());
  combo->showPopup();
  combo->hidePopup();
  showPainted(page(u"Form5"));
  QCoreApplication::sendPostedEvents();
  showPainted(album);
  combo->showPopup();
  QWindow* list = combo->view()->window()->windowHandle();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->transientParent(), album.window()->windowHandle());
  combo->hidePopup();
}

TEST_F(HiddenPage, ReadingPageAfterPageDoesNotAddUpWindowMemory) {
  if (!book::kMeasuresMemory) GTEST_SKIP() << "resident memory means nothing under the sanitizer";
  QStringList visited;
  for (int n : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19}) visited << QStringLiteral("Form%1").arg(n);
  showPainted(page(visited.front()));
  const QSize client = page(visited.front()).window()->size();
  const long long backingStore = 4LL * client.width() * client.height();
  const long long start = memoryStatus("VmRSS");
  for (const QString& name : visited.mid(1)) showPainted(page(name));
  QCoreApplication::sendPostedEvents();
  const long long grown = memoryStatus("VmRSS") - start;
  // Kept backing stores would add one per page visited; building the pages costs far less.
  EXPECT_LT(grown, 3 * backingStore) << "resident memory grew by " << grown << " bytes over " << visited.size()
                                     << " pages";
}

}  // namespace
