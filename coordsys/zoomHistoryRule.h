#pragma once

// Which views the zoom history keeps when the view changes.

#include <deque>

#include "coordsys/plotGeometry.h"

// Before `current` gives way to `next`: a view smaller in both directions
// than the last recorded one (or than `current`, while nothing is recorded)
// records `current`; going back exactly to the last recorded view keeps the
// history; any other view forgets it.
void applyZoomHistoryRule(std::deque<viewRect>& history, const viewRect& current, const viewRect& next);
