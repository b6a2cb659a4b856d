// What the title, contents and index pages show, pixel by pixel: the background picture at its
// own size from the top-left corner, BackColor where it does not reach, and the buttons at the
// places their twips give (15 twips to the pixel).
#include <QImage>
#include <QRect>

#include "runtime/page/controls.h"
#include "shell_fixture.h"
#include "support/grab.h"

namespace shelltest {
namespace {

using Grabs = Shell;

struct Look {
  const char16_t* page;
  const char* picture;  // nullptr: none
  QSize client;         // in pixels
};

// The page's own background at a point: its picture where the picture reaches, else BackColor.
QRgb backdrop(const QImage& picture, QPoint at) {
  static const QRgb backColor = qRgb(128, 255, 255);  // &H00FFFF80&
  return picture.rect().contains(at) ? picture.pixel(at) : backColor;
}

TEST_F(Grabs, PictureBackColorAndButtonsWhereTheyBelong) {
  const Look looks[] = {
      {u"Form1", ":/content/pictures/title.bmp", {1259, 536}},
      {u"Form2", ":/content/pictures/contents.bmp", {1259, 633}},
      {u"Form5", nullptr, {1259, 633}},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(QString::fromUtf16(look.page).toStdString());
    textbook::resetPages();
    forms::Page& p = page(look.page);
    p.show();
    const QImage shown = testkit::grab(p.surface());
    ASSERT_EQ(shown.size(), look.client);
    QImage picture;
    if (look.picture) {
      ASSERT_TRUE(picture.load(QString::fromLatin1(look.picture)));
      picture = picture.convertToFormat(QImage::Format_RGB32);
    }

    // Buttons: wholly covered by the button, nothing of the backdrop inside (the rounded corners
    // of some styles aside); labels draw their text over the backdrop.
    std::vector<QRect> covered;
    for (forms::Control* c : p.controls()) {
      auto* placed = dynamic_cast<forms::PlacedControl*>(c);
      if (!placed) continue;
      const QRect box(placed->left() / 15, placed->top() / 15, placed->width() / 15, placed->height() / 15);
      EXPECT_EQ(placed->widget()->geometry(), box) << c->name().toStdString();
      covered.push_back(box);
      if (c->kind() != forms::ControlKind::CommandButton) continue;
      const QRect inner = box.adjusted(2, 2, -2, -2) & shown.rect();
      int backdropInside = 0;
      for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
          backdropInside += shown.pixel(x, y) == backdrop(picture, {x, y});
      EXPECT_EQ(backdropInside, 0) << c->name().toStdString();
    }

    int wrong = 0;
    QPoint firstWrong;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QPoint at(x, y);
        if (std::any_of(covered.begin(), covered.end(), [&](const QRect& r) { return r.contains(at); })) continue;
        if (shown.pixel(at) != backdrop(picture, at) && wrong++ == 0) firstWrong = at;
      }
    }
    EXPECT_EQ(wrong, 0) << "first at " << firstWrong.x() << ", " << firstWrong.y();
  }
}

TEST_F(Grabs, ButtonsStandAtTheirStoredPlaces) {
  const struct {
    const char16_t* page;
    const char16_t* button;
    QRect pixels;
  } cases[] = {
      {u"Form1", u"Command2", {1056, 472, 113, 41}},
      {u"Form1", u"Command1", {1360, 672, 105, 33}},  // beyond the client area: never seen
      {u"Form2", u"Command1", {360, 56, 433, 65}},
      {u"Form2", u"Command5", {360, 296, 433, 65}},
      {u"Form2", u"Command6", {1112, 512, 113, 33}},
      {u"Form5", u"Command1", {24, 80, 161, 41}},
      {u"Form5", u"Command9", {24, 528, 161, 41}},
      {u"Form5", u"Command36", {552, 472, 153, 41}},
      {u"Form5", u"Command11", {920, 528, 137, 41}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1.%2").arg(QString::fromUtf16(c.page), QString::fromUtf16(c.button)).toStdString());
    page(c.page).show();
    QWidget* button = page(c.page).button(c.button).widget();
    EXPECT_EQ(button->geometry(), c.pixels);
    EXPECT_EQ(button->isVisibleTo(page(c.page).window()), true);
  }
  EXPECT_FALSE(page(u"Form1").surface()->rect().intersects(page(u"Form1").button(u"Command1").widget()->geometry()));
}

// The index's heading is transparent: its text stands on the page colour.
TEST_F(Grabs, TheIndexHeadingIsTextOnThePageColour) {
  forms::Page& index = page(u"Form5");
  index.show();
  const QImage shown = testkit::grab(index.surface());
  const QRect heading(216, 24, 601, 25);
  EXPECT_GT(testkit::countColour(shown, QColor(128, 255, 255), heading), heading.width() * heading.height() / 2);
  EXPECT_EQ(testkit::darkBands(shown, heading), 1);
}

}  // namespace
}  // namespace shelltest
