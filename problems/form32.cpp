// Form32: the flip-book of a person. It steps twice as far as the others, but its timer has no
// interval, so it never ticks and the page stays as it was laid out.
#include "problems/flip_book.h"
#include "shell/page_registration.h"

namespace {

class Form32 : public problems::FlipBook {
 public:
  Form32()
      : FlipBook(QStringLiteral("Form32"),
                 {QStringLiteral("D:\\a1.bmp"), QStringLiteral("D:\\a2.bmp"), forms::Integer(200)}) {}
};

}  // namespace

TEXTBOOK_PAGE(Form32)
