#pragma once
// The controls of a page, with the members the handlers use. Positions and sizes are in twips
// (15 twips per logical pixel), colours are &H00BBGGRR values (&H800000nn: a system colour).
// Every control is made by its page when the page loads; handlers reach them through the
// page's typed accessors (Page::label(u"Label1"), ...).

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "runtime/page/picture.h"

class QWidget;
class QTimer;
class QAction;
class QTextDocument;

namespace forms {

class Page;

enum class ControlKind {
  CommandButton, Label, TextBox, ListBox, ComboBox, CheckBox, OptionButton,
  Timer, Shape, Line, Image, PictureBox, Menu, RichTextBox,
};

QString kindName(ControlKind kind);

class Control {
 public:
  Control(QString name, ControlKind kind) : name_(std::move(name)), kind_(kind) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  // The Qt widget that shows the control; nullptr for a timer or a menu.
  virtual QWidget* widget() const { return nullptr; }
  // Whether the control can take the focus (labels, shapes, lines, images and timers cannot).
  virtual bool takesFocus() const { return false; }

 private:
  QString name_;
  ControlKind kind_;
};

// A control shown in the page's client area.
class VisibleControl : public Control {
 public:
  VisibleControl(QString name, ControlKind kind, QWidget* widget);
  QWidget* widget() const override { return widget_; }
  bool visible() const { return visible_; }
  void setVisible(bool visible);

 protected:
  // For controls whose widget draws from the control itself and so is made after it.
  void adopt(QWidget* widget);
  QWidget* widget_;

 private:
  bool visible_ = true;
};

// A visible control placed by Left, Top, Width and Height.
class PlacedControl : public VisibleControl {
 public:
  using VisibleControl::VisibleControl;
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void move(int left, int top, int width, int height);

 protected:
  void place();

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A control whose Click the reader raises. The control hooks its widget's one signal for a new
// value, so every way of working it (mouse, keyboard, assistive technology) raises one Click; a
// value the program sets raises none.
class ClickSource {
 public:
  void onClick(std::function<void()> raise) { raise_ = std::move(raise); }

 protected:
  void raiseClick() const {
    if (raise_) raise_();
  }

 private:
  std::function<void()> raise_;
};

class CommandButton : public PlacedControl, public ClickSource {
 public:
  CommandButton(QString name, QWidget* parent);
  QString caption() const;
  void setCaption(const QString& caption);
  // Stored and kept, never shown: a standard button wears the system button colour.
  std::uint32_t backColor() const { return backColor_; }
  void setBackColor(std::uint32_t colour) { backColor_ = colour; }
  bool takesFocus() const override { return true; }
  void click();  // as the user's click: raises Click

 private:
  std::uint32_t backColor_;
};

class Label : public PlacedControl {
 public:
  Label(QString name, QWidget* parent);
  QString caption() const;
  void setCaption(const QString& caption);
  std::uint32_t backColor() const { return backColor_; }
  void setBackColor(std::uint32_t colour);
  std::uint32_t foreColor() const { return foreColor_; }
  void setForeColor(std::uint32_t colour);
  int backStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(int style);
  int alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void setAlignment(int alignment);
  bool fontBold() const;
  bool fontItalic() const;
  bool fontUnderline() const;
  bool fontStrikethru() const;
  void setFontBold(bool on);
  void setFontItalic(bool on);
  void setFontUnderline(bool on);
  void setFontStrikethru(bool on);
  void setBorderStyle(int style);

 private:
  void applyColours();
  std::uint32_t backColor_;
  std::uint32_t foreColor_;
  int backStyle_ = 1;
  int alignment_ = 0;
};

class TextBox : public PlacedControl {
 public:
  TextBox(QString name, QWidget* parent);
  QString text() const;
  void setText(const QString& text);
  void setBackColor(std::uint32_t colour);
  void setForeColor(std::uint32_t colour);
  void setAlignment(int alignment);
  bool takesFocus() const override { return true; }
};

class ListBox : public PlacedControl, public ClickSource {
 public:
  ListBox(QString name, QWidget* parent);
  void addItem(const QString& item);
  QString list(int index) const;  // "" outside the list
  int listCount() const;
  int listIndex() const;  // the selected item; -1 when none is
  void setListIndex(int index);
  void setBackColor(std::uint32_t colour);
  bool takesFocus() const override { return true; }

 private:
  void selectionMoved();
  int chosen_ = -1;  // the selected item as last seen, to tell a new choice from the same one
  bool quiet_ = false;
};

class ComboBox : public PlacedControl, public ClickSource {
 public:
  ComboBox(QString name, QWidget* parent);
  QString text() const;
  void setText(const QString& text);
  void addItem(const QString& item);
  QString list(int index) const;
  int listCount() const;
  // The chosen item; -1 when none is chosen or the text was edited since.
  int listIndex() const;
  void setListIndex(int index);
  bool takesFocus() const override { return true; }
  void choose(int index);  // as the user's choice from the list: raises Click

 private:
  void listSelectionMoved();
};

class CheckBox : public PlacedControl, public ClickSource {
 public:
  CheckBox(QString name, QWidget* parent);
  QString caption() const;
  void setCaption(const QString& caption);
  int value() const;  // 0 unchecked, 1 checked
  void setValue(int value);
  void setBackColor(std::uint32_t colour);
  bool takesFocus() const override { return true; }

 private:
  bool quiet_ = false;
};

// The option buttons of a page form one group: selecting one clears the others. Click comes when
// the reader selects the button, not when another one clears it.
class OptionButton : public PlacedControl, public ClickSource {
 public:
  OptionButton(QString name, QWidget* parent);
  QString caption() const;
  void setCaption(const QString& caption);
  bool value() const;
  void setValue(bool selected);
  void setBackColor(std::uint32_t colour);
  bool takesFocus() const override { return true; }

 private:
  bool quiet_ = false;
};

// Ticks every `interval` ms from the page's loading, also while the page is hidden. The runtime's
// timer resolution is 1/64 s: an interval below 16 ticks every 16 ms; 0 never ticks.
class Timer : public QObject, public Control {
  Q_OBJECT
 public:
  explicit Timer(QString name);
  ~Timer() override;
  int interval() const { return interval_; }
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Whether ticks come: enabled, a non-zero interval, and started by the page's loading.
  bool running() const;

  // The test clock: fires one tick as if the interval had run out (nothing when not running),
  // through the same dispatch as a real tick.
  void fireTick();
  void fireTicks(int count);

  // Wiring done by the page.
  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
  const std::function<void()>& handler() const { return handler_; }
  void start();  // called once the page has loaded

 private:
  void restart();
  QTimer* clock_;
  int interval_ = 0;
  bool enabled_ = true;
  bool started_ = false;
  std::function<void()> handler_;
};

class Shape : public PlacedControl {
 public:
  Shape(QString name, QWidget* parent);
  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  int shape() const { return shape_; }
  void setShape(int shape);
  int backStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(int style);
  std::uint32_t backColor() const { return backColor_; }
  void setBackColor(std::uint32_t colour);
  int fillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent, 2-7 hatches
  void setFillStyle(int style);
  std::uint32_t fillColor() const { return fillColor_; }
  void setFillColor(std::uint32_t colour);
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t colour);
  int borderStyle() const { return borderStyle_; }  // 0 transparent, 1 solid, 2-6 dashes
  void setBorderStyle(int style);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int pixels);

 private:
  friend class ShapeWidget;
  // Sets a stored property; a value the shape already has costs no repaint (a timer may set the
  // same shape sixty times a second).
  template <class T>
  void store(T& property, T value) {
    if (property == value) return;
    property = value;
    redraw();
  }
  void redraw();
  int shape_ = 0;
  int backStyle_ = 0;
  std::uint32_t backColor_;
  int fillStyle_ = 1;
  std::uint32_t fillColor_ = 0;
  std::uint32_t borderColor_;
  int borderStyle_ = 1;
  int borderWidth_ = 1;
};

class Line : public VisibleControl {
 public:
  Line(QString name, QWidget* parent);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setX1(int twips);
  void setY1(int twips);
  void setX2(int twips);
  void setY2(int twips);
  void setEnds(int x1, int y1, int x2, int y2);
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t colour);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int pixels);

 private:
  friend class LineWidget;
  void place();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  std::uint32_t borderColor_;
  int borderWidth_ = 1;
};

// Without Stretch an image takes its picture's own size.
class Image : public PlacedControl {
 public:
  Image(QString name, QWidget* parent);
  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);
  bool stretch() const { return stretch_; }
  void setStretch(bool stretch);

 private:
  friend class ImageWidget;
  Picture picture_;
  bool stretch_ = false;
};

// A sunken box showing its picture at pixel size from its top-left corner, cut at its edges.
class PictureBox : public PlacedControl {
 public:
  PictureBox(QString name, QWidget* parent);
  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);
  void setBackColor(std::uint32_t colour);
  bool takesFocus() const override { return true; }

 private:
  Picture picture_;
};

class Menu : public Control, public ClickSource {
 public:
  Menu(QString name, QAction* action);
  QString caption() const;
  void setCaption(const QString& caption);
  bool visible() const;
  void setVisible(bool visible);
  QAction* action() const { return action_; }

 private:
  QAction* action_;
};

class RichTextBox : public PlacedControl {
 public:
  RichTextBox(QString name, QWidget* parent);
  QTextDocument* document() const;
  QString text() const;  // the document's plain text
  void setBackColor(std::uint32_t colour);
  bool takesFocus() const override { return true; }
};

}  // namespace forms
