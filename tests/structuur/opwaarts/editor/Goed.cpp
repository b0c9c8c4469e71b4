// An editor file that uses only the layers below it.
#include "engine/Casteljau.h"
#include "platform/Venster.h"
#include <vector>
