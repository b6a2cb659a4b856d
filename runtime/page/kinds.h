#pragma once
// Each kind of control declared once: the properties a description may store for it, each with
// its type, its default and how it applies to the control, and the events it can bind. The reader
// checks every description against kindRules(); Page::buildControl makes each control from its
// kind's declaration in one loop. docs/page-format.md lists the same (a test holds them together).

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/description/description.h"

class QWidget;
class QMenuBar;

namespace forms {

class Control;

// The page around a control being built: what its making and its apply steps need besides the
// stored value.
struct Site {
  const Description& description;
  const Block& block;
  QWidget* surface;  // the parent of the controls shown in the client area
  std::function<QMenuBar*()> menuBar;  // made on first use: only a page with menus has a bar
  const QString& resourceRoot;
  std::function<Control&(const QString&)> control;  // a control stored earlier, by name
  // A picture or document the block names and that cannot be read: "<file>:<line>: expected ...".
  [[noreturn]] void unreadable(const QString& property) const;
};

struct PropertyDecl {
  enum class Default { Value, ItsName, None };  // None: applied only when stored
  QString name;
  ValueType type;
  Default when;
  PropertyValue value;  // the default, when `when` is Value
  // Sets the value on the control; a List applies once for each stored line. Null when the
  // property is applied elsewhere or has no effect: `note` says which and why.
  std::function<void(Control&, const PropertyValue&, const Site&)> apply;
  QString note;
};

struct KindDecl {
  QString name;
  bool placed;  // stores Left, Top, Width, Height, TabIndex, Visible and Font
  std::vector<PropertyDecl> properties;
  QStringList events;
  std::function<std::unique_ptr<Control>(const Site&)> make;  // null for the page itself
};

// Every kind, the page first.
const std::vector<KindDecl>& kinds();
// The declaration of `kind`; nullptr for a name no kind has.
const KindDecl* kindOf(const QString& kind);
// What the reader checks a description against.
const KindTable& kindRules();

}  // namespace forms
