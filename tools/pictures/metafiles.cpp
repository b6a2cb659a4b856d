#include "pictures.h"
namespace pictures { void makeMetafiles(const QString&) {} }
