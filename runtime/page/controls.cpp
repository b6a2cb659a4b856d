/*
 * Gives pages their controls by wrapping Qt widgets, a menu action and a clock. Setters pass a
 * property on to the Qt object, and positions are kept in twips and turned into pixels when the
 * widget is placed. User actions come back as Qt signals that end in raiseClick(), while timer
 * ticks go to the dispatcher. Qt often sends the same signal for a change made by the program, so
 * list, check and option setters hold quiet_ meanwhile and the combo box blocks its signals.
 */
#include "runtime/page/controls.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>
#include <limits>
#include <QTimer>

#include "runtime/dispatch/dispatcher.h"
#include "runtime/page/units.h"
#include "runtime/page/widgets.h"

namespace forms {

namespace {

// Starts from the widget's present palette, so a colour set earlier for another role stays: a
// TextBox keeps its text colour when its background changes.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, std::uint32_t colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, toQColor(colour));
  widget->setPalette(palette);
}

// A control that fills its whole box with its BackColor, not only what its style paints.
void fillBackground(QWidget* widget, std::uint32_t colour) {
  setPaletteColour(widget, QPalette::Window, colour);
  // Without this flag Qt does not fill a child widget with its own Window colour.
  widget->setAutoFillBackground(true);
}

// Changes one style of the widget's font and keeps the rest of it.
void setFontStyle(QWidget* widget, void (QFont::*style)(bool), bool on) {
  QFont font = widget->font();
  (font.*style)(on);
  widget->setFont(font);
}

// Gives the horizontal part only; callers add Qt::AlignTop. 0 and unknown numbers mean left.
Qt::Alignment horizontal(int alignment) {
  switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// An unchecked cast: W must be the class the control's constructor created, or a base of it. A
// wrong W still compiles but is undefined behaviour.
template <class W>
W* as(QWidget* widget) {
  return static_cast<W*>(widget);
}

}  // namespace

QString kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::CommandButton: return QStringLiteral("CommandButton");
    case ControlKind::Label: return QStringLiteral("Label");
    case ControlKind::TextBox: return QStringLiteral("TextBox");
    case ControlKind::ListBox: return QStringLiteral("ListBox");
    case ControlKind::ComboBox: return QStringLiteral("ComboBox");
    case ControlKind::CheckBox: return QStringLiteral("CheckBox");
    case ControlKind::OptionButton: return QStringLiteral("OptionButton");
    case ControlKind::Timer: return QStringLiteral("Timer");
    case ControlKind::Shape: return QStringLiteral("Shape");
    case ControlKind::Line: return QStringLiteral("Line");
    case ControlKind::Image: return QStringLiteral("Image");
    case ControlKind::PictureBox: return QStringLiteral("PictureBox");
    case ControlKind::Menu: return QStringLiteral("Menu");
    case ControlKind::RichTextBox: return QStringLiteral("RichTextBox");
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new kind lacks its name.
  return {};
}

// `widget` may be null for a control whose widget needs a reference to the control itself, as
// Shape, Line and Image do. Their constructors call adopt() in the body, and until then widget_ is
// null and must not be used.
VisibleControl::VisibleControl(QString name, ControlKind kind, QWidget* widget)
    : Control(std::move(name), kind), widget_(nullptr) {
  if (widget) adopt(widget);
}

void VisibleControl::adopt(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(name());
}

void VisibleControl::setVisible(bool visible) {
  // The wish is kept apart from the widget, since QWidget::isVisible() is also false while a
  // parent is hidden.
  visible_ = visible;
  widget_->setVisible(visible);
}

void PlacedControl::setLeft(int twips) { move(twips, top_, width_, height_); }
void PlacedControl::setTop(int twips) { move(left_, twips, width_, height_); }
void PlacedControl::setWidth(int twips) { move(left_, top_, twips, height_); }
void PlacedControl::setHeight(int twips) { move(left_, top_, width_, twips); }

// All position changes come through here, so the limits hold for each setter: setWidth(-50) stores
// 0. Left and top may be negative, which puts the control partly or wholly outside its parent.
void PlacedControl::move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  place();
}

void PlacedControl::place() {
  // Pixels are worked out afresh from the stored twips, so rounding never creeps into left_ or
  // width_ over many moves.
  widget_->setGeometry(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
}

// CommandButton

CommandButton::CommandButton(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::CommandButton, new WrapButton(parent)), backColor_(kButtonFace) {
  widget_->setFocusPolicy(Qt::StrongFocus);
  // The connection lasts as long as widget_, but the lambda holds `this`, so the control must
  // outlive any click its widget can still send. The other controls' connections follow the same
  // rule.
  QObject::connect(as<WrapButton>(widget_), &QPushButton::clicked, widget_, [this] { raiseClick(); });
}

QString CommandButton::caption() const { return as<WrapButton>(widget_)->caption; }

void CommandButton::setCaption(const QString& caption) {
  auto* button = as<WrapButton>(widget_);
  // The caption is a field of the widget, not the button's Qt text, so Qt does not notice the
  // change: the accessible name and the repaint have to be asked for here.
  button->caption = caption;
  button->setAccessibleName(caption);
  button->update();
}

// Qt treats this like a press by the user: clicked is emitted and reaches raiseClick(), but a
// disabled button does nothing.
void CommandButton::click() { as<WrapButton>(widget_)->click(); }

// Label

Label::Label(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::Label, new LabelWidget(parent)),
      backColor_(kButtonFace),
      foreColor_(kButtonText) {
  auto* label = as<QLabel>(widget_);
  // Otherwise Qt would guess the format, and a caption such as "<b>x</b>" would lose its tags and
  // turn bold.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  label->setFocusPolicy(Qt::NoFocus);
  // Mouse events go to whatever lies beneath the label, as if it were not there.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  applyColours();
}

QString Label::caption() const { return as<QLabel>(widget_)->text(); }
void Label::setCaption(const QString& caption) { as<QLabel>(widget_)->setText(caption); }

void Label::setBackColor(std::uint32_t colour) {
  backColor_ = colour;
  applyColours();
}

void Label::setForeColor(std::uint32_t colour) {
  foreColor_ = colour;
  applyColours();
}

void Label::setBackStyle(int style) {
  // Any style but 0 counts as 1, the filled one.
  backStyle_ = style == 0 ? 0 : 1;
  applyColours();
}

void Label::setAlignment(int alignment) {
  // The number is kept as given even if it is unknown: 7 is stored as 7 and shown as left.
  alignment_ = alignment;
  as<QLabel>(widget_)->setAlignment(Qt::AlignTop | horizontal(alignment));
}

// Sets both colours whatever the style, so a BackColor given while the label is transparent
// appears once the style goes back to 1.
void Label::applyColours() {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, toQColor(backColor_));
  palette.setColor(QPalette::WindowText, toQColor(foreColor_));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(backStyle_ == 1);
}

void Label::setBorderStyle(int style) {
  as<QLabel>(widget_)->setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}

// The widget's font is the only store of these four styles, so a font set on the widget as a whole
// changes what they report.
bool Label::fontBold() const { return widget_->font().bold(); }
bool Label::fontItalic() const { return widget_->font().italic(); }
bool Label::fontUnderline() const { return widget_->font().underline(); }
bool Label::fontStrikethru() const { return widget_->font().strikeOut(); }

void Label::setFontBold(bool on) { setFontStyle(widget_, &QFont::setBold, on); }
void Label::setFontItalic(bool on) { setFontStyle(widget_, &QFont::setItalic, on); }
void Label::setFontUnderline(bool on) { setFontStyle(widget_, &QFont::setUnderline, on); }
void Label::setFontStrikethru(bool on) { setFontStyle(widget_, &QFont::setStrikeOut, on); }

// TextBox

TextBox::TextBox(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::TextBox, new QLineEdit(parent)) {
  // No MaxLength is stored, so a box takes a text of any length, as typed or pasted.
  as<QLineEdit>(widget_)->setMaxLength(std::numeric_limits<int>::max());
  widget_->setFocusPolicy(Qt::StrongFocus);
  // Replaces the vertical centring that QLineEdit starts with.
  setAlignment(0);
}

QString TextBox::text() const { return as<QLineEdit>(widget_)->text(); }
void TextBox::setText(const QString& text) {
  // A text set by the program shows from its start, as the edit control does, not scrolled to its end.
  auto* edit = as<QLineEdit>(widget_);
  edit->setText(text);
  edit->setCursorPosition(0);
}
// QLineEdit paints its field with Base and its text with Text; the Window role would not colour
// the field.
void TextBox::setBackColor(std::uint32_t colour) { setPaletteColour(widget_, QPalette::Base, colour); }
void TextBox::setForeColor(std::uint32_t colour) { setPaletteColour(widget_, QPalette::Text, colour); }
void TextBox::setAlignment(int alignment) {
  // A single-line box shows its text at the top, however tall the box is.
  as<QLineEdit>(widget_)->setAlignment(Qt::AlignTop | horizontal(alignment));
}

// ListBox

ListBox::ListBox(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::ListBox, new QListWidget(parent)) {
  auto* list = as<QListWidget>(widget_);
  widget_->setFocusPolicy(Qt::StrongFocus);
  // Marks the empty choice as set on purpose, so taking the focus does not make the first item
  // current before the user has chosen anything.
  list->setCurrentIndex(QModelIndex());
  // The selection, not the current item: assistive technology selects an item without making it
  // current, while the mouse and the keys do both.
  QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, widget_,
                   [this] { selectionMoved(); });
}

// Compares the selected row with chosen_, the last row seen. Going from row 2 to row 3 makes
// chosen_ 3 and raises Click; a second report of row 3 raises none. An empty selection sets
// chosen_ to -1, so choosing row 3 again afterwards counts as new.
void ListBox::selectionMoved() {
  const int row = listIndex();
  const bool choice = row >= 0 && row != chosen_;
  chosen_ = row;
  if (row < 0) return;
  // The keys go on from the chosen item, however it was chosen.
  auto* list = as<QListWidget>(widget_);
  const QModelIndex item = list->model()->index(row, 0);
  // NoUpdate moves only the current item and leaves the selection alone, so this call does not
  // bring the method in again.
  if (list->currentIndex() != item) list->selectionModel()->setCurrentIndex(item, QItemSelectionModel::NoUpdate);
  // Comes last because the handler may change the list; chosen_ is already up to date and nothing
  // is read afterwards.
  if (choice && !quiet_) raiseClick();
}

void ListBox::addItem(const QString& item) {
  // The rollback puts back the former value, not plain false, so quiet calls can nest.
  const QScopedValueRollback quiet(quiet_, true);
  as<QListWidget>(widget_)->addItem(item);
}

QString ListBox::list(int index) const {
  // QListWidget gives a null item for an index out of range, which becomes an empty text below.
  auto* item = as<QListWidget>(widget_)->item(index);
  return item ? item->text() : QString();
}

int ListBox::listCount() const { return as<QListWidget>(widget_)->count(); }

// Reads the selection, not the current item, since the two can differ. The list stays in Qt's
// default single selection, so the first entry is the only one.
int ListBox::listIndex() const {
  const QModelIndexList selected = as<QListWidget>(widget_)->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void ListBox::setListIndex(int index) {
  const QScopedValueRollback quiet(quiet_, true);
  auto* list = as<QListWidget>(widget_);
  if (index >= 0 && index < listCount()) {
    list->setCurrentRow(index);
  } else {
    // Clearing the selection leaves the current item in place, so that is dropped separately.
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
  }
  // Brings chosen_ in line with the result. After setListIndex(2), a report that row 2 is selected
  // is no new choice and raises no Click.
  chosen_ = listIndex();
}

void ListBox::setBackColor(std::uint32_t colour) { setPaletteColour(widget_, QPalette::Base, colour); }

// ComboBox

ComboBox::ComboBox(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::ComboBox, new ComboWidget(parent)) {
  auto* box = as<ComboWidget>(widget_);
  // Pressing Enter on a typed text must not add it to the list, which is what Qt does by default.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setFocusPolicy(Qt::StrongFocus);
  // A choice from the open list, or a step with the arrow keys or the wheel.
  QObject::connect(box, &QComboBox::activated, widget_, [this, box] {
    // Qt sends activated for the user's choices only, so setCurrentIndex() does not come this way.
    if (!box->editing()) raiseClick();
  });
  // Assistive technology chooses by selecting an item of the list while it is closed.
  QObject::connect(box->view()->selectionModel(), &QItemSelectionModel::selectionChanged, widget_,
                   [this] { listSelectionMoved(); });
}

void ComboBox::listSelectionMoved() {
  auto* box = as<ComboWidget>(widget_);
  if (box->popupOpen()) return;  // the mouse or the keys move through the open list
  const QModelIndexList selected = box->view()->selectionModel()->selectedIndexes();
  // A row that listIndex() already gives is no new choice. If the user has typed over the item's
  // text, listIndex() is -1 and the same row counts as new.
  if (selected.isEmpty() || selected.front().row() == listIndex()) return;
  choose(selected.front().row());
}

QString ComboBox::text() const { return as<QComboBox>(widget_)->currentText(); }
void ComboBox::setText(const QString& text) { as<QComboBox>(widget_)->setEditText(text); }

// Adding must not disturb the field. With an empty list and "abc" typed, index is -1 and text is
// "abc"; both are the same again after the item is added.
void ComboBox::addItem(const QString& item) {
  auto* box = as<QComboBox>(widget_);
  QSignalBlocker quiet(box);
  const QString text = box->currentText();
  const int index = box->currentIndex();
  box->addItem(item);
  // The first item would otherwise take the field over.
  box->setCurrentIndex(index);
  // Has to follow setCurrentIndex(), which overwrites the field with the item's text or clears it
  // for -1.
  box->setEditText(text);
}

QString ComboBox::list(int index) const {
  auto* box = as<QComboBox>(widget_);
  return index >= 0 && index < box->count() ? box->itemText(index) : QString();
}

int ComboBox::listCount() const { return as<QComboBox>(widget_)->count(); }

int ComboBox::listIndex() const {
  auto* box = as<QComboBox>(widget_);
  const int index = box->currentIndex();
  // The current row counts only while the field still shows its text. With row 1 "Two" current,
  // typing "Twos" gives -1. Of two rows with equal texts, the current one is reported.
  return index >= 0 && box->itemText(index) == box->currentText() ? index : -1;
}

void ComboBox::setListIndex(int index) {
  auto* box = as<QComboBox>(widget_);
  QSignalBlocker quiet(box);
  // Any index out of range means no choice and also empties the field.
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// Acts as a choice by the user, unlike setListIndex(). Qt sends no activated for
// setCurrentIndex(), so Click is raised by hand, even when the row was already current.
void ComboBox::choose(int index) {
  auto* box = as<QComboBox>(widget_);
  if (index < 0 || index >= box->count()) return;
  box->setCurrentIndex(index);
  raiseClick();
}

// CheckBox

CheckBox::CheckBox(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::CheckBox, new WholeBoxButton<QCheckBox>(parent)) {
  widget_->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(as<QCheckBox>(widget_), &QCheckBox::toggled, widget_, [this] {
    // toggled also comes from setChecked(), so quiet_ tells the program's change from the user's.
    if (!quiet_) raiseClick();
  });
}

QString CheckBox::caption() const { return as<QCheckBox>(widget_)->text(); }
void CheckBox::setCaption(const QString& caption) { as<QCheckBox>(widget_)->setText(caption); }
int CheckBox::value() const { return as<QCheckBox>(widget_)->isChecked() ? 1 : 0; }
void CheckBox::setValue(int value) {
  const QScopedValueRollback quiet(quiet_, true);
  // The box has two states: setValue(2) checks it and value() then gives 1.
  as<QCheckBox>(widget_)->setChecked(value != 0);
}
void CheckBox::setBackColor(std::uint32_t colour) { fillBackground(widget_, colour); }

// OptionButton

OptionButton::OptionButton(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::OptionButton, new WholeBoxButton<QRadioButton>(parent)) {
  widget_->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(as<QRadioButton>(widget_), &QRadioButton::toggled, widget_, [this](bool selected) {
    // When one button of a group is selected, the one that loses the mark sends toggled(false).
    // Only the newly selected button raises Click.
    if (selected && !quiet_) raiseClick();
  });
}

QString OptionButton::caption() const { return as<QRadioButton>(widget_)->text(); }
void OptionButton::setCaption(const QString& caption) { as<QRadioButton>(widget_)->setText(caption); }
bool OptionButton::value() const { return as<QRadioButton>(widget_)->isChecked(); }

// With true, the group stays exclusive and Qt clears the sibling that was selected. That sibling's
// own quiet_ is not set, but its signal carries false and so raises no Click.
void OptionButton::setValue(bool selected) {
  const QScopedValueRollback quiet(quiet_, true);
  auto* button = as<QRadioButton>(widget_);
  // The group would refuse to clear its selected button.
  button->setAutoExclusive(selected);
  button->setChecked(selected);
  // Exclusive again, so that the user's next choice clears the other buttons of the group.
  button->setAutoExclusive(true);
}

void OptionButton::setBackColor(std::uint32_t colour) { fillBackground(widget_, colour); }

// Timer

Timer::Timer(QString name) : Control(std::move(name), ControlKind::Timer), clock_(new QTimer(this)) {
  // Goes through the dispatcher, not straight to the handler, so a tick that falls due while
  // another handler runs is held back. The clock is a child of the timer and is deleted with it.
  QObject::connect(clock_, &QTimer::timeout, this, [this] { dispatch::tick(*this); });
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
  // A negative interval becomes 0, which stops the clock whatever enabled_ says.
  interval_ = std::max(0, ms);
  restart();
}

void Timer::setEnabled(bool enabled) {
  enabled_ = enabled;
  restart();
}

// All three must hold, in whichever order they are set: a started, enabled timer with interval 0
// begins to run at setInterval(100).
bool Timer::running() const { return started_ && enabled_ && interval_ > 0; }

void Timer::start() {
  started_ = true;
  restart();
}

// Starting a running QTimer begins its wait anew, so setting the interval or Enabled, even to the
// same value, puts off the next tick by a full interval.
void Timer::restart() {
  if (running()) {
    // An interval of 5 ticks every 16 ms, while interval_ stays 5.
    clock_->start(std::max(16, interval_));  // the runtime's resolution: 1/64 s
  } else {
    clock_->stop();
  }
}

void Timer::fireTick() {
  if (running()) dispatch::tick(*this);
}

void Timer::fireTicks(int count) {
  // running() is asked before each tick, because a handler may disable the timer and a failed one
  // stops it. Called inside a handler, the dispatcher keeps only one tick, whatever the count.
  for (int i = 0; i < count && running(); ++i) dispatch::tick(*this);
}

// Shape

Shape::Shape(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::Shape, nullptr),
      backColor_(kWindowBackground),
      borderColor_(kWindowText) {
  // Done in the body because the widget takes a reference to this control, whose fields are set by
  // now.
  adopt(new ShapeWidget(*this, parent));
  // Written with this-> because the parameter `name` hides the method and has been moved from.
  widget_->setAccessibleName(this->name());  // it shows no text of its own
}

// update() only queues a paint, so several changes made in one handler are painted together.
void Shape::redraw() { widget_->update(); }
void Shape::setShape(int shape) { store(shape_, shape); }
void Shape::setBackStyle(int style) { store(backStyle_, style); }
void Shape::setBackColor(std::uint32_t colour) { store(backColor_, colour); }
void Shape::setFillStyle(int style) { store(fillStyle_, style); }
void Shape::setFillColor(std::uint32_t colour) { store(fillColor_, colour); }
void Shape::setBorderColor(std::uint32_t colour) { store(borderColor_, colour); }
void Shape::setBorderStyle(int style) { store(borderStyle_, style); }
void Shape::setBorderWidth(int pixels) { store(borderWidth_, pixels); }

// Line

Line::Line(QString name, QWidget* parent)
    : VisibleControl(std::move(name), ControlKind::Line, nullptr), borderColor_(kWindowText) {
  adopt(new LineWidget(*this, parent));
  widget_->setAccessibleName(this->name());  // it shows no text of its own
}

void Line::setX1(int twips) { setEnds(twips, y1_, x2_, y2_); }
void Line::setY1(int twips) { setEnds(x1_, twips, x2_, y2_); }
void Line::setX2(int twips) { setEnds(x1_, y1_, twips, y2_); }
void Line::setY2(int twips) { setEnds(x1_, y1_, x2_, twips); }

void Line::setEnds(int x1, int y1, int x2, int y2) {
  // A line that moves by less than a pixel looks the same: repainting it (and all it covers)
  // on every tick of a fast timer would cost for nothing.
  const bool samePixels = toPixels(x1) == toPixels(x1_) && toPixels(y1) == toPixels(y1_) &&
                          toPixels(x2) == toPixels(x2_) && toPixels(y2) == toPixels(y2_);
  // The exact ends are stored even when no repaint follows, so steps smaller than a pixel add up
  // until the line moves. The comparison above needs the old values and must come first.
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  if (!samePixels) place();
}

void Line::setBorderColor(std::uint32_t colour) {
  borderColor_ = colour;
  widget_->update();
}

void Line::setBorderWidth(int pixels) {
  borderWidth_ = std::max(1, pixels);
  // The widget's box depends on the width, so a repaint alone would cut off a thicker line.
  place();
}

void Line::place() {
  const int pad = borderWidth_;
  // The ends may come in either order, so min and max find the corners. From (10,20) to (30,20) in
  // pixels with width 1, the box runs from 9 to 31 and from 19 to 21, both included: 23 by 3
  // pixels. The margin gives the stroke room on all sides.
  const QRect box = QRect(QPoint(toPixels(std::min(x1_, x2_)), toPixels(std::min(y1_, y2_))),
                          QPoint(toPixels(std::max(x1_, x2_)), toPixels(std::max(y1_, y2_))))
                        .adjusted(-pad, -pad, pad, pad);
  widget_->setGeometry(box);
  // Needed even if the box stays the same: swapping y1 and y2 turns a falling diagonal into a
  // rising one within the same box.
  widget_->update();
}

// Image

Image::Image(QString name, QWidget* parent) : PlacedControl(std::move(name), ControlKind::Image, nullptr) {
  adopt(new ImageWidget(*this, parent));
  widget_->setAccessibleName(this->name());  // it shows no text of its own
}

void Image::setPicture(const Picture& picture) {
  picture_ = picture;
  // Without Stretch the control takes the picture's size and keeps its corner. An empty picture
  // leaves the size alone. To keep a given size, set Stretch before the picture.
  if (!stretch_ && !picture_.isEmpty()) {
    // move() takes twips, so the pixel size is converted first and place() turns it back.
    move(left(), top(), toTwips(picture_.widthPixels()), toTwips(picture_.heightPixels()));
  }
  widget_->update();
}

void Image::setStretch(bool stretch) {
  stretch_ = stretch;
  widget_->update();
}

// PictureBox

PictureBox::PictureBox(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::PictureBox, new QLabel(parent)) {
  auto* box = as<QLabel>(widget_);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setLineWidth(2);
  box->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  box->setFocusPolicy(Qt::StrongFocus);
  setBackColor(kButtonFace);
}

void PictureBox::setPicture(const Picture& picture) {
  picture_ = picture;
  // The label shows the pixmap at its own size from the top left corner; it is not scaled to the
  // box.
  as<QLabel>(widget_)->setPixmap(QPixmap::fromImage(picture.image()));
}

void PictureBox::setBackColor(std::uint32_t colour) { fillBackground(widget_, colour); }

// Menu

Menu::Menu(QString name, QAction* action) : Control(std::move(name), ControlKind::Menu), action_(action) {
  // The action must not be null. It holds the caption and the visible state, so the menu keeps no
  // copies of them.
  action_->setObjectName(this->name());
  QObject::connect(action_, &QAction::triggered, action_, [this] { raiseClick(); });
}

QString Menu::caption() const { return action_->text(); }
void Menu::setCaption(const QString& caption) { action_->setText(caption); }
bool Menu::visible() const { return action_->isVisible(); }
void Menu::setVisible(bool visible) { action_->setVisible(visible); }

// RichTextBox

RichTextBox::RichTextBox(QString name, QWidget* parent)
    : PlacedControl(std::move(name), ControlKind::RichTextBox, new QTextEdit(parent)) {
  // A reading view: the chapter cannot be changed, but the caret still moves with the keys, so
  // the reader can page through it and select text to copy.
  auto* view = as<QTextEdit>(widget_);
  view->setReadOnly(true);
  // Must follow setReadOnly(), which sets these flags itself and would take the keyboard selection
  // away.
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  widget_->setFocusPolicy(Qt::StrongFocus);
}

// The document belongs to the QTextEdit: callers may fill it but must not delete it.
QTextDocument* RichTextBox::document() const { return as<QTextEdit>(widget_)->document(); }
QString RichTextBox::text() const { return as<QTextEdit>(widget_)->toPlainText(); }
void RichTextBox::setBackColor(std::uint32_t colour) { setPaletteColour(widget_, QPalette::Base, colour); }

}  // namespace forms
