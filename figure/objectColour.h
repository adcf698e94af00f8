#pragma once

// The colour an object's "colour" attribute names.

#include <string_view>

#include <wx/colour.h>
#include <wx/gdicmn.h>

namespace geom {

// "NULL" in any case: no colour (wxNullColour). Otherwise a name of the
// toolkit's colour database in any case, or "#rrggbb", which is then added
// to the database under its upper-cased text; anything else is black.
wxColour colourFromValue(std::string_view value);

// The toolkit's colour database, or one of this library's own while the
// toolkit has not started one (tests, fuzzing, benchmarks).
wxColourDatabase& colourDatabase();

}  // namespace geom
