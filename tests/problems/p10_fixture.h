#pragma once
// Scripted dialogs for every test, drive D: in a temporary folder of small bitmaps that tell apart
// by their colours, and the steps a user takes between pages. The two pictures of each flip-book,
// and the album's first two photos, share one size, as such pictures do, so that a new picture
// must be shown for what it is, not for a new size.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <map>

#include "page_test.h"
#include "shell/navigation.h"
#include "support/scripted_dialogs.h"

namespace p10 {

class ProblemPageTest : public problemtest::PageTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(drive.isValid());
    for (const auto& [file, bitmap] : bitmaps()) draw(file, bitmap.widthPixels);
    driveBefore = qgetenv("TEXTBOOK_DRIVE_D");
    qputenv("TEXTBOOK_DRIVE_D", drive.path().toUtf8());
    problemtest::PageTest::SetUp();
  }
  void TearDown() override {
    problemtest::PageTest::TearDown();
    qputenv("TEXTBOOK_DRIVE_D", driveBefore);
  }

  struct Bitmap {
    int widthPixels;
    QRgb colour;  // each file's own
  };

  // Every file of drive D: the pages read.
  static const std::map<QString, Bitmap>& bitmaps() {
    static const std::map<QString, Bitmap> all = {
        {QStringLiteral("f1.bmp"), {10, 0xFF1010A0}}, {QStringLiteral("f2.bmp"), {10, 0xFF10A010}},
        {QStringLiteral("h1.bmp"), {12, 0xFFA01010}}, {QStringLiteral("h2.bmp"), {12, 0xFF10A0A0}},
        {QStringLiteral("a1.bmp"), {14, 0xFFA010A0}}, {QStringLiteral("a2.bmp"), {14, 0xFFA0A010}},
        {QStringLiteral("1.bmp"), {21, 0xFF204060}},  {QStringLiteral("2.bmp"), {21, 0xFF602040}},
        {QStringLiteral("3.bmp"), {23, 0xFF406020}},  {QStringLiteral("4.bmp"), {24, 0xFF206040}},
        {QStringLiteral("5.bmp"), {25, 0xFF402060}},
    };
    return all;
  }

  // The file whose picture the image shows, "" when it shows none.
  static QString shownFile(const forms::Image& image) {
    if (image.picture().isEmpty()) return {};
    const QRgb shown = image.picture().image().pixel(0, 0) | 0xFF000000;
    for (const auto& [file, bitmap] : bitmaps()) {
      if (bitmap.colour == shown) return file;
    }
    return QStringLiteral("?");
  }

  void draw(const QString& file, int widthPixels) {
    QImage image(widthPixels, 8, QImage::Format_RGB888);
    image.fill(QColor::fromRgb(bitmaps().at(file).colour));
    ASSERT_TRUE(image.save(drive.filePath(file), "BMP"));
  }
  void remove(const QString& file) { ASSERT_TRUE(QFile::remove(drive.filePath(file))); }
  void spoil(const QString& file) {
    QFile f(drive.filePath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("BM no picture follows");
  }

  // Back to the index with the page's own back button, then the page again from the index.
  // `whileAway` runs while the index is shown.
  template <class Away>
  static void visitIndex(forms::Page& page, QStringView backButton, Away whileAway) {
    page.button(backButton).click();
    forms::Page& index = textbook::pages().instance(u"Form5");
    ASSERT_FALSE(page.isVisible());
    ASSERT_TRUE(index.isVisible());
    whileAway();
    textbook::goToPage(index, page.name());
    ASSERT_TRUE(page.isVisible());
  }

  testkit::ScriptedDialogs dialogs;
  QTemporaryDir drive;
  QByteArray driveBefore;
};

}  // namespace p10
