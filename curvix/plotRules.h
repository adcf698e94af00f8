#pragma once

// The rules of the Plot command that need no window: how the typed text is
// cut into equations, what a failed registration says, and how a function's
// domain shows in its row label.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphmodel/functionKind.h"

namespace curvix {

// The first two non-empty pieces of `text` between ';' characters, as strtok
// finds them: leading and repeated separators are skipped, pieces are not
// trimmed, and anything after the second piece is ignored.
std::vector<std::string> splitEquations(std::string_view text);

// An equation with one '=' and nothing but blanks on one side of it names
// nothing to draw: the 1-based position in `equation` where the empty side
// stands (just after the '=' for the right side), or none. Equations
// without exactly one '=' are left to the parser.
std::optional<int> emptySidePosition(std::string_view equation);

// The message of the "Parse Error" box for a registration result `result`
// (0 when the text held no equation) and the parser's error position.
std::string registrationMessage(int result, int errorPosition);

// Implicit relations and slope fields are drawn over the whole view: a
// domain typed for them is removed again.
bool dropsDomain(FunctionKind kind);

// Curves drawn by repainting the whole graph at once, never traced.
bool showsByRepaint(FunctionKind kind);

// What the row label gets after the typed text: " {min<x<max}", " {x<max}",
// " {x>min}" or nothing, with the letter of the kind's variable. Polar and
// parametric curves always show both ends: a missing end is one full turn
// from the other ("2pi"). Kinds without a variable get nothing.
std::string domainSuffix(FunctionKind kind, const std::string& minText, const std::string& maxText);

// The status-bar note of a Plot that drew nothing, which says why: the
// sampling of the view found no point, or another command stopped the plot
// before it found one.
std::string emptyPlotNote(std::string_view label, bool stopped);

}  // namespace curvix
