/*
 * Reads a graph file through expat callbacks. load reads the bounded file and hands its text to
 * parse, which runs a fresh parser with this reader as user data. startElement pushes each
 * element's kind and sets the container flags, characterData gathers trimmed text, and endElement
 * clears the flags and passes the text to store, which routes it to a field. Parse state is reset
 * before each parse and released afterwards.
 */
#include "curvix/graphFileReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "platform/asciiText.h"
#include "platform/boundedFile.h"
#include "platform/expatParser.h"
#include "platform/numberText.h"

// other stands for every name that the reader does not know.
enum class curvix::graphElement : std::uint8_t {
  other,
  equation,
  min,
  max,
  base,
  movebase,
  x,
  y,
  tooloptions,
  definiteintegral,
  start,
  end,
  intervals,
  method,
  calcarea,
  integral,
  stepsize,
  maxsteps,
  autosteps,
  defaulttool,
  anglemode,
  instructions,
  animationmethod,
  animatedrawing,
};

namespace {

using Element = curvix::graphElement;

struct namedElement {
  std::string_view name;
  Element element;
};

// A linear search runs over this table; the names are lower-case because elementNamed lowers the
// name it looks up.
constexpr namedElement elementNames[] = {
    {"equation", Element::equation},
    {"min", Element::min},
    {"max", Element::max},
    {"base", Element::base},
    {"movebase", Element::movebase},
    {"x", Element::x},
    {"y", Element::y},
    {"tooloptions", Element::tooloptions},
    {"definiteintegral", Element::definiteintegral},
    {"start", Element::start},
    {"end", Element::end},
    {"intervals", Element::intervals},
    {"method", Element::method},
    {"calcarea", Element::calcarea},
    {"integral", Element::integral},
    {"stepsize", Element::stepsize},
    {"maxsteps", Element::maxsteps},
    {"autosteps", Element::autosteps},
    {"defaulttool", Element::defaulttool},
    {"anglemode", Element::anglemode},
    {"instructions", Element::instructions},
    {"animationmethod", Element::animationmethod},
    {"animatedrawing", Element::animatedrawing},
};

// This is computed at compile time to size elementNamed's buffer; with the table as shown it is
// 16, for "definiteintegral".
constexpr std::size_t longestElementName = [] {
  std::size_t longest = 0;
  for (const namedElement& known : elementNames) longest = std::max(longest, known.name.size());
  return longest;
}();

// Maps the text of a defaulttool element to a command id; the text must match exactly, including
// case.
constexpr struct {
  std::string_view word;
  int tool;
} toolWords[] = {
    {"solver", curvix::SolverTool},
    {"xintercept", curvix::XInterceptTool},
    {"yintercept", curvix::YInterceptTool},
    {"intersection", curvix::IntersectTool},
    {"firstderivative", curvix::Deriv1Tool},
    {"secondderivative", curvix::Deriv2Tool},
    {"optimum", curvix::OptimumTool},
    {"definiteintegral", curvix::DefIntTool},
    {"integrate", curvix::IntegrateTool},
    {"inverse", curvix::InverseTool},
    {"tangent", curvix::TangentTool},
};

// Names are compared without regard to ASCII case.
Element elementNamed(const char* name) {
  // The buffer is not terminated; a name longer than every known one cannot match, so it returns
  // other as soon as its length reaches the longest.
  char lower[longestElementName];
  std::size_t length = 0;
  for (; name[length] != '\0'; ++length) {
    if (length == longestElementName) return Element::other;
    lower[length] = platform::asciiLower(name[length]);
  }
  const std::string_view lowered(lower, length);
  for (const namedElement& known : elementNames) {
    if (known.name == lowered) return known.element;
  }
  return Element::other;
}

// The longest decimal number the text begins with; 0 when it begins with none.
double numberIn(const std::string& text) {
  double value = 0;
  platform::parseDecimalPrefix(text, value);
  return value;
}

// Truncated towards zero and held to the int range.
int integerIn(const std::string& text) {
  const double value = numberIn(text);
  // The range is checked before the cast. Examples: "3.9" gives 3, "-3.9" gives -3, and "1e12"
  // gives INT_MAX.
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// Any nonzero leading number counts as set: "0.5" is true, and "yes" is false.
bool flagIn(const std::string& text) { return numberIn(text) != 0; }

// A negative code names no choice, so the field keeps its value.
void storeCode(unsigned& field, const std::string& text) {
  const int code = integerIn(text);
  // Example: "-0.5" truncates to 0 and is stored as 0, while "-1" leaves the field unchanged.
  if (code >= 0) field = static_cast<unsigned>(code);
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

bool GraphFileReader::load(const std::string& path) {
  platform::boundedFileText file = platform::readBoundedFile(path, sizeLimit);
  switch (file.status) {
    case platform::fileReadStatus::read: break;
    case platform::fileReadStatus::cannotOpen: return fail(Failure::cannotOpen, "can't open file " + quoted(path));
    case platform::fileReadStatus::tooLarge:
      return fail(Failure::tooLarge, "file " + quoted(path) + " is larger than 16 MiB");
    case platform::fileReadStatus::noMemory:
      return fail(Failure::noMemory, "not enough memory to read file " + quoted(path));
    case platform::fileReadStatus::notRegular:
    case platform::fileReadStatus::cannotRead: return fail(Failure::cannotRead, "can't read file " + quoted(path));
  }

  // With the list cleared, parse records zero equations held before, so a refused document leaves
  // the list empty.
  equations.clear();
  if (parse(file.text)) return true;
  // The parse message is prefixed with the file name so the log says which file failed.
  failureMessage_ = "file " + quoted(path) + ": " + failureMessage_;
  return false;
}

bool GraphFileReader::parse(std::string_view document) {
  platform::expatParser parser;
  if (!parser.isValid()) return fail(Failure::noMemory, "not enough memory for the XML parser");
  // Each callback gets this reader as its user data.
  parser.setHandlers(this, startElement, endElement, characterData);

  elementStack.clear();
  text.clear();
  inEquation = inToolOptions = inDefiniteIntegral = inIntegral = false;
  // This marks where this document's equations begin, so a refusal removes only those.
  equationsBefore = equations.size();
  // Lets startElement stop the parse once it reaches one equation too many.
  activeParser = parser.get();
  const bool wellFormed = parser.parseWhole(document);
  activeParser = nullptr;
  // A failed parse can leave a large text behind; nothing reads it again.
  elementStack = {};
  text = {};
  const platform::xmlLimit breached = parser.breachedLimit();
  if (breached == platform::xmlLimit::size) return fail(Failure::tooLarge, "the text is larger than 16 MiB");
  // This can exceed the limit by one at most, because startElement stops at the first equation
  // past it.
  const bool tooManyEquations = equations.size() - equationsBefore > equationLimit;
  // A document over a limit is refused whole: none of its equations stays.
  if (tooManyEquations || breached != platform::xmlLimit::none) {
    equations.resize(equationsBefore);
    // This returns the memory that the refused entries held.
    equations.shrink_to_fit();
  }
  if (tooManyEquations) {
    return fail(Failure::tooManyEquations,
                "more than " + std::to_string(equationLimit) + " equations; a graph file may hold at most " +
                    std::to_string(equationLimit));
  }
  if (wellFormed) {
    failure_ = Failure::none;
    failureMessage_.clear();
    return true;
  }
  return fail(Failure::malformed, parser.errorText());
}

void GraphFileReader::startElement(void* reader, const char* name, const char**) {
  auto& r = *static_cast<GraphFileReader*>(reader);
  // A missing name is treated like an unknown one.
  const Element element = name ? elementNamed(name) : Element::other;
  // Every element is pushed, known or not, so that each end tag pops the element it closes.
  r.elementStack.push_back(element);
  // Clearing here means a parent keeps only the text that follows its last child. Example: in
  // <equation><min>0</min>y=x</equation> the equation gets "y=x", but text placed before <min> is
  // lost.
  r.text.clear();
  if (element == Element::equation) {
    r.inEquation = true;
    r.equations.emplace_back();
    // The equation is appended before the check, so the entry that passes the limit is the one
    // that stops the parse.
    if (r.equations.size() - r.equationsBefore > equationLimit) XML_StopParser(r.activeParser, XML_FALSE);
  } else if (element == Element::tooloptions) {
    r.inToolOptions = true;
  } else if (r.inToolOptions) {
    if (element == Element::definiteintegral) r.inDefiniteIntegral = true;
    if (element == Element::integral) r.inIntegral = true;
  }
}

// The element that ends is the innermost open one, whatever name the parser
// passes.
void GraphFileReader::endElement(void* reader, const char*) {
  auto& r = *static_cast<GraphFileReader*>(reader);
  if (r.elementStack.empty()) return;
  const Element element = r.elementStack.back();
  // The flags are cleared before store, so an ending equation element is no longer inEquation and
  // its text reaches the equation branch.
  switch (element) {
    case Element::equation: r.inEquation = false; break;
    case Element::tooloptions: r.inToolOptions = false; break;
    case Element::definiteintegral: r.inDefiniteIntegral = false; break;
    case Element::integral: r.inIntegral = false; break;
    default: break;
  }
  // Empty text stores nothing, so an empty element leaves its field as it was.
  if (!r.text.empty()) r.store(element);
  r.text.clear();
  r.elementStack.pop_back();
}

// The parser hands character data over in pieces: one per line and one per
// reference. Blanks at either end of a piece are layout; a line break that
// only a reference to code 13 can write is kept.
void GraphFileReader::characterData(void* reader, const char* data, int length) {
  auto& r = *static_cast<GraphFileReader*>(reader);
  if (length <= 0) return;
  const std::string_view piece(data, static_cast<std::size_t>(length));
  // A piece that begins with a carriage return contributes only one line break.
  if (piece.front() == '\r') {
    r.text += '\n';
    return;
  }
  const std::string_view trimmed = platform::trimBlanks(piece);
  if (trimmed.empty()) return;
  // Pieces are joined with one space, except after a line break: "a" followed by "b" gives "a b".
  if (!r.text.empty() && r.text.back() != '\n') r.text += ' ';
  r.text.append(trimmed);
}

// The first rule that applies decides where a value goes: inside an equation
// only its children count; then the equation's own text; then the options
// inside their containers; then the settings that stand alone.
void GraphFileReader::store(curvix::graphElement element) {
  if (inEquation) {
    // Either x or y sets hasPoint; the other keeps the new entry's default of 0.
    if (equations.empty()) return;
    EquationEntry& entry = equations.back();
    switch (element) {
      case Element::min: entry.min = std::move(text); entry.hasMin = true; break;
      case Element::max: entry.max = std::move(text); entry.hasMax = true; break;
      case Element::base: entry.base = std::move(text); entry.hasBase = true; break;
      case Element::movebase: entry.moveBase = flagIn(text); break;
      case Element::x: entry.x = numberIn(text); entry.hasPoint = true; break;
      case Element::y: entry.y = numberIn(text); entry.hasPoint = true; break;
      default: break;
    }
  } else if (element == Element::equation) {
    // The text goes to the most recently opened equation.
    if (!equations.empty()) equations.back().equation = std::move(text);
  } else if (inToolOptions && inDefiniteIntegral) {
    switch (element) {
      case Element::start: definiteIntegral.start = numberIn(text); break;
      case Element::end: definiteIntegral.end = numberIn(text); break;
      case Element::intervals: definiteIntegral.intervals = integerIn(text); break;
      case Element::method: storeCode(definiteIntegral.method, text); break;
      case Element::calcarea: definiteIntegral.calcArea = flagIn(text); break;
      default: break;
    }
  } else if (inToolOptions && inIntegral) {
    switch (element) {
      case Element::stepsize: integrate.stepSize = numberIn(text); break;
      case Element::maxsteps: integrate.maxSteps = integerIn(text); break;
      case Element::method: storeCode(integrate.method, text); break;
      case Element::autosteps: integrate.autoSteps = flagIn(text); break;
      default: break;
    }
  } else if (!inToolOptions) {
    switch (element) {
      case Element::defaulttool:
        for (const auto& known : toolWords) {
          // An unknown word leaves defaultTool unchanged.
          if (known.word == text) defaultTool = known.tool;
        }
        break;
      case Element::anglemode: storeCode(angleMode, text); break;
      case Element::instructions: instructions = std::move(text); break;
      case Element::animationmethod: animationMethod = integerIn(text); break;
      case Element::animatedrawing: animatedDrawing = flagIn(text); break;
      default: break;
    }
  }
}

// Always returns false, so callers can return its result directly.
bool GraphFileReader::fail(Failure why, std::string message) {
  failure_ = why;
  failureMessage_ = std::move(message);
  return false;
}
