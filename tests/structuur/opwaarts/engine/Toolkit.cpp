// An engine file that includes the toolkit.
#include <QPainter>
#include "model/Coord.h"
