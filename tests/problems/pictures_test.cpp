// The flip-books Form30, Form31 and Form32, and Form37's photo album: which file each tick or
// choice reads, where the picture goes, how it wraps, and what a missing file does.
#include <QWidget>

#include "problem_page.h"

namespace {

using forms::Page;

class PicturePages : public problemtest::ProblemPage {
 protected:
  // Sizes the window so that its outer width, frame included, is `twips`.
  static void setOuterWidth(Page& page, int twips) {
    QWidget* window = page.window();
    const int frame = window->frameGeometry().width() - window->width();
    window->resize(twips / 15 - frame, window->height());
    ASSERT_EQ(page.width(), twips);
  }
};

TEST_F(PicturePages, EachTickShowsTheOtherPictureOneStepFurtherRight) {
  const struct {
    const char16_t* page;
    const char* fileB;  // the first tick's
    const char* fileA;
    int step;
  } cases[] = {
      {u"Form30", "f2.bmp", "f1.bmp", 100},
      {u"Form31", "h2.bmp", "h1.bmp", 100},
      {u"Form32", "a2.bmp", "a1.bmp", 200},  // never ticks in a run; given an interval it would
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.page).toStdString());
    Page& page = open(c.page);
    forms::Image& image = page.image(u"Image1");
    if (QStringView(c.page) == u"Form32") page.timer(u"Timer1").setInterval(200);
    const char* expected[] = {c.fileB, c.fileA, c.fileB, c.fileA};
    for (int tick = 1; tick <= 4; ++tick) {
      page.timer(u"Timer1").fireTick();
      EXPECT_EQ(shownFile(image), QString::fromUtf8(expected[tick - 1])) << "tick " << tick;
      EXPECT_EQ(image.left(), c.step * tick) << "tick " << tick;
    }
    EXPECT_TRUE(dialogs.errors.empty());
  }
}

TEST_F(PicturePages, Form32NeverTicksAndStaysAsLaidOut) {
  Page& page = open(u"Form32");
  page.timer(u"Timer1").fireTicks(5);
  EXPECT_TRUE(page.image(u"Image1").picture().isEmpty());
  EXPECT_EQ(page.image(u"Image1").left(), 2160);
}

TEST_F(PicturePages, ThePictureWrapsToTheRemainderOfTheWidthReadOnEachTick) {
  Page& page = open(u"Form30");
  forms::Image& image = page.image(u"Image1");
  forms::Timer& timer = page.timer(u"Timer1");
  setOuterWidth(page, 19005);
  timer.fireTicks(189);
  const struct {
    int width;  // the window's outer width before the tick
    int left;   // Image1's Left after it
  } ticks[] = {
      {19005, 19000},  // the 190th tick
      {19005, 95},     // the sum reached the width: the remainder, not 0
      {19005, 195},
  };
  for (const auto& t : ticks) {
    setOuterWidth(page, t.width);
    timer.fireTick();
    EXPECT_EQ(image.left(), t.left);
  }

  // Narrowed below the position: the next tick wraps at the new width. A window's width comes
  // in whole pixels of 15 twips, so 10005 stands in for 10000.
  Page& other = open(u"Form31");
  other.timer(u"Timer1").fireTicks(150);
  ASSERT_EQ(other.image(u"Image1").left(), 15000);
  setOuterWidth(other, 10005);
  other.timer(u"Timer1").fireTick();
  EXPECT_EQ(other.image(u"Image1").left(), 5095);
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PicturePages, AWindowWiderThanTheIntegerRangeOverflowsTheSumOnce) {
  Page& page = open(u"Form30");
  forms::Image& image = page.image(u"Image1");
  setOuterWidth(page, 33000);
  page.timer(u"Timer1").fireTicks(327);
  ASSERT_EQ(image.left(), 32700);
  page.timer(u"Timer1").fireTicks(3);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].number, 6);
  EXPECT_EQ(image.left(), 32700);
  EXPECT_FALSE(page.timer(u"Timer1").running());
}

TEST_F(PicturePages, AFileThatCannotBeReadIsReportedOnceAndStopsTheFlipBook) {
  const struct {
    bool missing;  // else spoiled
    int error;
  } cases[] = {{true, 53}, {false, 481}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    textbook::resetPages();
    dialogs.errors.clear();
    draw(QStringLiteral("f2.bmp"), 11);
    if (c.missing) {
      remove(QStringLiteral("f2.bmp"));
    } else {
      spoil(QStringLiteral("f2.bmp"));
    }
    Page& page = open(u"Form30");
    // Gone back to the index first: the hidden page's timer still ticks and fails.
    page.button(u"Command1").click();
    ASSERT_FALSE(page.isVisible());
    page.timer(u"Timer1").fireTicks(3);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0].number, c.error);
    EXPECT_FALSE(page.timer(u"Timer1").running());
    EXPECT_TRUE(page.image(u"Image1").picture().isEmpty());
    EXPECT_EQ(page.image(u"Image1").left(), 2280);
  }
}

TEST_F(PicturePages, TheAlbumShowsThePhotoOfTheChosenName) {
  const struct {
    const char* item;
    const char* file;
  } photos[] = {
      {"Тау суреті", "1.bmp"}, {"Хризонтема гулі", "2.bmp"}, {"Гортензия", "5.bmp"},
      {"Пенгвин", "4.bmp"},   {"Тюльпан", "3.bmp"},
  };
  Page& page = open(u"Form37");
  forms::ComboBox& combo = page.comboBox(u"Combo1");
  EXPECT_EQ(combo.text(), QStringLiteral("Фотография танданыз"));
  EXPECT_TRUE(page.image(u"Image1").picture().isEmpty());
  for (int index = 0; index < 5; ++index) {
    ASSERT_EQ(combo.list(index), QString::fromUtf8(photos[index].item));
    combo.choose(index);
    EXPECT_EQ(shownFile(page.image(u"Image1")), QString::fromUtf8(photos[index].file)) << photos[index].item;
  }

  // The same name again reads its file again.
  draw(QStringLiteral("3.bmp"), 24);
  combo.choose(4);
  EXPECT_EQ(page.image(u"Image1").picture().widthPixels(), 24);

  // Typing into the field raises no choice.
  combo.setText(QStringLiteral("Гортензия"));
  EXPECT_EQ(page.image(u"Image1").picture().widthPixels(), 24);
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PicturePages, AMissingPhotoIsReportedAndTheShownOneStays) {
  remove(QStringLiteral("5.bmp"));
  Page& page = open(u"Form37");
  forms::ComboBox& combo = page.comboBox(u"Combo1");
  combo.choose(4);
  combo.choose(2);  // "Гортензия"
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0].number, 53);
  EXPECT_EQ(shownFile(page.image(u"Image1")), QStringLiteral("3.bmp"));
  combo.choose(3);  // the album goes on working
  EXPECT_EQ(shownFile(page.image(u"Image1")), QStringLiteral("4.bmp"));
}

TEST_F(PicturePages, PicturesAndTheirPlacesSurviveAVisitToTheIndex) {
  Page& album = open(u"Form37");
  album.comboBox(u"Combo1").choose(1);
  visitIndex(album, u"Command1");
  EXPECT_EQ(shownFile(album.image(u"Image1")), QStringLiteral("2.bmp"));
  EXPECT_EQ(album.comboBox(u"Combo1").text(), QStringLiteral("Хризонтема гулі"));

  Page& flipBook = open(u"Form31");
  flipBook.timer(u"Timer1").fireTicks(2);
  // The animation goes on while the index is shown and is not restarted on the return.
  visitIndex(flipBook, u"Command1", [&] { flipBook.timer(u"Timer1").fireTicks(3); });
  EXPECT_EQ(shownFile(flipBook.image(u"Image1")), QStringLiteral("h2.bmp"));
  EXPECT_EQ(flipBook.image(u"Image1").left(), 500);
}

}  // namespace
