// Trevalo: the toolkit's entry point; everything else is in the trevalo library.

#include "trevalo/geomApp.h"

wxIMPLEMENT_APP(GeomApp);
