#pragma once
// Scripted dialogs for every test, drive D: in a temporary folder of small bitmaps that tell apart
// by their widths, and the steps a user takes between pages.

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
    for (const auto& [file, widthPixels] : bitmapWidths()) draw(file, widthPixels);
    driveBefore = qgetenv("TEXTBOOK_DRIVE_D");
    qputenv("TEXTBOOK_DRIVE_D", drive.path().toUtf8());
    problemtest::PageTest::SetUp();
  }
  void TearDown() override {
    problemtest::PageTest::TearDown();
    qputenv("TEXTBOOK_DRIVE_D", driveBefore);
  }

  // Every file of drive D: the pages read, each as wide as no other.
  static const std::map<QString, int>& bitmapWidths() {
    static const std::map<QString, int> widths = {
        {QStringLiteral("f1.bmp"), 10}, {QStringLiteral("f2.bmp"), 11}, {QStringLiteral("h1.bmp"), 12},
        {QStringLiteral("h2.bmp"), 13}, {QStringLiteral("a1.bmp"), 14}, {QStringLiteral("a2.bmp"), 15},
        {QStringLiteral("1.bmp"), 21},  {QStringLiteral("2.bmp"), 22},  {QStringLiteral("3.bmp"), 23},
        {QStringLiteral("4.bmp"), 24},  {QStringLiteral("5.bmp"), 25},
    };
    return widths;
  }

  // The file whose picture the image shows, "" when it shows none.
  static QString shownFile(const forms::Image& image) {
    if (image.picture().isEmpty()) return {};
    for (const auto& [file, widthPixels] : bitmapWidths()) {
      if (widthPixels == image.picture().widthPixels()) return file;
    }
    return QStringLiteral("?");
  }

  void draw(const QString& file, int widthPixels) {
    QImage image(widthPixels, 8, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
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
