/*
 * Drives a problem page through its controls and turns what a click does into values that a test
 * can compare. The scripted dialogs collect the run-time errors, so click learns of a failure by
 * counting them, outcome adds a reading of the controls before and after, and check repeats that
 * for each row on one page. The bitmap table ties the drive to the images: draw paints a file in
 * its table colour, and shownFile finds the file again from that colour.
 */
#include "problem_page.h"

#include <QAbstractButton>
#include <QColor>
#include <QFile>
#include <QImage>

namespace problemtest {

void ProblemPage::SetUp() {
  ASSERT_TRUE(drive.isValid());
  for (const auto& [file, bitmap] : bitmaps()) draw(file, bitmap.widthPixels);
  // The variable belongs to the whole process, so its old value is kept for TearDown to put back.
  driveBefore_ = qgetenv("TEXTBOOK_DRIVE_D");
  qputenv("TEXTBOOK_DRIVE_D", drive.path().toUtf8());
}

void ProblemPage::TearDown() { qputenv("TEXTBOOK_DRIVE_D", driveBefore_); }

forms::Page& ProblemPage::open(QStringView name) {
  forms::Page& page = textbook::pages().instance(name);
  page.show();
  return page;
}

void ProblemPage::type(forms::Page& page, const QStringList& boxes, const QStringList& texts) {
  // The boxes set the count: a row with fewer texts yields empty strings, which clear what an
  // earlier row typed.
  for (qsizetype i = 0; i < boxes.size(); ++i) page.textBox(boxes[i]).setText(texts.value(i));
}

QString ProblemPage::read(forms::Page& page, QStringView control) {
  forms::Control& shown = page.control(control);
  switch (shown.kind()) {
    case forms::ControlKind::Label:
      return static_cast<forms::Label&>(shown).caption();
    case forms::ControlKind::TextBox:
      return static_cast<forms::TextBox&>(shown).text();
    default:
      // This failure is not fatal: the test runs on with an empty text.
      ADD_FAILURE() << control.toString().toStdString() << " shows no text to read";
      return {};
  }
}

QStringList ProblemPage::read(forms::Page& page, const QStringList& controls) {
  QStringList shown;
  for (const QString& name : controls) shown << read(page, name);
  return shown;
}

int ProblemPage::click(forms::Page& page, QStringView button) {
  // Errors pile up over the whole test, so only growth past this count belongs to this click.
  const auto before = dialogs.errors.size();
  page.button(button).click();
  if (dialogs.errors.size() == before) return 0;
  EXPECT_EQ(dialogs.errors.size(), before + 1) << "one click, one error box";
  EXPECT_FALSE(dialogs.errors.back().text.isEmpty());
  return dialogs.errors.back().number;
}

QStringList ProblemPage::outcome(forms::Page& page, QStringView button, const QStringList& controls) {
  const QStringList before = read(page, controls);
  const int error = click(page, button);
  const QStringList after = read(page, controls);
  if (!error) return after;
  EXPECT_EQ(after, before) << "a failed click changed " << controls.join(u' ').toStdString();
  // One entry, however many controls were read: error 6 with two result labels gives {"error 6"}.
  return {QStringLiteral("error %1").arg(error)};
}

QString ProblemPage::outcome(forms::Page& page, QStringView button, QStringView control) {
  // front() has an entry on both paths: the one control's text or the one error.
  return outcome(page, button, QStringList{control.toString()}).front();
}

void ProblemPage::select(forms::Page& page, QStringView option) {
  qobject_cast<QAbstractButton*>(page.optionButton(option).widget())->click();
}

void ProblemPage::check(const Layout& layout, std::initializer_list<Row> rows) {
  forms::Page& page = open(layout.page);
  for (const Row& row : rows) {
    SCOPED_TRACE((QString::fromUtf16(layout.page) + u' ' + row.typed.join(u'|')).toStdString());
    type(page, layout.boxes, row.typed);
    EXPECT_EQ(outcome(page, layout.compute, layout.results), row.shown);
    // The handler must also leave the input boxes as typed.
    for (qsizetype i = 0; i < layout.boxes.size(); ++i)
      EXPECT_EQ(page.textBox(layout.boxes[i]).text(), row.typed.value(i));
  }
}

void ProblemPage::visitIndex(forms::Page& page, QStringView backButton, const std::function<void()>& whileAway) {
  page.button(backButton).click();
  forms::Page& index = textbook::pages().instance(u"Form5");
  ASSERT_FALSE(page.isVisible());
  ASSERT_TRUE(index.isVisible());
  if (whileAway) whileAway();
  textbook::goToPage(index, page.name());
  ASSERT_TRUE(page.isVisible());
}

const std::map<QString, ProblemPage::Bitmap>& ProblemPage::bitmaps() {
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

QString ProblemPage::shownFile(const forms::Image& image) {
  if (image.picture().isEmpty()) return {};
  // Table colours are opaque, so alpha is forced to FF before comparing. The colours must stay
  // distinct, or the first match by file name would win.
  const QRgb shown = image.picture().image().pixel(0, 0) | 0xFF000000;
  for (const auto& [file, bitmap] : bitmaps()) {
    if (bitmap.colour == shown) return file;
  }
  // Tells a picture of unknown colour from no picture, which gives an empty string.
  return QStringLiteral("?");
}

void ProblemPage::draw(const QString& file, int widthPixels) {
  QImage image(widthPixels, 8, QImage::Format_RGB888);
  // The file must be in the table, as at() throws otherwise; the width may differ from the
  // table's, since shownFile goes by colour alone.
  image.fill(QColor::fromRgb(bitmaps().at(file).colour));
  ASSERT_TRUE(image.save(drive.filePath(file), "BMP"));
}

void ProblemPage::remove(const QString& file) { ASSERT_TRUE(QFile::remove(drive.filePath(file))); }

// The file still exists but holds no bitmap, so the flip-book test expects error 481 here and 53
// after remove.
void ProblemPage::spoil(const QString& file) {
  QFile f(drive.filePath(file));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("BM no picture follows");
}

}  // namespace problemtest
