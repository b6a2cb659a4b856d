#pragma once
// The Qt widgets behind pages and controls. Internal to the page layer.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "runtime/page/controls.h"

class QMenuBar;

namespace forms {

class Page;

// The client area: background colour, background picture, then the drawing layer. The controls
// are its children, so they stand above all of it.
class Surface : public QWidget {
 public:
  explicit Surface(QWidget* parent);

  void setBackColor(std::uint32_t colour);
  std::uint32_t backColor() const { return backColor_; }
  void setPicture(QImage picture);
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  bool autoRedraw() const { return autoRedraw_; }
  std::uint32_t foreColor = 0x80000012;

  // Draws onto the layer and shows the change at once; `area` is the touched part, in pixels.
  void draw(const std::function<void(QPainter&)>& paint, const QRect& area);
  // Without AutoRedraw the drawing is not kept: the window system's repaints wipe it, and the
  // layer it was drawn on is given back.
  void forgetDrawing();
  const QImage& layer() const { return layer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitLayer();
  std::uint32_t backColor_ = 0x8000000F;
  QImage picture_;
  QImage layer_;
  bool autoRedraw_ = false;
};

// A page's top-level window: an optional menu bar above the client area.
//
// A hidden page holds no window memory: its native window and backing store (a full-size image of
// the window) are given back once it is hidden, and the next show makes new ones where the old
// window stood. Everything the page shows lives in its widgets and its surface, so it comes back
// as it was.
class PageWindow : public QWidget {
 public:
  explicit PageWindow(Page& page);
  Surface* surface() const { return surface_; }
  QMenuBar* menuBar();  // made on first use
  void setClientSize(int widthPixels, int heightPixels);
  // Called after hide(): the native window goes once the event that hid it has been handled.
  void releaseWhenHidden();
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void release();

  Page& page_;
  Surface* surface_;
  QMenuBar* menuBar_ = nullptr;
  struct Released {
    QPoint place;  // the frame's top-left corner
    QRect normal;  // the geometry it had before it was maximized
    Qt::WindowStates state;  // maximized or full screen, else none
  };
  std::optional<Released> released_;
};

// The lines a label shows its caption in: broken at blanks (and at line breaks in the caption);
// a word wider than the box is broken where it reaches the edge. A blank where a line breaks is
// not shown.
QStringList labelLines(const QString& caption, const QFontMetrics& metrics, int width);

// A label drawn by those lines, cut at its bottom.
class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(QWidget* parent) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A standard button whose caption wraps inside it; Enter clicks it as Space does.
class WrapButton : public QPushButton {
 public:
  explicit WrapButton(QWidget* parent) : QPushButton(parent) {}
  QString caption;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A check box or option button answers a click anywhere in its box, not only on its indicator
// and caption.
template <class Button>
class WholeBoxButton : public Button {
 public:
  explicit WholeBoxButton(QWidget* parent) : Button(parent) {}

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// An editable combo box that tells a choice from the list apart from the reader's typing: Qt
// would take a typed item name, confirmed with Enter or by leaving the field, as a choice.
class ComboWidget : public QComboBox {
 public:
  explicit ComboWidget(QWidget* parent);
  bool popupOpen() const;
  bool editing() const { return editing_; }
  void showPopup() override;

 private:
  class Field;
  bool opening_ = false;
  bool editing_ = false;
};

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(Shape& shape, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape& shape_;
};

class LineWidget : public QWidget {
 public:
  LineWidget(Line& line, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Line& line_;
};

class ImageWidget : public QWidget {
 public:
  ImageWidget(Image& image, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Image& image_;
};

}  // namespace forms
