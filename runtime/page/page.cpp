/*
 * Turns a stored page description into a live window and gives the rest of the program access to
 * it. Handlers are registered first; the first operation that needs the window then runs load(),
 * which parses the description, builds window, surface and controls, starts the timers and runs
 * the Load handler. Accessors by name and the drawing calls go through load() themselves, so
 * callers need no set-up call. Clicks reach handlers through a map keyed by control name and
 * event, and the drawing calls share a current point kept in twips.
 */
#include "runtime/page/page.h"

#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>
#include <set>
#include <stdexcept>

#include "runtime/dispatch/dispatcher.h"
#include "runtime/page/kinds.h"
#include "runtime/page/raw_picture.h"
#include "runtime/page/units.h"
#include "runtime/page/widgets.h"

namespace forms {

// Nothing is opened here: the path is kept until description() needs it, and the bare file name is
// kept apart for error messages.
PageSource PageSource::file(const QString& path) {
  PageSource s;
  s.path = path;
  s.fileName = QFileInfo(path).fileName();
  return s;
}

PageSource PageSource::fromText(const QString& text, const QString& fileName) {
  PageSource s;
  s.text = text;
  s.fileName = fileName;
  return s;
}

Page::Page(QString name)
    : Page(name, PageSource::file(QStringLiteral(":/content/pages/%1.page").arg(name))) {}

Page::Page(QString name, PageSource source) : name_(std::move(name)), source_(std::move(source)) {}

Page::~Page() {
  // The widgets go first, while the handlers their signals reach still exist.
  window_.reset();
}

// The name is not checked against the description here; a handler for an unknown control or event
// shows up in bindingErrors(). A refused second binding leaves the first in place. Timer handlers
// must be bound before the page loads, because buildControl() looks them up only once.
void Page::on(QStringView control, Event event, std::function<void()> handler) {
  auto key = std::make_pair(control.toString(), event);
  if (handlers_.count(key)) {
    throw std::logic_error(QStringLiteral("%1: %2_%3 has a handler already")
                               .arg(name_, key.first, eventName(event))
                               .toStdString());
  }
  handlers_[key] = std::move(handler);
}

// The pointer stays good while the page lives: handlers are never removed, and later insertions
// into a std::map do not move existing entries.
const std::function<void()>* Page::handlerFor(const QString& control, Event event) const {
  auto it = handlers_.find(std::make_pair(control, event));
  return it == handlers_.end() ? nullptr : &it->second;
}

// Parsed once and cached, which is why the member is mutable. A description that fails to parse or
// names another page is not stored, so the next call tries again and throws again.
const Description& Page::description() const {
  if (!description_) {
    QString text = source_.text;
    // Text given directly wins; the path is opened only when there is none.
    if (text.isEmpty()) {
      QFile file(source_.path);
      if (!file.open(QIODevice::ReadOnly))
        throw DescriptionError(QStringLiteral("%1: cannot be read").arg(source_.path).toStdString());
      text = QString::fromUtf8(file.readAll());
    }
    Description d = parseDescription(text, source_.fileName, kindRules());
    if (d.page.name != name_) {
      throw DescriptionError(QStringLiteral("%1:%2: expected \"Page %3\"")
                                 .arg(source_.fileName)
                                 .arg(d.page.line)
                                 .arg(name_)
                                 .toStdString());
    }
    description_ = std::move(d);
  }
  return *description_;
}

// Compares both directions: events the description binds against the handlers, then handlers
// against the stored events. It needs only the description, so it can run without building a
// window. When the description cannot be had, that one message is the whole result.
QStringList Page::bindingErrors() const {
  const Description* d = nullptr;
  try {
    d = &description();
  } catch (const DescriptionError& e) {
    return {QString::fromStdString(e.what())};
  }
  std::set<std::pair<QString, Event>> stored;
  QStringList errors;
  auto collect = [&](const QString& control, const Block& block) {
    for (const QString& name : block.events) {
      const auto event = eventFromName(name);
      // A name that is no known event is passed over, neither recorded nor reported here.
      if (!event) continue;
      stored.insert({control, *event});
      if (!handlerFor(control, *event)) {
        errors << QStringLiteral("%1:%2: %3_%4 is bound but has no handler")
                      .arg(d->fileName)
                      .arg(block.eventsLine)
                      .arg(control, name);
      }
    }
  };
  collect(QStringLiteral("Form"), d->page);
  for (const Block& block : d->controls) collect(block.name, block);
  for (const auto& [key, handler] : handlers_) {
    if (!stored.count(key)) {
      errors << QStringLiteral("%1: the handler %2_%3 is bound to nothing").arg(d->fileName, key.first, eventName(key.second));
    }
  }
  return errors;
}

// Does the work once. loading_ matters because building can call control(), which calls load()
// again; that inner call must return at once instead of starting a second build.
void Page::load() {
  if (loaded_ || loading_) return;
  loading_ = true;
  try {
    build(description());
  } catch (...) {
    // A failed build is undone completely, so the next access starts afresh. Only a description
    // that parsed well stays cached.
    loading_ = false;
    window_.reset();
    controls_.clear();
    surface_ = nullptr;
    throw;
  }
  loading_ = false;
  loaded_ = true;
  // A description and a unit that disagree on what is bound are a fault of the program: reported
  // once, as the page is built, and the page goes on loading.
  if (const QStringList faults = bindingErrors(); !faults.isEmpty()) dispatch::fault(faults.join(u'\n'));
  // Timers start after the whole page is built, so no tick can meet a page with controls still to
  // come.
  for (auto& c : controls_) {
    if (c->kind() == ControlKind::Timer) static_cast<Timer*>(c.get())->start();
  }
  // Runs after loaded_ is set, so the handler can use the page's controls and drawing calls
  // without entering the build again.
  if (const auto* h = handlerFor(QStringLiteral("Form"), Event::Load)) dispatch::load(*h);
}

void Page::build(const Description& d) {
  const Block& p = d.page;
  window_ = std::make_unique<PageWindow>(*this);
  surface_ = window_->surface();

  Qt::WindowFlags flags = Qt::Window;
  // Without a border the two button settings play no part. With both buttons wanted, the flags
  // stay plain and Qt supplies its usual title bar.
  if (p.whole(QStringLiteral("BorderStyle"), 2) == 0) {
    flags |= Qt::FramelessWindowHint;
  } else if (!p.truth(QStringLiteral("MaxButton"), true) || !p.truth(QStringLiteral("MinButton"), true)) {
    // CustomizeWindowHint turns off Qt's default decorations, so each wanted one must be named.
    // With MinButton true and MaxButton false the window gets title, system menu, close and
    // minimize.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (p.truth(QStringLiteral("MinButton"), true)) flags |= Qt::WindowMinimizeButtonHint;
    if (p.truth(QStringLiteral("MaxButton"), true)) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (!p.truth(QStringLiteral("ShowInTaskbar"), true)) flags |= Qt::Tool;
  window_->setWindowFlags(flags);
  window_->setWindowTitle(p.text(QStringLiteral("Caption"), name_));
  window_->setFont(p.font() ? toQFont(*p.font()) : defaultFont());

  surface_->setBackColor(p.colour(QStringLiteral("BackColor"), kButtonFace));
  surface_->foreColor = p.colour(QStringLiteral("ForeColor"), kButtonText);
  surface_->setAutoRedraw(p.truth(QStringLiteral("AutoRedraw"), false));
  if (p.has(QStringLiteral("Picture"))) {
    const QString path = source_.resourceRoot + p.text(QStringLiteral("Picture"));
    // A picture decoded when the program was built (the title page's) is painted from the
    // program's own memory, so the page's first paint waits for no reading or decoding.
    QImage picture = rawpicture::readDecodedTwin(path);
    if (picture.isNull()) picture = readContentImage(path);
    if (picture.isNull()) {
      throw DescriptionError(QStringLiteral("%1:%2: expected a readable picture")
                                 .arg(d.fileName)
                                 .arg(p.lineOf(QStringLiteral("Picture")))
                                 .toStdString());
    }
    surface_->setPicture(std::move(picture));
  }

  // Each block yields exactly one control, in stored order, so controls_[i] belongs to
  // d.controls[i]. tabOrder() depends on that match.
  for (const Block& block : d.controls) buildControl(block, source_.resourceRoot);
  arrangeStacking();
  arrangeFocus();
  window_->setClientSize(toPixels(p.whole(QStringLiteral("ClientWidth"), 4680)),
                         toPixels(p.whole(QStringLiteral("ClientHeight"), 3195)));
}

void Page::buildControl(const Block& b, const QString& resourceRoot) {
  const KindDecl& kind = *kindOf(b.kind);  // the reader let no other kind through
  // During the build the lookup by name finds only controls already finished: a control is added
  // at the end of this method, so it cannot find itself or a later one, and such a lookup throws
  // std::logic_error.
  const Site site{*description_, b, surface_, [this] { return window_->menuBar(); }, resourceRoot,
                  [this](const QString& name) -> Control& { return control(name); }};
  std::unique_ptr<Control> made = kind.make(site);
  // Properties are applied in the order the kind declares them, not the order they are stored. A
  // list calls apply once per item, so three items make three calls and an empty list none.
  // Otherwise the stored value wins, then the declared default or the control's own name; with
  // none of these, apply is not called.
  for (const PropertyDecl& p : kind.properties) {
    if (!p.apply) continue;
    if (p.type == ValueType::List) {
      for (const QString& item : b.list) p.apply(*made, item, site);
    } else if (auto it = b.properties.find(p.name); it != b.properties.end()) {
      p.apply(*made, it->second.value, site);
    } else if (p.when == PropertyDecl::Default::Value) {
      p.apply(*made, p.value, site);
    } else if (p.when == PropertyDecl::Default::ItsName) {
      p.apply(*made, b.name, site);
    }
  }
  const QString name = b.name;
  for (const QString& event : b.events) {
    if (event == u"Click") {
      // The handler is looked up at each click, so one bound after loading still works.
      dynamic_cast<ClickSource&>(*made).onClick([this, name] {
        if (const auto* h = handlerFor(name, Event::Click)) dispatch::click(*h);
      });
    } else if (event == u"Timer") {
      if (const auto* h = handlerFor(name, Event::Timer)) static_cast<Timer&>(*made).setHandler(*h);
    }
  }
  controls_.push_back(std::move(made));
}

void Page::arrangeStacking() {
  auto drawn = [](ControlKind k) {
    return k == ControlKind::Label || k == ControlKind::Shape || k == ControlKind::Line || k == ControlKind::Image;
  };
  // Raising in reverse stored order leaves the first stored on top; the windowed controls go
  // above every drawn one.
  for (bool windowed : {false, true}) {
    // Take label A, button B, label C in stored order. The first pass raises C then A, the second
    // raises B, giving B, A, C from the top down. Controls without a widget are skipped.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
      QWidget* w = (*it)->widget();
      if (w && drawn((*it)->kind()) != windowed) w->raise();
    }
  }
}

namespace {

// The controls that can take the focus, by TabIndex; equal indices keep their stored order.
std::vector<QWidget*> tabOrder(const std::vector<std::unique_ptr<Control>>& controls, const Description& d) {
  std::vector<std::pair<int, QWidget*>> order;
  for (size_t i = 0; i < controls.size(); ++i) {
    // A missing TabIndex counts as 0. Stored indices 2, 0, 0 therefore give the second control,
    // the third, then the first.
    if (controls[i]->takesFocus()) order.emplace_back(d.controls[i].whole(QStringLiteral("TabIndex"), 0), controls[i]->widget());
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QWidget*> widgets;
  for (const auto& entry : order) widgets.push_back(entry.second);
  return widgets;
}

}  // namespace

void Page::arrangeFocus() {
  const std::vector<QWidget*> order = tabOrder(controls_, *description_);
  // setTabOrder() links one pair at a time, so the pairs must be chained from first to last. With
  // fewer than two widgets there is nothing to link.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Page::show() {
  load();
  window_->show();
  // Only the first show picks a focus; later ones leave the choice alone. The window is shown
  // before this.
  if (!shownOnce_) {
    shownOnce_ = true;
    // The first focus goes to the lowest TabIndex that can take it.
    for (QWidget* w : tabOrder(controls_, *description_)) {
      // Hidden or disabled controls are passed over; if none qualifies, no focus is set.
      if (w->isVisibleTo(window_.get()) && w->isEnabled()) {
        w->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
  window_->activateWindow();
}

// Hiding a page not yet loaded still builds it, starts its timers and runs its Load handler.
void Page::hide() {
  load();
  window_->hide();
  window_->releaseWhenHidden();
}

// Unlike the other queries this does not load the page; an unbuilt page is simply not visible.
bool Page::isVisible() const { return window_ && window_->isVisible(); }

// Names must match exactly, case included. The reference outlives growth of the list, since the
// list holds pointers to the controls.
Control& Page::control(QStringView name) {
  load();
  for (auto& c : controls_) {
    if (c->name() == name) return *c;
  }
  throw std::logic_error(QStringLiteral("%1 has no control %2").arg(name_, name.toString()).toStdString());
}

template <class T>
T& Page::typed(QStringView name) {
  Control& c = control(name);
  if (auto* t = dynamic_cast<T*>(&c)) return *t;
  throw std::logic_error(QStringLiteral("%1.%2 is a %3, not the kind asked for")
                             .arg(name_, name.toString(), kindName(c.kind()))
                             .toStdString());
}

CommandButton& Page::button(QStringView n) { return typed<CommandButton>(n); }
Label& Page::label(QStringView n) { return typed<Label>(n); }
TextBox& Page::textBox(QStringView n) { return typed<TextBox>(n); }
ListBox& Page::listBox(QStringView n) { return typed<ListBox>(n); }
ComboBox& Page::comboBox(QStringView n) { return typed<ComboBox>(n); }
CheckBox& Page::checkBox(QStringView n) { return typed<CheckBox>(n); }
OptionButton& Page::optionButton(QStringView n) { return typed<OptionButton>(n); }
Timer& Page::timer(QStringView n) { return typed<Timer>(n); }
Shape& Page::shape(QStringView n) { return typed<Shape>(n); }
Line& Page::line(QStringView n) { return typed<Line>(n); }
Image& Page::image(QStringView n) { return typed<Image>(n); }
PictureBox& Page::pictureBox(QStringView n) { return typed<PictureBox>(n); }
Menu& Page::menu(QStringView n) { return typed<Menu>(n); }
RichTextBox& Page::richTextBox(QStringView n) { return typed<RichTextBox>(n); }

// The pointers are borrowed; the page keeps ownership.
std::vector<Control*> Page::controls() {
  load();
  std::vector<Control*> all;
  for (auto& c : controls_) all.push_back(c.get());
  return all;
}

int Page::left() { return toTwips(window()->frameGeometry().x()); }
int Page::top() { return toTwips(window()->frameGeometry().y()); }
int Page::width() { return toTwips(window()->frameGeometry().width()); }
int Page::height() { return toTwips(window()->frameGeometry().height()); }
int Page::scaleWidth() { return toTwips(surface()->width()); }
int Page::scaleHeight() { return toTwips(surface()->height()); }
QString Page::caption() { return window()->windowTitle(); }
void Page::setCaption(const QString& caption) { window()->setWindowTitle(caption); }

QWidget* Page::window() {
  load();
  return window_.get();
}

QWidget* Page::surface() {
  load();
  return surface_;
}

std::uint32_t Page::foreColor() {
  load();
  return surface_->foreColor;
}

void Page::setForeColor(std::uint32_t colour) {
  load();
  // Used by later print() and circle() calls; lineBox() takes its own colour.
  surface_->foreColor = colour;
}

std::uint32_t Page::backColor() {
  load();
  return surface_->backColor();
}

void Page::setBackColor(std::uint32_t colour) {
  load();
  surface_->setBackColor(colour);
}

bool Page::autoRedraw() {
  load();
  return surface_->autoRedraw();
}

// Joins the items into one line and draws it at the current point. An empty list still moves down
// one line height.
void Page::print(std::initializer_list<PrintItem> items) {
  load();
  QString line;
  for (const PrintItem& item : items) line += item.text;
  const QFont font = surface_->font();
  const QFontMetrics metrics(font);
  const QPoint at(toPixels(currentX_), toPixels(currentY_));
  const QRect area(at, QSize(metrics.horizontalAdvance(line) + 1, metrics.height()));
  const QColor colour = toQColor(surface_->foreColor);
  surface_->draw(
      [&](QPainter& p) {
        p.setFont(font);
        p.setPen(colour);
        // drawText() takes the baseline, while the current point is the top of the line. With a
        // top of 20 and an ascent of 11, the baseline is at 31.
        p.drawText(at + QPoint(0, metrics.ascent()), line);
      },
      area);
  // The statement ends without a separator, so the line ends after its last item.
  currentX_ = 0;
  currentY_ += toTwips(metrics.height());
}

// Centre and radius keep their fractions of a pixel. The current point moves to the centre.
void Page::circle(double x, double y, double radius) {
  load();
  const QPointF centre(x / kTwipsPerPixel, y / kTwipsPerPixel);
  const double r = radius / kTwipsPerPixel;
  const QColor colour = toQColor(surface_->foreColor);
  surface_->draw(
      [&](QPainter& p) {
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
      },
      QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r).toAlignedRect());
  currentX_ = qRound(x);
  currentY_ = qRound(y);
}

void Page::lineBox(double x1, double y1, double x2, double y2, std::uint32_t colour) {
  load();
  // Both corners belong to the box, in whichever order they come.
  const QRect box(QPoint(std::min(toPixels(x1), toPixels(x2)), std::min(toPixels(y1), toPixels(y2))),
                  QPoint(std::max(toPixels(x1), toPixels(x2)), std::max(toPixels(y1), toPixels(y2))));
  const QColor c = toQColor(colour);
  surface_->draw([&](QPainter& p) { p.fillRect(box, c); }, box);
  // The current point becomes the second corner as passed, not the sorted one.
  currentX_ = qRound(x2);
  currentY_ = qRound(y2);
}

}  // namespace forms
