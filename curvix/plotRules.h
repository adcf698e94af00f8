#pragma once

// The rules of the Plot command that need no window: how the typed text is
// cut into equations, what a failed registration says, and how a function's
// domain shows in its row label.

#include <string>
#include <string_view>
#include <vector>

namespace curvix {

// The first two non-empty pieces of `text` between ';' characters, as strtok
// finds them: leading and repeated separators are skipped, pieces are not
// trimmed, and anything after the second piece is ignored.
std::vector<std::string> splitEquations(std::string_view text);

// The message of the "Parse Error" box for a registration result `result`
// (0 when the text held no equation) and the parser's error position.
std::string registrationMessage(int result, int errorPosition);

// Implicit relations and slope fields are drawn over the whole view: a
// domain typed for them is removed again.
bool dropsDomain(int kind);

// Curves drawn by repainting the whole graph at once, never traced.
bool showsByRepaint(int kind);

// What the row label gets after the typed text: " {min<x<max}", " {x<max}",
// " {x>min}" or nothing, with the letter of the kind's variable. Polar and
// parametric curves always show both ends: a missing end is one full turn
// from the other ("2pi"). Kinds without a variable get nothing.
std::string domainSuffix(int kind, const std::string& minText, const std::string& maxText);

}  // namespace curvix
