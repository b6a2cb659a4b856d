#pragma once
// The program's table of pages, handed to the runtime: each page's name, how to make its one
// instance, and the start-up mark. The runtime knows pages only through this table.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/page/page.h"

namespace forms {

struct PageEntry {
  QString name;
  std::function<std::unique_ptr<Page>()> make;
  bool startUp = false;
};

class PageTable {
 public:
  explicit PageTable(std::vector<PageEntry> entries);
  ~PageTable();
  PageTable(const PageTable&) = delete;
  PageTable& operator=(const PageTable&) = delete;

  // The page's single instance, made on first use (made only: it loads on show or hide).
  // An unknown name is a programming error (std::logic_error).
  Page& instance(QStringView name);
  bool created(QStringView name) const;
  bool contains(QStringView name) const;
  const std::vector<PageEntry>& entries() const { return entries_; }
  // The name of the page with the start-up mark (std::logic_error unless exactly one has it).
  QString startUpName() const;

  // Every table alive drops the pages it has made, so each is as at the start of a run (part of
  // forms::runtime::reset).
  static void dropAllPages();

 private:
  std::vector<PageEntry> entries_;
  std::map<QString, std::unique_ptr<Page>> instances_;
};

// Makes and shows the start-up page, then runs the event loop until the user closes the visible
// page's window. Returns the event loop's exit code.
int run(PageTable& table);

}  // namespace forms
