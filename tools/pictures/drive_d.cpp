#include "pictures.h"
namespace pictures { void makeDriveD(const QString&) {} }
