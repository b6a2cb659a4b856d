/*
 * Declares the kinds of control as one table: each row holds a kind's properties with their types
 * and defaults, its events and the function that makes it. The templates at the top wrap a typed
 * lambda, such as one taking a Label and an int, into a uniform apply function, so the code that
 * builds a page needs no knowledge of the classes. The table is made once, on the first call of
 * kinds(); kindOf and kindRules read that same table, so checking and building cannot drift apart.
 * Properties stand in the order they are to be applied, which matters for some of them.
 */
#include "runtime/page/kinds.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <algorithm>
#include <type_traits>

#include "runtime/page/controls.h"
#include "runtime/page/units.h"
#include "runtime/richtext/rtf_reader.h"

namespace forms {

void Site::unreadable(const QString& property) const {
  throw DescriptionError(QStringLiteral("%1:%2: expected a readable %3")
                             .arg(description.fileName)
                             .arg(block.lineOf(property))
                             .arg(property == u"Document" ? QStringLiteral("document") : QStringLiteral("picture"))
                             .toStdString());
}

namespace {

using Default = PropertyDecl::Default;
constexpr ValueType kWhole = ValueType::Whole, kText = ValueType::Text, kColour = ValueType::Colour,
                    kTruth = ValueType::Truth, kFont = ValueType::Font, kResource = ValueType::Resource,
                    kName = ValueType::Name, kList = ValueType::List;

// What an apply step takes: the control's class, the value's type, and whether it needs the site.
template <class F>
struct Step;
// Matches the const call operator of a two-argument lambda. A mutable lambda matches neither form
// and fails to compile. The reference is stripped from T because valueAs needs the plain stored
// type: const QString& becomes QString.
template <class L, class C, class T>
struct Step<void (L::*)(C&, T) const> {
  using Control = C;
  using Value = std::remove_cvref_t<T>;
  static constexpr bool needsSite = false;
};
// The three-argument form, for steps that load a file and so need the resource root and a way to
// report a failure.
template <class L, class C, class T>
struct Step<void (L::*)(C&, T, const Site&) const> {
  using Control = C;
  using Value = std::remove_cvref_t<T>;
  static constexpr bool needsSite = true;
};

// T comes from the lambda's parameter, not from the declared ValueType, and the compiler does not
// compare the two. A row whose type and parameter disagree throws std::bad_variant_access when
// applied. Colours are unwrapped here, so steps take a plain number.
template <class T>
T valueAs(const PropertyValue& v) {
  if constexpr (std::is_same_v<T, std::uint32_t>) {
    return std::get<Colour>(v).value;
  } else {
    return std::get<T>(v);
  }
}

// Reads the control class and value type off the lambda's signature, so a row states them just
// once. Taking the address of operator() needs a single, non-template one: a lambda with auto
// parameters does not compile here.
template <class F>
PropertyDecl declare(const char* name, ValueType type, Default when, PropertyValue value, F step) {
  using S = Step<decltype(&F::operator())>;
  auto apply = [step](Control& control, const PropertyValue& v, const Site& site) {
    // Throws std::bad_cast if the control is not of the step's class. A step written for a base
    // class, such as PlacedControl, works for each kind derived from it.
    auto& c = dynamic_cast<typename S::Control&>(control);
    // Has to be if constexpr: the call with the wrong number of arguments must be discarded, not
    // just skipped at run time.
    if constexpr (S::needsSite) {
      step(c, valueAs<typename S::Value>(v), site);
    } else {
      step(c, valueAs<typename S::Value>(v));
    }
  };
  return {QString::fromLatin1(name), type, when, std::move(value), apply, {}};
}

// Applied with `value` when the block does not store it.
template <class F>
PropertyDecl withDefault(const char* name, ValueType type, PropertyValue value, F step) {
  // The default has to hold the same type as a stored value, since both go through valueAs. That
  // is why colours are written Colour{...} and an empty text QString().
  return declare(name, type, Default::Value, std::move(value), step);
}

// A text that defaults to the control's own name.
template <class F>
PropertyDecl namedByDefault(const char* name, F step) {
  // The value stays empty because the name differs for each control; Default::ItsName tells the
  // builder to take it from the block.
  return declare(name, kText, Default::ItsName, {}, step);
}

// Applied only when the block stores it; otherwise the control keeps what it was made with.
template <class F>
PropertyDecl whenStored(const char* name, ValueType type, F step) {
  return declare(name, type, Default::None, {}, step);
}

// Read and kept in the description but not set on the control: `note` says where it is used,
// or why it would show nothing.
PropertyDecl notApplied(const char* name, ValueType type, const char* note) {
  // The null apply must be tested before a call, as calling an empty std::function throws. The
  // type is still declared, so kindRules lists the property like any other.
  return {QString::fromLatin1(name), type, Default::None, {}, nullptr, QString::fromUtf8(note)};
}

// Fits classes whose constructor takes a name and a parent widget. Timer and Menu do not, and have
// their own make functions.
template <class C>
std::unique_ptr<Control> shown(const Site& site) {
  return std::make_unique<C>(site.block.name, site.surface);
}

Picture readPicture(const QString& path, const Site& site) {
  // Root and path are joined as they are, so the separator has to be part of one of them.
  QImage image = readContentImage(site.resourceRoot + path);
  if (image.isNull()) site.unreadable(QStringLiteral("Picture"));
  return Picture(std::move(image));
}

// The steps take base classes, so this one list serves all placed kinds. The default size of 1215
// by 495 twips is 81 by 33 logical pixels at 15 twips each.
std::vector<PropertyDecl> placedProperties() {
  return {
      withDefault("Left", kWhole, 0, [](PlacedControl& c, int v) { c.setLeft(v); }),
      withDefault("Top", kWhole, 0, [](PlacedControl& c, int v) { c.setTop(v); }),
      withDefault("Width", kWhole, 1215, [](PlacedControl& c, int v) { c.setWidth(v); }),
      withDefault("Height", kWhole, 495, [](PlacedControl& c, int v) { c.setHeight(v); }),
      notApplied("TabIndex", kWhole, "applied by the page, which orders the focus by it"),
      whenStored("Visible", kTruth, [](VisibleControl& c, bool v) { c.setVisible(v); }),
      // Without one the control shows its page's font.
      whenStored("Font", kFont, [](PlacedControl& c, const FontSpec& f) { c.widget()->setFont(toQFont(f)); }),
  };
}

// A menu that another one names as its parent opens a submenu; any other is a plain entry. Its
// entry stands in the menu named by Parent, or in the page's menu bar.
std::unique_ptr<Control> makeMenu(const Site& site) {
  const QString& name = site.block.name;
  const auto& all = site.description.controls;
  // Has to be known before the entry is made, since a submenu and a plain entry are created by
  // different calls. If Open names File as its Parent, File becomes a submenu and Open, named by
  // none, a plain entry.
  const bool opens = std::any_of(all.begin(), all.end(), [&](const Block& other) {
    return other.kind == u"Menu" && other.text(QStringLiteral("Parent")) == name;
  });
  QMenu* container = nullptr;
  // The parent must be a Menu block stored before this one: control() finds earlier controls only,
  // and the cast relies on the kind. Its menu() is not null, because this very block made `opens`
  // true when the parent was built.
  if (const QString parent = site.block.text(QStringLiteral("Parent")); !parent.isEmpty())
    container = static_cast<Menu&>(site.control(parent)).action()->menu();
  QAction* action = nullptr;
  if (opens) {
    // The title is empty for now; the Caption step fills it, with the control's name if none is
    // stored. menuBar() is called only for a top-level entry, as the call creates the bar.
    QMenu* submenu = container ? container->addMenu(QString()) : site.menuBar()->addMenu(QString());
    // A submenu is reached through its own action, so Menu sets caption and visibility the same
    // way for both sorts of entry.
    action = submenu->menuAction();
  } else {
    action = container ? container->addAction(QString()) : site.menuBar()->addAction(QString());
  }
  return std::make_unique<Menu>(name, action);
}

std::vector<KindDecl> declareKinds() {
  const char* window = "applied to the window as the page is built";
  const QStringList click = {QStringLiteral("Click")};
  std::vector<KindDecl> k;
  // The page has no make function and nothing to apply, so this row serves to declare names, types
  // and the Load event.
  k.push_back({QStringLiteral("Page"), false,
               {
                   notApplied("Caption", kText, window),
                   notApplied("ClientWidth", kWhole, window),
                   notApplied("ClientHeight", kWhole, window),
                   notApplied("BackColor", kColour, window),
                   notApplied("ForeColor", kColour, window),
                   notApplied("FillColor", kColour,
                              "stored, no effect: it fills only what a solid FillStyle fills, and a page keeps "
                              "the transparent one, so Circle draws outlines"),
                   notApplied("Font", kFont, window),
                   notApplied("Picture", kResource, window),
                   notApplied("AutoRedraw", kTruth, window),
                   notApplied("BorderStyle", kWhole, window),
                   notApplied("MaxButton", kTruth, window),
                   notApplied("MinButton", kTruth, window),
                   notApplied("ShowInTaskbar", kTruth, window),
               },
               {QStringLiteral("Load")},
               nullptr});
  // Without a stored caption, a button named Command1 reads "Command1".
  k.push_back({QStringLiteral("CommandButton"), true,
               {
                   namedByDefault("Caption", [](CommandButton& c, const QString& v) { c.setCaption(v); }),
                   withDefault("BackColor", kColour, Colour{kButtonFace},
                               [](CommandButton& c, std::uint32_t v) { c.setBackColor(v); }),
                   notApplied("MaskColor", kColour,
                              "stored, no effect: it masks a graphical button's picture, and every button "
                              "here is a standard one"),
               },
               click, shown<CommandButton>});
  k.push_back({QStringLiteral("Label"), true,
               {
                   // A label that stores no caption starts empty: result labels wait for their first result.
                   withDefault("Caption", kText, QString(), [](Label& c, const QString& v) { c.setCaption(v); }),
                   withDefault("BackColor", kColour, Colour{kButtonFace}, [](Label& c, std::uint32_t v) { c.setBackColor(v); }),
                   withDefault("ForeColor", kColour, Colour{kButtonText}, [](Label& c, std::uint32_t v) { c.setForeColor(v); }),
                   withDefault("BackStyle", kWhole, 1, [](Label& c, int v) { c.setBackStyle(v); }),
                   withDefault("Alignment", kWhole, 0, [](Label& c, int v) { c.setAlignment(v); }),
                   withDefault("BorderStyle", kWhole, 0, [](Label& c, int v) { c.setBorderStyle(v); }),
               },
               {}, shown<Label>});
  // The colours have no default here, unlike a label's: a box that stores none keeps the colours
  // it was made with.
  k.push_back({QStringLiteral("TextBox"), true,
               {
                   withDefault("Text", kText, QString(), [](TextBox& c, const QString& v) { c.setText(v); }),
                   whenStored("BackColor", kColour, [](TextBox& c, std::uint32_t v) { c.setBackColor(v); }),
                   whenStored("ForeColor", kColour, [](TextBox& c, std::uint32_t v) { c.setForeColor(v); }),
                   withDefault("Alignment", kWhole, 0, [](TextBox& c, int v) { c.setAlignment(v); }),
               },
               {}, shown<TextBox>});
  // The step receives one line of the list at a time, so three stored lines call addItem three
  // times, in order.
  k.push_back({QStringLiteral("ListBox"), true,
               {
                   whenStored("List", kList, [](ListBox& c, const QString& v) { c.addItem(v); }),
                   whenStored("BackColor", kColour, [](ListBox& c, std::uint32_t v) { c.setBackColor(v); }),
               },
               click, shown<ListBox>});
  // Text follows List, so the items are in place when the text is set. With none stored it shows
  // the control's name, where a TextBox starts empty.
  k.push_back({QStringLiteral("ComboBox"), true,
               {
                   whenStored("List", kList, [](ComboBox& c, const QString& v) { c.addItem(v); }),
                   namedByDefault("Text", [](ComboBox& c, const QString& v) { c.setText(v); }),
               },
               click, shown<ComboBox>});
  // Value is a whole number here but a truth for an OptionButton. Setting either while the page is
  // built raises no Click.
  k.push_back({QStringLiteral("CheckBox"), true,
               {
                   namedByDefault("Caption", [](CheckBox& c, const QString& v) { c.setCaption(v); }),
                   withDefault("Value", kWhole, 0, [](CheckBox& c, int v) { c.setValue(v); }),
                   whenStored("BackColor", kColour, [](CheckBox& c, std::uint32_t v) { c.setBackColor(v); }),
               },
               click, shown<CheckBox>});
  k.push_back({QStringLiteral("OptionButton"), true,
               {
                   namedByDefault("Caption", [](OptionButton& c, const QString& v) { c.setCaption(v); }),
                   withDefault("Value", kTruth, false, [](OptionButton& c, bool v) { c.setValue(v); }),
                   whenStored("BackColor", kColour, [](OptionButton& c, std::uint32_t v) { c.setBackColor(v); }),
               },
               click, shown<OptionButton>});
  // Enabled defaults to true but Interval to 0, so a timer that stores neither never ticks.
  k.push_back({QStringLiteral("Timer"), false,
               {
                   withDefault("Interval", kWhole, 0, [](Timer& c, int v) { c.setInterval(v); }),
                   withDefault("Enabled", kTruth, true, [](Timer& c, bool v) { c.setEnabled(v); }),
               },
               {QStringLiteral("Timer")},
               [](const Site& site) -> std::unique_ptr<Control> { return std::make_unique<Timer>(site.block.name); }});
  // The defaults give a rectangle drawn as an outline: background and fill are transparent and the
  // border is solid, one pixel wide.
  k.push_back({QStringLiteral("Shape"), true,
               {
                   withDefault("Shape", kWhole, 0, [](Shape& c, int v) { c.setShape(v); }),
                   withDefault("BackColor", kColour, Colour{kWindowBackground}, [](Shape& c, std::uint32_t v) { c.setBackColor(v); }),
                   withDefault("BackStyle", kWhole, 0, [](Shape& c, int v) { c.setBackStyle(v); }),
                   withDefault("FillColor", kColour, Colour{0}, [](Shape& c, std::uint32_t v) { c.setFillColor(v); }),
                   withDefault("FillStyle", kWhole, 1, [](Shape& c, int v) { c.setFillStyle(v); }),
                   withDefault("BorderColor", kColour, Colour{kWindowText}, [](Shape& c, std::uint32_t v) { c.setBorderColor(v); }),
                   withDefault("BorderStyle", kWhole, 1, [](Shape& c, int v) { c.setBorderStyle(v); }),
                   withDefault("BorderWidth", kWhole, 1, [](Shape& c, int v) { c.setBorderWidth(v); }),
               },
               {}, shown<Shape>});
  // A line is set by its two ends and has no Left or Width, so it is not placed. It therefore
  // misses the shared list and declares Visible itself.
  k.push_back({QStringLiteral("Line"), false,
               {
                   withDefault("X1", kWhole, 0, [](Line& c, int v) { c.setX1(v); }),
                   withDefault("Y1", kWhole, 0, [](Line& c, int v) { c.setY1(v); }),
                   withDefault("X2", kWhole, 0, [](Line& c, int v) { c.setX2(v); }),
                   withDefault("Y2", kWhole, 0, [](Line& c, int v) { c.setY2(v); }),
                   withDefault("BorderColor", kColour, Colour{kWindowText}, [](Line& c, std::uint32_t v) { c.setBorderColor(v); }),
                   withDefault("BorderWidth", kWhole, 1, [](Line& c, int v) { c.setBorderWidth(v); }),
                   whenStored("Visible", kTruth, [](Line& c, bool v) { c.setVisible(v); }),
               },
               {}, shown<Line>});
  k.push_back({QStringLiteral("Image"), true,
               {
                   // Before the picture: without Stretch the image takes the picture's own size.
                   withDefault("Stretch", kTruth, false, [](Image& c, bool v) { c.setStretch(v); }),
                   whenStored("Picture", kResource,
                              [](Image& c, const QString& v, const Site& site) { c.setPicture(readPicture(v, site)); }),
               },
               {}, shown<Image>});
  k.push_back({QStringLiteral("PictureBox"), true,
               {
                   whenStored("Picture", kResource,
                              [](PictureBox& c, const QString& v, const Site& site) { c.setPicture(readPicture(v, site)); }),
                   whenStored("BackColor", kColour, [](PictureBox& c, std::uint32_t v) { c.setBackColor(v); }),
               },
               {}, shown<PictureBox>});
  // Not placed either, so Visible is declared here too.
  k.push_back({QStringLiteral("Menu"), false,
               {
                   namedByDefault("Caption", [](Menu& c, const QString& v) { c.setCaption(v); }),
                   notApplied("Parent", kName, "applied as the menu is made: its entry stands in that menu"),
                   whenStored("Visible", kTruth, [](Menu& c, bool v) { c.setVisible(v); }),
               },
               click, makeMenu});
  k.push_back({QStringLiteral("RichTextBox"), true,
               {
                   whenStored("Document", kResource,
                              [](RichTextBox& c, const QString& v, const Site& site) {
                                QFile file(site.resourceRoot + v);
                                // unreadable does not return, so readAll below runs only on an
                                // open file.
                                if (!file.open(QIODevice::ReadOnly)) site.unreadable(QStringLiteral("Document"));
                                richtext::readRtf(file.readAll(), *c.document());
                                // The caret went along with the text as it was read in; the reader
                                // starts at the top.
                                static_cast<QTextEdit*>(c.widget())->moveCursor(QTextCursor::Start);
                              }),
                   whenStored("BackColor", kColour, [](RichTextBox& c, std::uint32_t v) { c.setBackColor(v); }),
               },
               {}, shown<RichTextBox>});
  const std::vector<PropertyDecl> placed = placedProperties();
  for (KindDecl& kind : k) {
    // The shared properties go in front, so position and size are set before a kind's own
    // properties. An Image without Stretch thus ends with its picture's size, not the stored one.
    // A CommandButton's 3 properties become 10 with the 7 shared ones.
    if (kind.placed) kind.properties.insert(kind.properties.begin(), placed.begin(), placed.end());
  }
  return k;
}

}  // namespace

const std::vector<KindDecl>& kinds() {
  // Built on the first call and constant from then on, so references and pointers into it stay
  // valid until the program exits.
  static const std::vector<KindDecl> all = declareKinds();
  return all;
}

// The match is exact, including case. The pointer leads into the static table, so the caller must
// not delete it.
const KindDecl* kindOf(const QString& kind) {
  for (const KindDecl& k : kinds()) {
    if (k.name == kind) return &k;
  }
  return nullptr;
}

const KindTable& kindRules() {
  static const KindTable table = [] {
    KindTable t;
    for (const KindDecl& kind : kinds()) {
      KindRules& rules = t[kind.name];
      // Only name and type are copied; defaults and apply steps do not concern the check.
      // Properties without an apply step are included.
      for (const PropertyDecl& p : kind.properties) rules.properties[p.name] = p.type;
      rules.events = kind.events;
      // True for a placed kind even when it declares no events, as with Label. Line, neither
      // placed nor with events, is the one kind where it is false.
      rules.takesEvents = kind.placed || !kind.events.isEmpty();
    }
    return t;
  }();
  return table;
}

}  // namespace forms
