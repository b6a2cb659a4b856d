// Form41, problem 33: a sailing ship drifts left under the sun, without end, while its three
// portholes change colours every second.
#include <cstdint>

#include "runtime/page/page.h"
#include "runtime/value/numbers.h"
#include "shell/navigation.h"
#include "shell/page_registration.h"

namespace {

using namespace forms;

constexpr std::uint32_t kLightYellow = 0x0080FFFF;
constexpr std::uint32_t kLightGreen = 0x0080FF80;
constexpr std::uint32_t kLightCyan = 0x00FFFF80;  // the page's own colour

class Form41 : public Page {
 public:
  Form41() : Page(QStringLiteral("Form41")) {
    on(u"Command1", Event::Click, [this] { Command1_Click(); });
    on(u"Timer1", Event::Timer, [this] { Timer1_Timer(); });
    on(u"Timer2", Event::Timer, [this] { Timer2_Timer(); });
  }

 private:
  void Command1_Click() { textbook::goToPage(*this, u"Form5"); }

  void Timer1_Timer() {
    // A variant, so the drift grows past 16 bits into a 32-bit integer instead of overflowing.
    drift = drift + Variant(Integer(2));
    line(u"Line1").setX1(shifted(9960));
    line(u"Line1").setX2(shifted(3960));
    line(u"Line2").setX1(shifted(3960));
    line(u"Line2").setX2(shifted(4800));
    line(u"Line3").setX1(shifted(4800));
    line(u"Line3").setX2(shifted(9600));
    line(u"Line4").setX1(shifted(9600));
    line(u"Line4").setX2(shifted(9960));
    line(u"Line5").setX1(shifted(6480));
    line(u"Line5").setX2(shifted(8520));
    line(u"Line6").setX1(shifted(8520));
    line(u"Line6").setX2(shifted(8520));
    shape(u"Shape1").setLeft(shifted(5040));
    shape(u"Shape2").setLeft(shifted(6600));
    shape(u"Shape3").setLeft(shifted(8160));
  }

  void Timer2_Timer() {
    portholeCounter = portholeCounter + Integer(1);
    if (Mod(portholeCounter, Integer(2)) == Integer(1)) {
      shape(u"Shape1").setBackColor(kLightGreen);
      shape(u"Shape2").setBackColor(kLightCyan);
      shape(u"Shape3").setBackColor(kLightYellow);
    }
    if (Mod(portholeCounter, Integer(2)) == Integer(0)) {
      shape(u"Shape1").setBackColor(kLightCyan);
      shape(u"Shape2").setBackColor(kLightYellow);
      shape(u"Shape3").setBackColor(kLightGreen);
    }
  }

  // A stored coordinate less the drift: a variant subtraction, taken as a Single.
  int shifted(int stored) const {
    const Single twips = toSingle(Variant(Integer(stored)) - drift);
    return toLong(Variant(twips)).value();
  }

  Variant drift;
  Integer portholeCounter;
};

}  // namespace

TEXTBOOK_PAGE(Form41)
