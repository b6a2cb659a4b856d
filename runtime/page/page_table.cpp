#include "runtime/page/page_table.h"

#include <QApplication>
#include <QLocale>
#include <algorithm>
#include <stdexcept>

#include "runtime/dispatch/dispatcher.h"
#include "runtime/value/settings.h"

namespace forms {

namespace {

// The tables alive, for dropAllPages. Never destroyed: a table may outlive the other statics.
std::vector<PageTable*>& liveTables() {
  static auto* tables = new std::vector<PageTable*>;
  return *tables;
}

}  // namespace

PageTable::PageTable(std::vector<PageEntry> entries) : entries_(std::move(entries)) { liveTables().push_back(this); }

PageTable::~PageTable() { std::erase(liveTables(), this); }

void PageTable::dropAllPages() {
  for (PageTable* table : liveTables()) table->instances_.clear();
}

bool PageTable::contains(QStringView name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const PageEntry& e) { return e.name == name; });
}

Page& PageTable::instance(QStringView name) {
  const QString key = name.toString();
  auto it = instances_.find(key);
  if (it != instances_.end()) return *it->second;
  for (const PageEntry& e : entries_) {
    if (e.name == name) {
      std::unique_ptr<Page> page = e.make();
      if (!page || page->name() != e.name)
        throw std::logic_error(QStringLiteral("the page table's entry %1 makes another page").arg(key).toStdString());
      return *instances_.emplace(key, std::move(page)).first->second;
    }
  }
  throw std::logic_error(QStringLiteral("the page table has no page %1").arg(key).toStdString());
}

bool PageTable::created(QStringView name) const { return instances_.count(name.toString()) != 0; }

QString PageTable::startUpName() const {
  QString found;
  for (const PageEntry& e : entries_) {
    if (!e.startUp) continue;
    if (!found.isEmpty()) throw std::logic_error("the page table marks more than one start-up page");
    found = e.name;
  }
  if (found.isEmpty()) throw std::logic_error("the page table marks no start-up page");
  return found;
}

int run(PageTable& table) {
  // Pages close only through their windows, and the close of the visible one ends the run.
  QApplication::setQuitOnLastWindowClosed(false);
  // Numbers and dates are written by the user's own settings, read once for the whole run.
  setSettings(settingsFromLocale(QLocale::system()));
  // Through the dispatcher, so that a start-up page that cannot be built is reported, not fatal.
  // With no page to show there is nothing the user could close, so the run ends after the report.
  if (!dispatch::load([&table] { table.instance(table.startUpName()).show(); })) return 1;
  return QApplication::exec();
}

}  // namespace forms
