#pragma once
// One page of the textbook: a window built from its stored description, its controls, the
// handlers bound to their events, and the drawing operations (Print, Circle, Line ... BF).
//
// Constructing a page is cheap: nothing is read or built until the first show() or hide(),
// which loads it (description, window, picture, controls, timers, then the Load handler).
// A page is never unloaded; hide() keeps everything and its timers go on ticking.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/description/description.h"
#include "runtime/page/controls.h"
#include "runtime/page/event.h"

class QWidget;

namespace forms {

class PageWindow;
class Surface;

// Where a page's description comes from. Pictures and documents it names are read below
// `resourceRoot` (the content resources unless a test says otherwise).
struct PageSource {
  QString path;          // a resource or file path, read when the page loads
  QString text;          // or the description itself
  QString fileName;      // the name errors report
  QString resourceRoot = QStringLiteral(":/content/");

  static PageSource file(const QString& path);
  static PageSource fromText(const QString& text, const QString& fileName);
};

// One item of a Print statement. A text prints as it stands; a number prints as Str writes it
// followed by one blank.
struct PrintItem {
  PrintItem(const QString& text) : text(text) {}                   // NOLINT: implicit on purpose
  PrintItem(QStringView text) : text(text.toString()) {}           // NOLINT
  PrintItem(const char16_t* text) : text(QString::fromUtf16(text)) {}  // NOLINT
  // `strText` is the number as Str writes it (" 2", "-.5").
  static PrintItem number(const QString& strText) { return PrintItem(strText + QLatin1Char(' ')); }

  QString text;
};

class Page {
 public:
  // The description is read from ":/content/pages/<name>.page".
  explicit Page(QString name);
  Page(QString name, PageSource source);
  virtual ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  const QString& name() const { return name_; }

  // Binds a handler: `control` is a control's name, or u"Form" for the page's own Load.
  // Binding the same event twice is a programming error (std::logic_error).
  void on(QStringView control, Event event, std::function<void()> handler);
  // Events the description binds without a handler, and handlers bound to no stored event.
  // Also reports a description that does not parse. Empty when all is well.
  QStringList bindingErrors() const;

  void show();
  void hide();
  bool isLoaded() const { return loaded_; }
  bool isVisible() const;

  // Typed access to the controls by name; loads the page first if needed. A wrong name or kind
  // is a programming error (std::logic_error).
  CommandButton& button(QStringView name);
  Label& label(QStringView name);
  TextBox& textBox(QStringView name);
  ListBox& listBox(QStringView name);
  ComboBox& comboBox(QStringView name);
  CheckBox& checkBox(QStringView name);
  OptionButton& optionButton(QStringView name);
  Timer& timer(QStringView name);
  Shape& shape(QStringView name);
  Line& line(QStringView name);
  Image& image(QStringView name);
  PictureBox& pictureBox(QStringView name);
  Menu& menu(QStringView name);
  RichTextBox& richTextBox(QStringView name);
  Control& control(QStringView name);
  // The controls in stored order.
  std::vector<Control*> controls();

  // The window's outer geometry, frame included, in twips.
  int left();
  int top();
  int width();
  int height();
  // The client area in twips.
  int scaleWidth();
  int scaleHeight();
  QString caption();
  void setCaption(const QString& caption);

  // Drawing on the page surface, in twips from the top-left corner of the client area.
  void print(std::initializer_list<PrintItem> items);
  int currentX() const { return currentX_; }
  int currentY() const { return currentY_; }
  void setCurrentX(int twips) { currentX_ = twips; }
  void setCurrentY(int twips) { currentY_ = twips; }
  // A full outline in ForeColor, 1 pixel wide.
  void circle(double x, double y, double radius);
  // Line (x1, y1)-(x2, y2), colour, BF: a box filled and outlined in `colour`.
  void lineBox(double x1, double y1, double x2, double y2, std::uint32_t colour);
  std::uint32_t foreColor();
  void setForeColor(std::uint32_t colour);
  std::uint32_t backColor();
  void setBackColor(std::uint32_t colour);
  bool autoRedraw();

  // The page's window (loads the page first); for the shell and for tests.
  QWidget* window();
  // The client area that holds the controls and the drawing.
  QWidget* surface();

 private:
  friend class PageWindow;
  void load();
  const Description& description() const;  // parsed on first use; throws DescriptionError
  void build(const Description& description);
  void buildControl(const Block& block, const QString& resourceRoot);
  void arrangeStacking();
  void arrangeFocus();
  template <class T>
  T& typed(QStringView name);
  const std::function<void()>* handlerFor(const QString& control, Event event) const;

  QString name_;
  PageSource source_;
  mutable std::optional<Description> description_;
  std::map<std::pair<QString, Event>, std::function<void()>> handlers_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unique_ptr<PageWindow> window_;
  Surface* surface_ = nullptr;
  bool loaded_ = false;
  bool loading_ = false;
  bool shownOnce_ = false;
  int currentX_ = 0;
  int currentY_ = 0;
};

}  // namespace forms
