// The four figures of the chapter on the programming environment, drawn in the classic window look.
#include "pictures.h"
#include "ui.h"

#include <QDir>
#include <QImageWriter>
#include <QPainterPath>
#include <QStringList>

#include <stdexcept>

namespace pictures {

namespace {

using namespace ui;

// A project kind's icon in the New Project list: a small window with a coloured badge.
void projectIcon(QPainter& p, QPoint at, const QColor& badge, const QString& tag) {
  // The outline drawn around this rectangle reaches one pixel past its width, to left + 26, so the
  // title strip starts at left + 1 and is 25 wide to stay within it.
  const QRect win(at.x(), at.y() + 2, 26, 22);
  p.fillRect(win, light);
  p.setPen(Qt::black);
  p.drawRect(win);
  p.fillRect(QRect(win.left() + 1, win.top() + 1, win.width() - 1, 4), navy);
  p.setPen(shadow);
  // Gives three text lines, at 8, 12 and 16 below the window's top, ending just short of the
  // badge.
  for (int y = win.top() + 8; y < win.bottom() - 2; y += 4) p.drawLine(win.left() + 3, y, win.left() + 13, y);
  // The badge hangs over the window's lower right corner, making the whole icon about 32 pixels
  // wide and 30 high. figure1 places its labels by those measures.
  const QRect b(at.x() + 14, at.y() + 12, 18, 18);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(badge);
  p.setPen(QPen(badge.darker(160), 1));
  p.drawEllipse(b);
  p.setPen(light);
  p.setFont(sans(8, true));
  p.drawText(b, Qt::AlignCenter, tag);
  // The painter is shared with the caller, so smoothing and the brush are switched off again; the
  // font and pen are left changed, and the caller sets its own.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
}

QImage figure1() {
  QImage img(272, 263, QImage::Format_RGB888);
  img.fill(face);
  QPainter p(&img);
  windowFrame(p, img.rect());
  titleBar(p, QRect(3, 3, 266, 18), "New Project", true, false);
  // The dialog's own close box and help box.
  for (int i = 0; i < 2; ++i) {
    // The close box stands at x = 252 and the help box 17 pixels to its left, at 235, which leaves
    // a 2-pixel gap between them.
    const QRect b(252 - i * 17, 5, 15, 13);
    p.fillRect(b, face);
    raised(p, b);
    p.setPen(Qt::black);
    p.setFont(sans(10, true));
    p.drawText(b, Qt::AlignCenter, i == 0 ? "x" : "?");
  }

  // Tabs: the first one is in front.
  const QStringList tabs = {QStringLiteral("Новый"), QStringLiteral("Существующий"), QStringLiteral("Последние")};
  const int tabWidths[] = {52, 92, 74};
  int x = 8;
  p.setFont(sans(11));
  for (int i = 0; i < 3; ++i) {
    // The front tab starts two pixels higher and is two taller, so all three share the bottom row
    // y = 45, where the page's top edge runs.
    const QRect t(x, i == 0 ? 26 : 28, tabWidths[i], i == 0 ? 20 : 18);
    p.fillRect(t, face);
    p.setPen(light);
    // The edges stop two pixels short of the upper corners, which makes the tabs look rounded.
    p.drawLine(t.left(), t.bottom(), t.left(), t.top() + 2);
    p.drawLine(t.left() + 2, t.top(), t.right() - 2, t.top());
    p.setPen(darkShadow);
    p.drawLine(t.right(), t.top() + 2, t.right(), t.bottom());
    p.setPen(Qt::black);
    p.drawText(t, Qt::AlignCenter, tabs[i]);
    x += tabWidths[i];
  }
  // The tab's page, joined to the front tab.
  const QRect page(6, 45, 260, 176);
  p.setPen(light);
  p.drawLine(page.left(), page.bottom(), page.left(), page.top());
  // The page's top edge is drawn in two pieces that leave out x from 8 to 60, the span of the
  // front tab, so that tab and page look like one surface. The gap follows the first tab's
  // position and its width of 52.
  p.drawLine(page.left(), page.top(), 8, page.top());
  p.drawLine(60, page.top(), page.right(), page.top());
  p.setPen(darkShadow);
  p.drawLine(page.right(), page.top(), page.right(), page.bottom());
  p.drawLine(page.right(), page.bottom(), page.left(), page.bottom());

  const QRect list(12, 51, 248, 164);
  p.fillRect(list, light);
  sunken(p, list);
  struct Kind {
    const char* name;
    QColor badge;
    const char* tag;
  };
  // The order fills the list row by row, three to a row, and the first entry is the one shown as
  // selected.
  const Kind kinds[] = {
      {"Standard EXE", QColor(0, 128, 0), "EXE"},     {"ActiveX EXE", QColor(200, 0, 0), "EXE"},
      {"ActiveX DLL", QColor(160, 0, 160), "DLL"},    {"ActiveX Control", QColor(0, 96, 192), "OCX"},
      {"VB Application Wizard", QColor(200, 120, 0), "W"}, {"Addin", QColor(0, 128, 128), "+"},
      {"ActiveX Document Dll", QColor(128, 64, 0), "DOC"}, {"ActiveX Document Exe", QColor(96, 96, 96), "DOC"},
      {"Data Project", QColor(0, 0, 160), "DB"},
  };
  for (int i = 0; i < 9; ++i) {
    const int col = i % 3;
    const int row = i / 3;
    // Cells are 81 pixels apart across and 52 down. Entry 4, in the middle column and row, lands
    // at (97, 106). The row height is the 30 pixels of the icon plus the 22 of the label.
    const QPoint cell(list.left() + 4 + col * 81, list.top() + 3 + row * 52);
    // An offset of 24 centres the 32-pixel icon over the 79-pixel label.
    projectIcon(p, QPoint(cell.x() + 24, cell.y()), kinds[i].badge, kinds[i].tag);
    const QRect label(cell.x(), cell.y() + 30, 79, 22);
    // Has to be set again for every entry, since projectIcon leaves its bold badge font in the
    // painter, and before the measuring below, which uses the current font.
    p.setFont(sans(9));
    if (i == 0) {
      // Measures with the same flags as the drawing call below, so the highlight fits the text as
      // it will be wrapped.
      const QRect hl = p.boundingRect(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kinds[i].name);
      p.fillRect(hl.adjusted(-2, 0, 2, 0), navy);
      p.setPen(light);
    } else {
      p.setPen(Qt::black);
    }
    p.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kinds[i].name);
  }

  // Three 78-pixel buttons with 7-pixel gaps run from x = 12 to 260, the same span as the list
  // above.
  button(p, QRect(12, 230, 78, 24), QStringLiteral("Открыть"), true);
  button(p, QRect(97, 230, 78, 24), QStringLiteral("Отмена"));
  button(p, QRect(182, 230, 78, 24), QStringLiteral("Справка"));
  return img;
}

// One tool of the toolbox, drawn into a 20 × 20 cell.
void toolGlyph(QPainter& p, const QRect& cell, int tool) {
  // Moving the origin to the cell's corner lets every case use coordinates from 0 to 19. The
  // matching restore also undoes the smoothing, pens, brushes and fonts that single cases set, so
  // no tool affects the next.
  p.save();
  p.translate(cell.topLeft());
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  // The numbers are the positions in figure2's toolbox, left to right and then down. A number
  // outside 0 to 17 draws nothing.
  switch (tool) {
    case 0: {  // pointer
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(Qt::black);
      const QPointF arrow[] = {{6, 3}, {6, 16}, {9, 13}, {12, 18}, {14, 17}, {11, 12}, {15, 12}};
      p.drawPolygon(arrow, 7);
      break;
    }
    case 1:  // picture box
      p.fillRect(QRect(3, 4, 14, 12), QColor(255, 255, 200));
      p.drawRect(3, 4, 14, 12);
      p.setBrush(QColor(0, 128, 0));
      p.drawPolygon(QPolygon({QPoint(4, 15), QPoint(9, 8), QPoint(16, 15)}));
      p.setBrush(Qt::yellow);
      p.drawEllipse(11, 6, 3, 3);
      break;
    case 2:  // label
      p.setFont(sans(15, true));
      p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, "A");
      break;
    case 3:  // text box
      p.fillRect(QRect(2, 5, 16, 10), light);
      p.drawRect(2, 5, 16, 10);
      p.setFont(sans(8));
      p.drawText(QRect(3, 5, 12, 10), Qt::AlignCenter, "ab");
      p.drawLine(15, 7, 15, 13);
      break;
    case 4:  // frame
      p.setPen(shadow);
      p.drawRect(2, 6, 15, 11);
      // This patch interrupts the frame's top line at y = 6, so the caption sits in a gap.
      p.fillRect(QRect(4, 3, 9, 6), face);
      p.setPen(Qt::black);
      p.setFont(sans(7));
      p.drawText(QRect(4, 2, 9, 7), Qt::AlignCenter, "xy");
      break;
    case 5:  // command button
      p.fillRect(QRect(2, 5, 16, 10), face);
      // The button is the tool's own picture, so it takes its edges from the same helper as other
      // raised parts.
      raised(p, QRect(2, 5, 16, 10));
      break;
    case 6:  // check box
      p.fillRect(QRect(4, 4, 12, 12), light);
      p.drawRect(4, 4, 12, 12);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(Qt::black, 2));
      p.drawPolyline(QPolygon({QPoint(6, 10), QPoint(9, 13), QPoint(14, 6)}));
      break;
    case 7:  // option button
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(light);
      p.drawEllipse(4, 4, 12, 12);
      p.setBrush(Qt::black);
      p.drawEllipse(8, 8, 4, 4);
      break;
    case 8:  // combo box
      p.fillRect(QRect(2, 6, 16, 8), light);
      p.drawRect(2, 6, 16, 8);
      p.fillRect(QRect(12, 7, 6, 7), face);
      p.setBrush(Qt::black);
      p.drawPolygon(QPolygon({QPoint(13, 9), QPoint(17, 9), QPoint(15, 12)}));
      break;
    case 9:  // list box
      p.fillRect(QRect(3, 3, 14, 14), light);
      p.drawRect(3, 3, 14, 14);
      for (int y = 6; y < 16; y += 3) p.drawLine(5, y, 11, y);
      p.fillRect(QRect(13, 4, 4, 13), face);
      break;
    case 10:  // horizontal scroll bar
      p.fillRect(QRect(2, 7, 16, 6), QColor(224, 224, 224));
      p.drawRect(2, 7, 16, 6);
      p.fillRect(QRect(8, 8, 4, 5), face);
      p.drawRect(8, 8, 4, 4);
      break;
    case 11:  // vertical scroll bar
      p.fillRect(QRect(7, 2, 6, 16), QColor(224, 224, 224));
      p.drawRect(7, 2, 6, 16);
      p.fillRect(QRect(8, 8, 5, 4), face);
      p.drawRect(8, 8, 4, 4);
      break;
    case 12:  // timer
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(light);
      p.drawEllipse(4, 5, 12, 12);
      p.drawLine(10, 11, 10, 7);
      p.drawLine(10, 11, 13, 11);
      p.fillRect(QRect(9, 2, 3, 3), Qt::black);
      break;
    case 13:  // drive list
      p.fillRect(QRect(3, 7, 14, 7), QColor(160, 160, 160));
      p.drawRect(3, 7, 14, 7);
      p.fillRect(QRect(13, 10, 2, 2), QColor(0, 200, 0));
      break;
    case 14:  // folder list
      p.setBrush(QColor(255, 224, 96));
      p.drawPolygon(QPolygon({QPoint(3, 6), QPoint(8, 6), QPoint(9, 8), QPoint(17, 8), QPoint(17, 16), QPoint(3, 16)}));
      break;
    case 15:  // file list
      p.setBrush(light);
      p.drawPolygon(QPolygon({QPoint(5, 3), QPoint(12, 3), QPoint(15, 6), QPoint(15, 17), QPoint(5, 17)}));
      for (int y = 8; y < 16; y += 3) p.drawLine(7, y, 13, y);
      break;
    case 16:  // shape
      p.setBrush(QColor(255, 255, 0));
      p.drawRect(3, 9, 8, 7);
      p.setBrush(QColor(255, 0, 0));
      // Smoothing is turned on only after the square, whose straight edges stay sharp, and before
      // the circle.
      p.setRenderHint(QPainter::Antialiasing);
      p.drawEllipse(8, 3, 9, 9);
      break;
    case 17:  // image
      p.fillRect(QRect(3, 4, 14, 12), QColor(170, 220, 255));
      p.drawRect(3, 4, 14, 12);
      p.setBrush(QColor(0, 160, 0));
      p.drawPolygon(QPolygon({QPoint(4, 15), QPoint(8, 9), QPoint(11, 12), QPoint(13, 10), QPoint(16, 15)}));
      break;
  }
  p.restore();
}

// A child window of the designer holding the empty form "Form1" with its grid of dots.
void formDesigner(QPainter& p, const QRect& r, const QString& caption) {
  // Works from the outside in, each rectangle derived from the one around it and painted over it.
  // For the 262 × 202 window of figure3 the form is 240 × 165 at (8, 25) and its client area 232 ×
  // 141 at (12, 45).
  windowFrame(p, r);
  titleBar(p, QRect(r.left() + 3, r.top() + 3, r.width() - 6, 16), caption, true);
  const QRect inside(r.left() + 4, r.top() + 21, r.width() - 8, r.height() - 25);
  p.fillRect(inside, light);
  // The margins are wider at the right and bottom, 10 and 8 pixels against 4, to leave room for
  // the sizing handles, which stand just outside the form.
  const QRect form(inside.left() + 4, inside.top() + 4, inside.width() - 14, inside.height() - 12);
  windowFrame(p, form);
  titleBar(p, QRect(form.left() + 3, form.top() + 3, form.width() - 6, 15), "Form1", true);
  const QRect client(form.left() + 4, form.top() + 20, form.width() - 8, form.height() - 24);
  p.fillRect(client, face);
  // The dots go on after the client area is filled, since the fill would wipe them out.
  dotGrid(p, client, 8);
  // The sizing handles of the selected form.
  for (QPoint h : {form.bottomRight(), QPoint(form.right(), form.center().y()), QPoint(form.center().x(), form.bottom())})
    p.fillRect(QRect(h.x() + 1, h.y() + 1, 5, 5), navy);
}

QImage figure2() {
  QImage img(504, 267, QImage::Format_RGB888);
  img.fill(face);
  QPainter p(&img);
  windowFrame(p, img.rect());
  titleBar(p, QRect(3, 3, 498, 17), "Project1 - Visual Basic [design]", true);

  const QStringList menu = {QStringLiteral("Файл"),  QStringLiteral("Правка"), QStringLiteral("Вид"),
                            QStringLiteral("Проект"), QStringLiteral("Формат"), QStringLiteral("Отладка"),
                            QStringLiteral("Запуск"), QStringLiteral("Сервис"), QStringLiteral("Окно"),
                            QStringLiteral("Справка")};
  p.setFont(sans(11));
  p.setPen(Qt::black);
  int x = 8;
  for (const QString& item : menu) {
    // Items are spaced by their measured width plus 12 pixels, so the menu adapts to the font. The
    // font must already be set, because the metrics come from the painter.
    const int w = p.fontMetrics().horizontalAdvance(item);
    p.drawText(x, 34, item);
    x += w + 12;
  }
  // A dark line with a light one right below it reads as an engraved groove between the menu and
  // the toolbar.
  p.setPen(shadow);
  p.drawLine(3, 39, 500, 39);
  p.setPen(light);
  p.drawLine(3, 40, 500, 40);

  // Toolbar buttons, flat, grouped by separators.
  const QColor glyphs[] = {light, QColor(255, 224, 96), QColor(0, 0, 160), QColor(200, 0, 0), QColor(0, 128, 0),
                           QColor(0, 128, 128), QColor(128, 0, 128), QColor(200, 120, 0)};
  x = 8;
  for (int i = 0; i < 18; ++i) {
    // A separator comes before buttons 4, 8 and 12 and shifts everything after it by 5 pixels.
    // Button 12 thus starts at 8 + 12 · 22 + 15 = 287.
    if (i == 4 || i == 8 || i == 12) {
      p.setPen(shadow);
      p.drawLine(x + 1, 44, x + 1, 60);
      x += 5;
    }
    const QRect b(x, 43, 20, 19);
    // Keeps the smoothing and brush of one button from reaching the next separator, which is drawn
    // without them.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(glyphs[i % 8]);
    if (i == 12) {  // run
      p.setBrush(QColor(0, 160, 0));
      p.drawPolygon(QPolygon({QPoint(x + 6, 47), QPoint(x + 15, 52), QPoint(x + 6, 57)}));
    } else if (i == 13) {  // break
      p.setBrush(Qt::black);
      p.drawRect(x + 6, 47, 2, 10);
      p.drawRect(x + 12, 47, 2, 10);
    } else if (i == 14) {  // end
      p.setBrush(Qt::black);
      p.drawRect(x + 6, 47, 9, 9);
    } else if (i % 3 == 0) {
      p.drawRect(QRect(b.left() + 5, b.top() + 3, 10, 13));
    } else if (i % 3 == 1) {
      p.drawRoundedRect(QRect(b.left() + 3, b.top() + 5, 14, 10), 2, 2);
    } else {
      p.drawEllipse(QRect(b.left() + 4, b.top() + 4, 11, 11));
    }
    p.restore();
    x += 22;
  }
  p.setPen(shadow);
  p.drawLine(3, 64, 500, 64);

  // The toolbox.
  const QRect box(3, 66, 50, 198);
  // This title strip is painted by hand, 12 pixels high, because the cells are laid out from
  // box.top() + 16, directly under it.
  windowFrame(p, box);
  p.fillRect(QRect(box.left() + 2, box.top() + 2, box.width() - 4, 12), navy);
  p.setPen(light);
  p.setFont(sans(9, true));
  p.drawText(QRect(box.left() + 4, box.top() + 2, 44, 12), Qt::AlignVCenter, "General");
  for (int t = 0; t < 18; ++t) {
    // Even numbers go to the left column and odd ones to the right. The last tool, 17, gets the
    // cell at (28, 242), which ends at y = 261, inside the toolbox's bottom edge at 263.
    const QRect cell(box.left() + 4 + (t % 2) * 21, box.top() + 16 + (t / 2) * 20, 20, 20);
    // The pointer is shown pressed in, as the chosen tool; its background must be painted before
    // the glyph.
    if (t == 0) {
      p.fillRect(cell, QColor(224, 224, 224));
      sunken(p, cell);
    }
    toolGlyph(p, cell, t);
  }

  // The work area with the form designer; project and properties windows on the right.
  const QRect work(56, 66, 322, 198);
  p.fillRect(work, shadow);
  sunken(p, work);
  formDesigner(p, QRect(62, 70, 300, 188), "Project1 - Form1 (Form)");

  const QRect project(381, 66, 120, 86);
  windowFrame(p, project);
  titleBar(p, QRect(384, 69, 114, 13), QStringLiteral("Проект - Project1"), false, false);
  const QRect tree(385, 85, 112, 63);
  p.fillRect(tree, light);
  sunken(p, tree);
  p.setFont(sans(9));
  p.setPen(Qt::black);
  p.drawText(390, 98, "Project1 (Project1)");
  p.drawText(398, 111, QStringLiteral("Формы"));
  // The highlight goes under the form's name and so is painted first. Each level of the tree is
  // indented 8 pixels: 390, 398, 406.
  p.fillRect(QRect(404, 116, 72, 12), navy);
  p.setPen(light);
  p.drawText(406, 125, "Form1 (Form1)");

  const QRect props(381, 154, 120, 110);
  windowFrame(p, props);
  titleBar(p, QRect(384, 157, 114, 13), QStringLiteral("Свойства - Form1"), false, false);
  const QRect grid(385, 173, 112, 87);
  p.fillRect(grid, light);
  sunken(p, grid);
  // Each row is a property name and its value. The loop below counts six rows, so the two must be
  // changed together.
  const char* rows[][2] = {{"(Name)", "Form1"},          {"Appearance", "1 - 3D"}, {"AutoRedraw", "False"},
                           {"BackColor", "&H8000000F&"}, {"BorderStyle", "2 - Sizable"}, {"Caption", "Form1"}};
  p.setFont(sans(8));
  for (int i = 0; i < 6; ++i) {
    // Rows are 14 pixels high. The last one starts at 245 and has its rule at 258, just inside the
    // grid, which ends at 259; a seventh would not fit.
    const int y = 175 + i * 14;
    p.setPen(QColor(192, 192, 192));
    p.drawLine(386, y + 13, 496, y + 13);
    p.drawLine(436, y, 436, y + 13);
    p.setPen(Qt::black);
    p.drawText(QRect(388, y, 47, 13), Qt::AlignVCenter, rows[i][0]);
    p.drawText(QRect(439, y, 57, 13), Qt::AlignVCenter, rows[i][1]);
  }
  return img;
}

// The form window from figure2 by itself, here filling the whole picture.
QImage figure3() {
  QImage img(262, 202, QImage::Format_RGB888);
  img.fill(face);
  QPainter p(&img);
  formDesigner(p, img.rect(), "Project1 - Form1 (Form)");
  return img;
}

// The page shows a figure in a box that cuts it off at about 300 × 195 pixels, so everything this
// one names stands in that corner.
QImage figure4() {
  QImage img(404, 223, QImage::Format_RGB888);
  img.fill(light);
  QPainter p(&img);

  // The window covers x from 92 to 291 and y from 50 to 189, which keeps it within the visible
  // corner and leaves the space above and to the left for the labels.
  const QRect win(92, 50, 200, 140);
  windowFrame(p, win);
  // The sizable border, drawn a little wider so that it can be pointed at.
  p.setPen(QPen(QColor(160, 160, 160), 1));
  // The right and bottom are pulled in by 3 rather than 2 because drawRect reaches one pixel past
  // the rectangle's size. The line then runs 2 pixels inside the window on all four sides.
  p.drawRect(win.adjusted(2, 2, -3, -3));
  titleBar(p, QRect(win.left() + 4, win.top() + 4, win.width() - 8, 18), "Form1", true);
  p.setFont(sans(11));
  p.setPen(Qt::black);
  p.drawText(win.left() + 10, win.top() + 37, QStringLiteral("Файл"));
  p.drawText(win.left() + 46, win.top() + 37, QStringLiteral("Правка"));
  p.drawText(win.left() + 96, win.top() + 37, QStringLiteral("Вид"));
  // Starts below the menu's text and ends 4 pixels short of the window's edges, so the border
  // stays visible for its arrow.
  const QRect client(win.left() + 4, win.top() + 42, win.width() - 8, win.height() - 46);
  p.fillRect(client, face);
  sunken(p, client);

  // The boxes at the right of the title bar: minimize, maximize, close.
  const int boxRight = win.right() - 6;
  const int boxWidth = 16;
  const QPointF close(boxRight - boxWidth / 2.0, win.top() + 7);
  const QPointF max(boxRight - boxWidth - 2 - boxWidth / 2.0, win.top() + 7);
  const QPointF min(boxRight - 2 * boxWidth - 2 - boxWidth / 2.0, win.top() + 7);

  // Set once for all the labels that follow, which relies on arrow leaving a usable font and pen
  // behind.
  p.setFont(sans(13, true));
  p.setPen(Qt::black);
  // Right alignment puts the end of the word next to the arrow's start at x = 208, however wide
  // the font makes it.
  p.drawText(QRect(120, 26, 86, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Кішірейту"));
  arrow(p, QPointF(208, 36), min);
  p.drawText(QRect(150, 2, 90, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Үлкейту"));
  arrow(p, QPointF(234, 19), max);
  p.drawText(QRect(252, 2, 48, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Жабу"));
  arrow(p, QPointF(274, 19), close);

  // The left-hand labels name the parts from top to bottom, and each arrow ends on its part: the
  // title bar at y = 62, the menu at 83, the work area at 140 and the lower border at 188.
  p.drawText(QRect(2, 53, 88, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Тақырып"));
  arrow(p, QPointF(68, 62), QPointF(99, 62));
  p.drawText(QRect(2, 76, 88, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Мәзір"));
  arrow(p, QPointF(48, 85), QPointF(100, 83));
  // The line break in the text needs twice the height of the other labels, 36 pixels instead of
  // 18.
  p.drawText(QRect(2, 112, 88, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Жұмыс\nаймағы"));
  arrow(p, QPointF(58, 131), QPointF(150, 140));
  p.drawText(QRect(2, 166, 88, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Жиектеме"));
  arrow(p, QPointF(76, 178), QPointF(108, 188));
  return img;
}

void saveJpeg(const QImage& source, const QString& path) {
  // The resolution is set on a copy, since the source is const.
  QImage image = source;
  image.setDotsPerMeterX(3780);  // 96 dots per inch in the JFIF header
  image.setDotsPerMeterY(3780);
  QImageWriter writer(path, "jpeg");
  writer.setQuality(92);
  // Asks for a baseline JPEG, stored in one pass from top to bottom.
  writer.setProgressiveScanWrite(false);
  // A failed write stops the run with the path and the writer's own reason in the message.
  if (!writer.write(image)) throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                                     writer.errorString().toStdString());
}

}  // namespace

void makeFigures(const QString& root) {
  const QString dir = root + "/content/pictures/";
  // QImageWriter doesn't create missing folders, so the directory must exist before the first
  // figure is saved.
  QDir().mkpath(dir);
  saveJpeg(figure1(), dir + "figure1.jpg");
  saveJpeg(figure2(), dir + "figure2.jpg");
  saveJpeg(figure3(), dir + "figure3.jpg");
  saveJpeg(figure4(), dir + "figure4.jpg");
}

}  // namespace pictures
