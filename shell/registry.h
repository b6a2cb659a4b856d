#pragma once
// The textbook's fixed table of 43 pages. Form1 carries the start-up mark.

#include <QStringList>

#include "runtime/page/page_table.h"

namespace textbook {

// Every page's name, in the table's order.
const QStringList& pageNames();
// The program's page table: one instance per page for the whole run.
forms::PageTable& pages();
// Starts a fresh table, as at the start of a run (tests only).
void resetPages();

}  // namespace textbook
