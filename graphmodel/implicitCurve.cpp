// Implicit curves: interval arithmetic over a quadtree drops every cell where
// the relation cannot hold and refines the others down to under half a pixel,
// where each remaining cell becomes one dot.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "coordsys/plotRecords.h"
#include "expression/interval.h"
#include "graphmodel/engineStatus.h"
#include "graphmodel/graphFunction.h"
#include "graphmodel/quadCellWalker.h"

namespace {

// Cells of this depth are 1/32 of the region wide; the caller is asked before
// each, so a plot can be stopped whatever the relation.
constexpr int yieldDepth = 4;
// A relation that holds on whole areas ("y = y") would fill the quadtree down
// to its finest cells: millions of dots no picture needs. The walk stops at
// these limits and keeps what it found.
constexpr int maxDots = 1000000;
constexpr long long maxCells = 8000000;

// The range last given to one variable, kept as bit patterns so that -0 and
// +0 stay apart and a comparison needs no floating point.
class LastRange {
 public:
  // True, and kept, when [lower, upper] differs from the range kept.
  bool changed(double lower, double upper) {
    std::uint64_t l, u;
    std::memcpy(&l, &lower, sizeof l);
    std::memcpy(&u, &upper, sizeof u);
    if (l == lower_ && u == upper_) return false;
    lower_ = l;
    upper_ = u;
    return true;
  }
  // A NaN pattern: no cell's bound has it.
  void forget() { lower_ = upper_ = nanBits; }

 private:
  static constexpr std::uint64_t nanBits = 0x7ff8000000000000u;
  std::uint64_t lower_ = nanBits;
  std::uint64_t upper_ = nanBits;
};

// Dots gathered in blocks of a fixed size and copied once into a run of the
// exact size: a growing vector would copy them about as often, on fresh pages
// each time it grows, and keep up to twice the memory they need.
class GatheredDots {
 public:
  void add(const plotPoint& dot) {
    if (blocks_.empty() || blocks_.back().size() == blockSize) {
      blocks_.emplace_back();
      blocks_.back().reserve(blockSize);
    }
    blocks_.back().push_back(dot);
    ++count_;
  }
  int count() const { return count_; }
  polyline joined() const {
    polyline run;
    run.reserve(static_cast<std::size_t>(count_));
    for (const auto& block : blocks_) run.insert(run.end(), block.begin(), block.end());
    return run;
  }

 private:
  static constexpr std::size_t blockSize = 4096;
  std::vector<polyline> blocks_;
  int count_ = 0;
};

}  // namespace

int GraphFunction::computeImplicit(double xmin, double xmax, double ymin, double ymax, int cols,
                                   int rows, dataSet* curve, YieldCallback keepGoing) {
  long long evaluations = 0;
  return computeImplicit(xmin, xmax, ymin, ymax, cols, rows, curve, keepGoing, &evaluations);
}

int GraphFunction::computeImplicit(double xmin, double xmax, double ymin, double ymax, int cols,
                                   int rows, dataSet* curve, YieldCallback keepGoing,
                                   long long* intervalEvaluations) {
  using namespace engineStatus;
  if (!first.isValid()) return invalidExpression;
  if (functionKind() != FunctionKind::Implicit) return wrongKind;
  if (!(xmin < xmax && ymin < ymax && cols > 0 && rows > 0)) return badRange;

  // Square grid: the axis with fewer pixels is widened on both sides so that
  // a pixel covers the same width as height. Widening it by more would make
  // cells taller or wider than a pixel in that direction.
  if (cols != rows) {
    const int n = cols < rows ? cols : rows;
    const int wide = cols < rows ? rows : cols;
    const double factor = static_cast<double>(wide - n) / (2.0 * n);
    if (cols < rows) {
      const double d = (xmax - xmin) * factor;
      xmin -= d;
      xmax += d;
    } else {
      const double d = (ymax - ymin) * factor;
      ymin -= d;
      ymax += d;
    }
  }
  const int pixels = cols > rows ? cols : rows;
  if (!std::isfinite(xmax - xmin) || !std::isfinite(ymax - ymin)) return badRange;
  const double hx = (xmax - xmin) / pixels * 0.5;
  const double hy = (ymax - ymin) / pixels * 0.5;

  QuadCellWalker walker;
  walker.start(xmin, xmax, ymin, ymax);
  double left, right, bottom, top;
  walker.cell(&left, &right, &bottom, &top);

  GatheredDots dots;
  long long cells = 0;
  // Siblings share one side's range with the cell before them: that range is
  // set only when it changed.
  LastRange xRange, yRange;
  for (;;) {
    if (walker.depth() == yieldDepth && keepGoing) {
      if (!keepGoing(1)) break;
      // The caller's events may have evaluated this formula elsewhere.
      xRange.forget();
      yRange.forget();
    }
    if (++cells > maxCells) break;

    if (xRange.changed(left, right)) first.setVariable('x', Interval(left, right));
    if (yRange.changed(bottom, top)) first.setVariable('y', Interval(bottom, top));
    Interval range;
    first.evaluateInterval(&range);
    ++*intervalEvaluations;
    const int holds = range.contains(0);
    if (holds != 0) {
      if (right - left > hx) {
        walker.descend(&left, &right, &bottom, &top);
        continue;
      }
      // Only a finite range that contains 0 marks the curve; an unbounded or
      // undefined one says nothing about it.
      if (holds == 1 && range.nanClass() == 0 && range.infinityClass() == 0) {
        dots.add({left + hx, bottom + hy});
        if (dots.count() >= maxDots) break;
      }
    }
    bool moved = walker.nextSibling(&left, &right, &bottom, &top);
    while (!moved && walker.ascend(&left, &right, &bottom, &top))
      moved = walker.nextSibling(&left, &right, &bottom, &top);
    if (!moved) break;
  }
  if (dots.count() > 0) curve->runs.push_back(dots.joined());
  return ok;
}
