// Form30, problem 25: the flip-book of a smiling face.
#include "problems/flip_book.h"
#include "shell/page_registration.h"

namespace {

class Form30 : public problems::FlipBook {
 public:
  Form30()
      : FlipBook(QStringLiteral("Form30"),
                 {QStringLiteral("D:\\f1.bmp"), QStringLiteral("D:\\f2.bmp"), forms::Integer(100)}) {}
};

}  // namespace

TEXTBOOK_PAGE(Form30)
