// An engine file that includes the toolkit.
#include "model/Coord.h"
#include <QPainter>
