// Form31, problem 26: the flip-book of the word "Информатика".
#include "problems/flip_book.h"
#include "shell/page_registration.h"

namespace {

class Form31 : public problems::FlipBook {
 public:
  Form31()
      : FlipBook(QStringLiteral("Form31"),
                 {QStringLiteral("D:\\h1.bmp"), QStringLiteral("D:\\h2.bmp"), forms::Integer(100)}) {}
};

}  // namespace

TEXTBOOK_PAGE(Form31)
