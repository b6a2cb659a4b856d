/*
 * Joins the factories that page units record before main to the fixed list of page names. The
 * first pages() call builds the table from that list, and a factory is looked up only when its
 * entry's function runs. The table then stays until resetPages.
 */
#include "shell/registry.h"

#include <map>
#include <stdexcept>

#include "shell/page_registration.h"

namespace textbook {
namespace {

// Built on first use, because registrations run during static initialisation, whose order across
// units is not fixed.
std::map<QString, PageFactory>& factories() {
  static std::map<QString, PageFactory> table;
  return table;
}

std::vector<forms::PageEntry> entries() {
  std::vector<forms::PageEntry> result;
  for (const QString& name : pageNames()) {
    result.push_back({name,
                      [name]() -> std::unique_ptr<forms::Page> {
                        PageFactory make = registeredPage(name);
                        if (!make) throw std::logic_error("no unit registers page " + name.toStdString());
                        return make();
                      },
                      name == u"Form1"});
  }
  return result;
}

std::unique_ptr<forms::PageTable>& table() {
  static std::unique_ptr<forms::PageTable> instance;
  return instance;
}

}  // namespace

bool registerPage(const char* name, PageFactory make) {
  factories()[QString::fromLatin1(name)] = make;
  return true;
}

PageFactory registeredPage(QStringView name) {
  auto it = factories().find(name.toString());
  return it == factories().end() ? nullptr : it->second;
}

const QStringList& pageNames() {
  static const QStringList names = [] {
    QStringList list;
    for (int n = 1; n <= 42; ++n) list << QStringLiteral("Form%1").arg(n);
    list << QStringLiteral("Form46");
    return list;
  }();
  return names;
}

forms::PageTable& pages() {
  if (!table()) table() = std::make_unique<forms::PageTable>(entries());
  return *table();
}

// References from pages() die with the table; the factories stay, and the next pages() call builds
// a new one.
void resetPages() { table().reset(); }

}  // namespace textbook
