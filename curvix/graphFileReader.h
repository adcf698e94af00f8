#pragma once

// A graph file presets Curvix's main window at start-up: the equations
// offered in the expression box, the options of the two integration tools,
// the tool shown first, the angle mode, an instructions text and the drawing
// settings. Curvix only reads graph files. Any well-formed XML document will
// do; element names are compared without regard to case, at any depth, and
// whatever the reader does not know is ignored. Texts reach the fields as the
// XML parser's UTF-8 bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "curvix/commandIds.h"
#include "platform/xmlLimits.h"

namespace curvix {
// The elements of a graph file whose end tags mean something.
enum class graphElement : std::uint8_t;
}  // namespace curvix

struct XML_ParserStruct;

struct DefIntegralOptions {
  double start = 0;
  double end = 1;
  int intervals = 100;
  unsigned method = 1;  // 0 left sum, 1 midpoint sum, 2 right sum
  bool calcArea = false;  // read, but nothing uses it
};

struct IntegrateOptions {
  double stepSize = 0.01;
  int maxSteps = 1000;
  unsigned method = 0;  // 0 x-step, 1 arc-step
  bool autoSteps = true;
};

// One equation element; the domain limits and the base are kept as written.
struct EquationEntry {
  std::string equation;
  bool hasMin = false;
  bool hasMax = false;
  std::string min;
  std::string max;
  bool hasBase = false;
  bool moveBase = true;  // the slide moves the base curve, else the new one
  std::string base;
  bool hasPoint = false;
  double x = 0;  // the slide vector, in graph units
  double y = 0;
};

class GraphFileReader {
 public:
  // Why the last load or parse returned false.
  enum class Failure {
    none,
    cannotOpen,  // failureMessage() is "can't open file '<path>'"
    tooLarge,    // over sizeLimit; refused before anything is read
    cannotRead,  // not a regular file, or reading it failed
    noMemory,
    malformed,   // not well-formed XML, bad UTF-8 among it, or over one of xmlReadLimits
    tooManyEquations,  // more than equationLimit in one document
  };

  // A larger file is refused unread.
  static constexpr std::size_t sizeLimit = platform::xmlReadLimits.textBytes;
  // A document with more equations is refused as a whole, so that none can
  // make the window offer tens of thousands of entries (which the toolkit's
  // expression box takes minutes to fill). Reading stops at the first one
  // too many.
  static constexpr std::size_t equationLimit = 1000;

  GraphFileReader() = default;

  // Reads and parses the regular file at `path` (bytes as the file system
  // takes them). True when it was read and is well-formed. Only `equations`
  // starts afresh, and only once the file has been read: a field the file
  // does not set keeps its earlier value. After a parse failure, what was
  // stored before the error stays.
  bool load(const std::string& path);

  // Parses one whole document; true when it is well-formed. A document over
  // one of platform::xmlReadLimits (nested too deep, entities expanded too
  // far, a NUL byte anywhere, UTF-16 included) is malformed and appends no
  // equation. Equations are appended to those already held; a document with
  // more than equationLimit of them appends none.
  bool parse(std::string_view text);

  Failure failure() const { return failure_; }
  // A sentence for the log naming the file and the reason; empty after
  // success.
  const std::string& failureMessage() const { return failureMessage_; }

  // The command id of the tool the window starts with (curvix::CommandId).
  int defaultTool = curvix::SolverTool;
  DefIntegralOptions definiteIntegral;
  IntegrateOptions integrate;
  unsigned angleMode = 0;  // 1 degrees; any other value leaves radians
  int animationMethod = 0;  // 1 point by point; any other value a line trace
  bool animatedDrawing = true;
  std::string instructions;  // empty: no instructions box
  std::vector<EquationEntry> equations;

 private:
  static void startElement(void* reader, const char* name, const char** attributes);
  static void endElement(void* reader, const char* name);
  static void characterData(void* reader, const char* data, int length);

  void store(curvix::graphElement element);
  bool fail(Failure why, std::string message);

  // Parse state, empty at the start of every parse.
  std::vector<curvix::graphElement> elementStack;  // innermost open element on top
  std::string text;  // character data of the innermost open element
  bool inEquation = false;
  bool inToolOptions = false;
  bool inDefiniteIntegral = false;
  bool inIntegral = false;
  std::size_t equationsBefore = 0;  // how many were held when the parse began
  XML_ParserStruct* activeParser = nullptr;  // the parse under way, which a callback may stop

  Failure failure_ = Failure::none;
  std::string failureMessage_;
};
