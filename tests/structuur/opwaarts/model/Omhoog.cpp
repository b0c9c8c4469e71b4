// A model file that reaches up into the editor.
#include "editor/Venster.h"
#include "geometry/Punt.h"
