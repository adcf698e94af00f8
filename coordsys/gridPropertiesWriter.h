#pragma once

// The settings of a coordSys window as the gridProperties XML document.

#include <string>
#include <string_view>

#include "coordsys/gridSettings.h"

namespace coordsys {

// The whole document, one element per row of the key table, lines ended by a
// line feed. Numbers are written so that they read back exactly. A list of
// custom tick labels that is off is written empty; one that is on but empty
// is written as one empty entry, so that reading tells the two apart. The
// writer never writes what the reader refuses: a caption or label longer
// than the reader's limit is cut at the last whole character within it, and
// a list keeps its first entries up to the limit.
std::string writeGridText(const gridSettings& settings);

// A text as element content: markup characters, control characters and blanks
// at either end as references, so that reading gives back the same text.
// What no XML document can hold is left out: control characters other than
// tab, line feed and carriage return, and bytes that are not UTF-8 of a
// character XML allows.
std::string escapeGridText(std::string_view text);

}  // namespace coordsys
