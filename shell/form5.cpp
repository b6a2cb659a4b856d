// Form5, the problem index: 34 buttons, one per worked problem, and the way back to the contents.
#include "runtime/page/page.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

// Which page each problem button opens. There is no Command28, and the unrouted pages
// (textbook::unroutedPages) have no button.
struct ProblemButton {
  const char16_t* button;
  const char16_t* page;
};

constexpr ProblemButton kProblems[] = {
    {u"Command1", u"Form6"},    {u"Command2", u"Form7"},    {u"Command3", u"Form8"},
    {u"Command4", u"Form9"},    {u"Command5", u"Form10"},   {u"Command6", u"Form11"},
    {u"Command7", u"Form12"},   {u"Command8", u"Form13"},   {u"Command9", u"Form14"},
    {u"Command10", u"Form15"},  {u"Command12", u"Form16"},  {u"Command13", u"Form17"},
    {u"Command14", u"Form18"},  {u"Command15", u"Form19"},  {u"Command16", u"Form20"},
    {u"Command17", u"Form21"},  {u"Command18", u"Form22"},  {u"Command19", u"Form23"},
    {u"Command20", u"Form24"},  {u"Command21", u"Form25"},  {u"Command22", u"Form26"},
    {u"Command23", u"Form27"},  {u"Command24", u"Form28"},  {u"Command25", u"Form29"},
    {u"Command26", u"Form30"},  {u"Command27", u"Form31"},  {u"Command29", u"Form33"},
    {u"Command30", u"Form34"},  {u"Command31", u"Form35"},  {u"Command32", u"Form36"},
    {u"Command33", u"Form37"},  {u"Command34", u"Form38"},  {u"Command35", u"Form41"},
    {u"Command36", u"Form42"},
};

class Form5 : public forms::Page {
 public:
  Form5() : Page(QStringLiteral("Form5")) {
    for (const ProblemButton& problem : kProblems) route(problem.button, problem.page);
    route(u"Command11", u"Form2");
  }

 private:
  void route(QStringView button, QStringView target) {
    on(button, forms::Event::Click, [this, target] { textbook::goToPage(*this, target); });
  }
};

}  // namespace

TEXTBOOK_PAGE(Form5)
