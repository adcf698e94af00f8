/*
 * Text rules for plotting: splitting typed equations, finding an empty side of an equation,
 * wording engine errors and empty plots, and the domain suffix added to labels.
 */
#include "curvix/plotRules.h"

#include <algorithm>

#include "graphmodel/engineStatus.h"
#include "graphmodel/functionKind.h"
#include "platform/asciiText.h"

namespace curvix {

std::vector<std::string> splitEquations(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  // At most two pieces are kept, and any text after the second is ignored. For example, "a;;b;c"
  // gives "a" and "b".
  while (pieces.size() < 2) {
    // Runs of semicolons are skipped, so an empty or all-semicolon text gives no pieces.
    at = text.find_first_not_of(';', at);
    if (at == std::string_view::npos) break;
    // find gives npos for the last piece, and min turns that into the text's end.
    const std::size_t end = std::min(text.find(';', at), text.size());
    pieces.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return pieces;
}

std::optional<int> emptySidePosition(std::string_view equation) {
  const std::size_t equal = equation.find('=');
  // Only an equation with exactly one '=' is checked for an empty side.
  if (equal == std::string_view::npos || equation.find('=', equal + 1) != std::string_view::npos) return std::nullopt;
  if (platform::trimBlanks(equation.substr(0, equal)).empty()) return 1;
  // Positions are one-based: an empty left side gives 1, and for "y=" the '=' at index 1 gives 3,
  // just past it.
  if (platform::trimBlanks(equation.substr(equal + 1)).empty()) return static_cast<int>(equal) + 2;
  return std::nullopt;
}

std::string registrationMessage(int result, int errorPosition) {
  switch (result) {
    case engineStatus::noEqualSign:
      return "Could not find an equal sign in your expression.";
    case engineStatus::parseError:
      return "Parse error at position " + std::to_string(errorPosition) + " in expression.";
    case engineStatus::secondParseError:
      return "Parse error at position " + std::to_string(errorPosition) + " in second expression.";
    // Any other status gets the general message without a position.
    default:
      return "Parse error in expression.";
  }
}

std::string emptyPlotNote(std::string_view label, bool stopped) {
  // Appended piece by piece: GCC 12 warns falsely about chained operator+.
  std::string note;
  if (stopped) return note.append("The plot of ").append(label).append(" was stopped before it found a point");
  return note.append("Nothing of ").append(label).append(" lies in this view");
}

bool dropsDomain(FunctionKind kind) { return kind == FunctionKind::Implicit || kind == FunctionKind::DiffEq; }

// The same as dropsDomain, plus DiffEqSystem.
bool showsByRepaint(FunctionKind kind) {
  return kind == FunctionKind::Implicit || kind == FunctionKind::DiffEq || kind == FunctionKind::DiffEqSystem;
}

std::string domainSuffix(FunctionKind kind, const std::string& minText, const std::string& maxText) {
  char letter = 0;
  std::string min = minText;
  std::string max = maxText;
  switch (kind) {
    case FunctionKind::ExplicitY:
      letter = 'x';
      break;
    case FunctionKind::ExplicitX:
      letter = 'y';
      break;
    case FunctionKind::Polar:
    case FunctionKind::Parametric:
      letter = 't';
      // A missing end is set 2pi from the given one. For example, min "1" alone gives "
      // {1<t<1+2pi}", and neither given gives " {0<t<2pi}".
      if (min.empty() && max.empty()) {
        min = "0";
        max = "2pi";
      } else if (max.empty()) {
        max = min + "+2pi";
      } else if (min.empty()) {
        min = max + "-2pi";
      }
      break;
    // Every other kind gets no suffix.
    default:
      return {};
  }
  if (!min.empty() && !max.empty()) return " {" + min + "<" + letter + "<" + max + "}";
  // For x or y kinds, only a maximum of "3" gives " {x<3}", and neither given gives no suffix.
  if (!max.empty()) return std::string(" {") + letter + "<" + max + "}";
  if (!min.empty()) return std::string(" {") + letter + ">" + min + "}";
  return {};
}

}  // namespace curvix
