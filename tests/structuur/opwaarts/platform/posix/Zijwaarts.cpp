// A platform implementation that reaches into another one.
#include "platform/Bestandssysteem.h"
#include "platform/qt/QtVenster.h"
