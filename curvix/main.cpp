// Curvix: the toolkit's entry point; everything else is in the curvix library.

#include "curvix/curvixApp.h"

wxIMPLEMENT_APP(MyApp);
