#pragma once
// The stored description of one page: its window properties and its controls in stored order.
// The format is documented in docs/page-format.md.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace forms {

// A malformed description: what() is "<file>:<line>: expected ...".
class DescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FontSpec {
  QString face;
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int charset = 0;
};

struct Colour {
  std::uint32_t value = 0;  // &H00BBGGRR, or &H800000nn for a system colour
};

using PropertyValue = std::variant<int, QString, Colour, bool, FontSpec>;

struct Property {
  PropertyValue value;
  int line = 0;
};

struct Block {
  QString kind;  // "Page", "CommandButton", "Label", ...
  QString name;
  int line = 0;
  std::map<QString, Property> properties;
  QStringList list;    // the List lines, in order
  QStringList events;  // the Events names, in order
  int eventsLine = 0;

  bool has(const QString& property) const { return properties.count(property) != 0; }
  int whole(const QString& property, int fallback) const;
  QString text(const QString& property, const QString& fallback = {}) const;
  std::uint32_t colour(const QString& property, std::uint32_t fallback) const;
  bool truth(const QString& property, bool fallback) const;
  std::optional<FontSpec> font() const;
  int lineOf(const QString& property) const;  // the block's own line when not stored
};

struct Description {
  QString fileName;
  Block page;
  std::vector<Block> controls;
};

enum class ValueType { Whole, Text, Colour, Truth, Font, Resource, Name, List };

// What a block of one kind may store, as the reader checks it: each property with the type of its
// value, and the events it can bind. The page layer declares the kinds (runtime/page/kinds.cpp) and
// hands the reader this view of them, so the reader needs nothing of the controls.
struct KindRules {
  std::map<QString, ValueType> properties;
  QStringList events;
  bool takesEvents = false;  // `Events` may stand, even when the kind binds none
};
using KindTable = std::map<QString, KindRules>;

// Reads a description against `kinds`; throws DescriptionError for any malformed input, never crashes.
Description parseDescription(QStringView text, const QString& fileName, const KindTable& kinds);

}  // namespace forms
