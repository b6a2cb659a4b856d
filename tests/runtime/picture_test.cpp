// LoadPicture: drive D: resolves inside its folder and nowhere else; errors 53 and 481.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "fixture.h"
#include "runtime/error.h"
#include "runtime/page/page.h"
#include "runtime/page/picture.h"

namespace {

// Builds a throwaway folder, points TEXTBOOK_DRIVE_D at it and loads pictures by path, checking
// what loads and which number a refusal carries. SetUp fills a new folder for each fixture test,
// so a test may overwrite or delete files without touching another's. One bitmap lies beside the
// drive folder as the target of the paths that climb out. The last test does without the fixture
// because it needs the variable unset.
class DriveD : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    root = temp.path() + QStringLiteral("/drive");
    QDir().mkpath(root + QStringLiteral("/sub"));
    picture(root + QStringLiteral("/f1.bmp"), 20, 10, "BMP");
    picture(root + QStringLiteral("/photo.jpg"), 8, 8, "JPEG");
    picture(root + QStringLiteral("/sub/inner.bmp"), 4, 4, "BMP");
    picture(root + QStringLiteral("/still.png"), 4, 4, "PNG");
    picture(temp.path() + QStringLiteral("/secret.bmp"), 4, 4, "BMP");
    write(root + QStringLiteral("/broken.bmp"), "BM this is no bitmap");
    write(root + QStringLiteral("/notes.txt"), "text");
    // The link's own path is inside the folder and only its target is outside, so a check of the
    // path's spelling alone would let it through.
    QFile::link(temp.path() + QStringLiteral("/secret.bmp"), root + QStringLiteral("/link.bmp"));
    before = qgetenv("TEXTBOOK_DRIVE_D");
    qputenv("TEXTBOOK_DRIVE_D", root.toUtf8());
  }
  void TearDown() override { qputenv("TEXTBOOK_DRIVE_D", before); }

  static void picture(const QString& path, int w, int h, const char* format) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(path, format));
  }
  static void write(const QString& path, const char* bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Owns everything the tests write: the directory is removed when the fixture object goes. root
  // is one level below it, which leaves room for a file outside the drive.
  QTemporaryDir temp;
  QString root;
  QByteArray before;
};

TEST_F(DriveD, PathsResolveInsideTheFolderAndErrorsAreNumbered) {
  struct Case {
    const char* path;
    int error;  // 0: loads
  } cases[] = {
      {"D:\\f1.bmp", 0},
      {"d:\\F1.bmp", 53},  // the folder's own file names decide, as they are
      {"d:\\f1.bmp", 0},
      {"D:\\photo.jpg", 0},
      {"D:\\sub\\inner.bmp", 0},
      {"D:/sub/inner.bmp", 0},
      {"f1.bmp", 0},
      {"D:\\missing.bmp", 53},
      {"D:\\sub", 53},
      {"D:\\..\\secret.bmp", 53},
      {"D:\\sub\\..\\..\\secret.bmp", 53},
      {"D:\\link.bmp", 53},  // a link leading out is no way out
      {"C:\\f1.bmp", 53},
      {"", 53},
      {"D:\\broken.bmp", 481},
      {"D:\\notes.txt", 481},
      {"D:\\still.png", 481},
  };
  for (const Case& c : cases) {
    const QString path = QString::fromUtf8(c.path);
    // Both outcomes are held against the same number: a path that loads although 53 is expected
    // fails at the comparison with 0, one that throws although 0 is expected fails in the handler.
    try {
      const forms::Picture p = forms::loadPicture(path);
      EXPECT_EQ(c.error, 0) << c.path << " loaded";
      EXPECT_FALSE(p.isEmpty()) << c.path;
    } catch (const forms::RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error) << c.path;
    }
  }
}

TEST_F(DriveD, EveryLoadReadsTheFileAnew) {
  EXPECT_EQ(forms::loadPicture(QStringLiteral("D:\\f1.bmp")).widthPixels(), 20);
  // Same path, other width: 30 can only come from reading the file again, so a cache keyed by path
  // would fail here.
  picture(root + QStringLiteral("/f1.bmp"), 30, 10, "BMP");
  EXPECT_EQ(forms::loadPicture(QStringLiteral("D:\\f1.bmp")).widthPixels(), 30);
  QFile::remove(root + QStringLiteral("/f1.bmp"));
  EXPECT_THROW(forms::loadPicture(QStringLiteral("D:\\f1.bmp")), forms::RuntimeError);
}

TEST_F(DriveD, AnImageTakesItsPicturesSizeAndKeepsItsPlace) {
  auto page = testkit::pageFromText(QStringLiteral("Album"),
                                    QStringLiteral("Page Album\nImage Image1\n  Left = 840\n  Top = 1440\n  Width = 4215\n  Height = 3855\n"));
  forms::Image& image = page->image(u"Image1");
  EXPECT_TRUE(image.picture().isEmpty());
  image.setPicture(forms::loadPicture(QStringLiteral("D:\\f1.bmp")));
  // Twips, 15 to a pixel: the 20 by 10 bitmap turns the 4215 by 3855 of the page text into 300 by
  // 150.
  EXPECT_EQ(image.width(), 20 * 15);
  EXPECT_EQ(image.height(), 10 * 15);
  image.setLeft(100);
  EXPECT_EQ(image.left(), 100);
  EXPECT_EQ(image.top(), 1440);
  // In pixels 1440 / 15 = 96 and 100 / 15 = 6.67, which must be rounded to 7, not cut to 6.
  EXPECT_EQ(image.widget()->geometry(), QRect(7, 96, 20, 10));
}

TEST(DriveDDefault, IsTheSampleFolderOfTheSourceTree) {
  const QByteArray before = qgetenv("TEXTBOOK_DRIVE_D");
  qunsetenv("TEXTBOOK_DRIVE_D");
  EXPECT_EQ(forms::driveDFolder(), QStringLiteral(TEXTBOOK_SOURCE_DIR "/content/drive-d"));
  qputenv("TEXTBOOK_DRIVE_D", before);
}

}  // namespace
