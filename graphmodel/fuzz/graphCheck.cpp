/*
 * Checks one fuzzer input. The bytes become one equation, or a pair split at the first ';', added
 * to a fresh list. A failed add must return a classification code, and a successful one is run
 * through every tool and curve: first with the domain -3 to 4, then with no domain. Checker
 * collects each complaint as a line of text, and an empty result means the input passed. Console
 * output is captured during the run and restored before returning.
 */
#include "graphmodel/fuzz/graphCheck.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "coordsys/plotRecords.h"
#include "expression/angleModeScope.h"
#include "graphmodel/functionList.h"

namespace {

// Every point of every run must be finite; an empty curve passes.
bool finiteRuns(const dataSet& curve) {
  for (const auto& run : curve.runs)
    for (const auto& p : run)
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

// Never asks the implicit tracer to stop early.
bool keepGoing(int) { return true; }

class Checker {
 public:
  explicit Checker(FunctionList& list, int id) : list_(list), id_(id) {}

  // Modes 1 to 4 are the sampled-curve modes, and the step cuts the width of 10 into 556
  // intervals. Every request is tried on every kind of function, so a refusal must come back
  // negative, never positive.
  void curves() {
    for (int mode = 1; mode <= 4; ++mode) {
      dataSet curve;
      const int status = list_.computeCurve(id_, -5, 5, 10.0 / 556, &curve, mode);
      expectRuns("computeCurve", status, curve);
    }
    dataSet implicit;
    expectRuns("computeImplicit",
               list_.computeImplicit(id_, -5, 5, -4, 4, 64, 48, &implicit, keepGoing), implicit);
    dataSet field;
    expectRuns("computeSlopeField", list_.computeSlopeField(id_, -5, 5, -4, 4, 20, 20, &field), field);
    for (int method = 0; method <= 2; ++method) {
      dataSet solution;
      expectRuns("integrate", list_.integrate(id_, 0.5, 0.5, &solution, 0.05, 200, true, method),
                 solution);
    }
  }

  void tools() {
    double a = 0, b = 0;
    for (bool second : {false, true}) {
      expectFinite("slope", list_.slope(id_, 0.7, &a, second), a);
      expectFinite("parametricSlope", list_.parametricSlope(id_, 0.7, &a, &b, second), a, b);
    }
    expectFinite("xIntercept", list_.xIntercept(id_, 0.3, &a), a);
    expectFinite("yIntercept", list_.yIntercept(id_, 0.3, &a), a);
    expectFinite("solveX", list_.solveX(id_, 0.3, 1.5, &a), a);
    expectFinite("solveY", list_.solveY(id_, 0.3, 1.5, &a), a);
    expectFinite("optimum", list_.optimum(id_, 0.3, 0.3, &a, &b), a, b);
    expectFinite("intersect", list_.intersect(id_, id_, 0.3, 0.2, &a, &b), a, b);
    for (int type = 0; type <= 4; ++type)
      for (bool area : {false, true})
        expectFinite("definiteIntegral", list_.definiteIntegral(id_, -1, 2, 100, &a, type, area), a);
  }

  std::string problem() const { return problem_.str(); }

 private:
  // A positive status is never a valid engine result here, while negative refusals are accepted.
  void expectRuns(const char* operation, int status, const dataSet& curve) {
    if (status > 0) problem_ << operation << " returned " << status << "\n";
    if (!finiteRuns(curve)) problem_ << operation << " appended a point that is not finite\n";
  }
  // A success must leave every written result finite; b defaults to 0 for tools with a single
  // result.
  void expectFinite(const char* operation, int status, double a, double b = 0) {
    if (status > 0) problem_ << operation << " returned " << status << "\n";
    if (status == 0 && !(std::isfinite(a) && std::isfinite(b)))
      problem_ << operation << " succeeded without a finite result\n";
  }

  FunctionList& list_;
  int id_;
  std::ostringstream problem_;
};

}  // namespace

std::string checkGraphInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // The last byte's low bit picks the angle mode, so both are explored.
  const AngleModeScope angle(size > 0 && (data[size - 1] & 1) ? 1 : 0);

  // The system solver traces its stages to the console; not wanted here.
  std::ostringstream console;
  // rdbuf returns the previous buffer, which is put back before returning so later output reaches
  // the real console.
  std::streambuf* const savedConsole = std::cout.rdbuf(console.rdbuf());

  FunctionList list;
  // Only the first ';' splits a pair; any later ';' stays in the second text.
  const std::size_t split = text.find(';');
  const int id = split == std::string::npos ? list.add(text)
                                            : list.addPair(text.substr(0, split), text.substr(split + 1));
  std::ostringstream problem;
  if (id <= 0) {
    // These four are the failures add and addPair document; any other non-positive id is a
    // problem.
    if (id != -1 && id != -2 && id != -6 && id != -7) problem << "add returned " << id << "\n";
  } else {
    // A successful add must yield one of the seven kind codes, 1 to 7.
    if (list.kind(id) < 1 || list.kind(id) > 7) problem << "kind " << list.kind(id) << "\n";
    // Tools run once, with the domain in place. Curves run with it and again after the bounds are
    // cleared with empty texts, so both paths of the domain check are exercised.
    list.setDomain(id, "-3", "4");
    Checker checker(list, id);
    checker.tools();
    checker.curves();
    list.setDomain(id, "", "");
    checker.curves();
    problem << checker.problem();
  }
  // The captured console text is discarded; only the collected problems are returned.
  std::cout.rdbuf(savedConsole);
  return problem.str();
}
