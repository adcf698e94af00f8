/*
 * Parses arbitrary bytes with GraphFileReader and checks the state it is left in. validUtf8 and
 * textProblem judge each stored text, fieldsProblem judges the reader's fields, and sameEntry and
 * sameSettings compare two readers. checkGraphFileText runs these in order, first on one parse and
 * then on a second reader that parses the same text twice, and it returns the first failure it
 * finds.
 */
#include "curvix/fuzz/graphFileCheck.h"

#include <climits>
#include <cmath>
#include <string_view>
#include <tuple>
#include <vector>

#include "curvix/graphFileReader.h"

namespace {

// Refuses truncated sequences, stray continuation bytes, overlong forms, surrogates and code
// points above 0x10FFFF. Example: E0 80 80 decodes to 0, which is below 0x800, so it is refused.
bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above can only start an overlong or out-of-range form, so
    // they fall through to the refusal.
    if (c >= 0xc2 && c <= 0xdf) {
      length = 2;
      code = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      length = 3;
      code = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      length = 4;
      code = c & 0x07;
    } else {
      return false;
    }
    if (i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // Indexed by sequence length; entries 0 and 1 are never read.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

// Empty when the text is fit to be a field's value.
std::string textProblem(std::string_view name, std::string_view text) {
  if (!validUtf8(text)) return std::string(name) + " is not valid UTF-8";
  if (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t')) {
    return std::string(name) + " begins or ends with a blank";
  }
  return {};
}

bool sameEntry(const EquationEntry& a, const EquationEntry& b) {
  // This compares every field of EquationEntry; x and y can be compared with == because
  // fieldsProblem has already refused any NaN.
  return std::tie(a.equation, a.hasMin, a.hasMax, a.min, a.max, a.hasBase, a.moveBase, a.base, a.hasPoint, a.x, a.y) ==
         std::tie(b.equation, b.hasMin, b.hasMax, b.min, b.max, b.hasBase, b.moveBase, b.base, b.hasPoint, b.x, b.y);
}

bool sameSettings(const GraphFileReader& a, const GraphFileReader& b) {
  const DefIntegralOptions& d = a.definiteIntegral;
  const DefIntegralOptions& e = b.definiteIntegral;
  const IntegrateOptions& i = a.integrate;
  const IntegrateOptions& j = b.integrate;
  return std::tie(a.defaultTool, d.start, d.end, d.intervals, d.method, d.calcArea, i.stepSize, i.maxSteps, i.method,
                  i.autoSteps, a.angleMode, a.animationMethod, a.animatedDrawing, a.instructions) ==
         std::tie(b.defaultTool, e.start, e.end, e.intervals, e.method, e.calcArea, j.stepSize, j.maxSteps, j.method,
                  j.autoSteps, b.angleMode, b.animationMethod, b.animatedDrawing, b.instructions);
}

std::string fieldsProblem(const GraphFileReader& r) {
  // The first-tool values that the check accepts.
  const int tools[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21};
  bool knownTool = false;
  for (int tool : tools) knownTool = knownTool || r.defaultTool == tool;
  if (!knownTool) return "unknown first tool " + std::to_string(r.defaultTool);
  for (unsigned code : {r.angleMode, r.definiteIntegral.method, r.integrate.method}) {
    // A value above INT_MAX could only have come from a negative int that storeCode let through.
    if (code > static_cast<unsigned>(INT_MAX)) return "a code wrapped below zero";
  }
  for (double v : {r.definiteIntegral.start, r.definiteIntegral.end, r.integrate.stepSize}) {
    if (std::isnan(v)) return "an option is NaN";
  }
  // A text problem is held rather than returned, so the NaN and flag checks still run on every
  // equation and win over it; after that, only the first text problem found is reported.
  std::string problem = textProblem("instructions", r.instructions);
  for (const EquationEntry& e : r.equations) {
    if (std::isnan(e.x) || std::isnan(e.y)) return "a slide vector is NaN";
    if (!e.hasPoint && (e.x != 0 || e.y != 0)) return "a slide vector without hasPoint";
    if ((!e.hasMin && !e.min.empty()) || (!e.hasMax && !e.max.empty()) || (!e.hasBase && !e.base.empty())) {
      return "a limit or base without its flag";
    }
    for (const auto& [name, text] : {std::pair<const char*, const std::string&>{"equation", e.equation},
                                     {"min", e.min}, {"max", e.max}, {"base", e.base}}) {
      if (problem.empty()) problem = textProblem(name, text);
    }
  }
  return problem;
}

}  // namespace

std::string checkGraphFileText(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GraphFileReader once;
  const bool parsed = once.parse(text);
  if (parsed != (once.failure() == GraphFileReader::Failure::none)) return "the result and the failure disagree";
  if (parsed != once.failureMessage().empty()) return "the result and the failure message disagree";
  if (std::string problem = fieldsProblem(once); !problem.empty()) return problem;

  GraphFileReader twice;
  // The first result is discarded; the second parse runs on a reader that already holds one
  // document's equations and settings.
  twice.parse(text);
  if (twice.parse(text) != parsed) return "a second parse gave another result";
  if (!sameSettings(once, twice)) return "a second parse ended in other settings";
  const std::size_t n = once.equations.size();
  // Equations are appended, so the reader must now hold the first set followed by an identical
  // copy.
  if (twice.equations.size() != 2 * n) return "a second parse did not repeat the equations";
  for (std::size_t i = 0; i < n; ++i) {
    if (!sameEntry(twice.equations[i], once.equations[i]) || !sameEntry(twice.equations[n + i], once.equations[i])) {
      return "a second parse changed equation " + std::to_string(i);
    }
  }
  return {};
}
