// LoadPicture of a bitmap that is there but that the program may not read: error 70, not the
// error of a bad picture. The superuser reads every file, so then the check runs again in a
// child process of this test program as an ordinary user.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include "runtime/error.h"
#include "runtime/page/picture.h"
#include "support/print_qstring.h"

namespace {

constexpr uid_t kNobody = 65534;

TEST(PictureAccess, AFileThatMayNotBeReadIsErrorSeventy) {
  if (geteuid() == 0) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=PictureAccess.*")});
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
      if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(77);
    });
    child.start();
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    if (child.exitCode() == 77) GTEST_SKIP() << "cannot become an ordinary user to try a file root may read";
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return;
  }

  QTemporaryDir drive;
  ASSERT_TRUE(drive.isValid());
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  for (const char* name : {"open.bmp", "locked.bmp"}) ASSERT_TRUE(image.save(drive.filePath(QLatin1String(name)), "BMP"));
  ASSERT_TRUE(QFile::setPermissions(drive.filePath(QStringLiteral("locked.bmp")), QFileDevice::WriteOwner));
  const QByteArray before = qgetenv("TEXTBOOK_DRIVE_D");
  qputenv("TEXTBOOK_DRIVE_D", drive.path().toUtf8());

  EXPECT_EQ(forms::loadPicture(QStringLiteral("D:\\open.bmp")).widthPixels(), 6);
  try {
    forms::loadPicture(QStringLiteral("D:\\locked.bmp"));
    ADD_FAILURE() << "a file the program may not read was loaded";
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.number(), 70);
    EXPECT_EQ(e.text(), QStringLiteral("Permission denied"));
  }
  qputenv("TEXTBOOK_DRIVE_D", before);
}

}  // namespace
