// A feature that reaches past the narrow interface into the whole window.
#include "editor/Functieomgeving.h"
#include "editor/Kurvel.h"
