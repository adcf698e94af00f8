#pragma once

// The record behind one row of the displayed-functions list: which data set
// of the graph the row shows and which function it is drawn from. The tools'
// function choices point to the same record.

#include <cstddef>
#include <memory>
#include <vector>

#include "curvix/integrateRules.h"
#include "graphmodel/functionKind.h"

namespace curvix {

// The sum whose bars an integral row shows.
struct BarSum {
  double start = 0;
  double end = 0;
  int intervals = 0;
  int type = 0;  // the sum type, also the bars' alignment
  bool operator==(const BarSum&) const = default;
};

struct GraphListItem {
  int dataSetId = 0;
  int functionId = 0;
  int plotType = plotTypeCode(PlotType::PlotFunction);
  // A solution curve starts at (x0, y0). Made with the automatic options it
  // is integrated again for every new view; with manual ones, `options`
  // hold them for a change of angle mode.
  bool automatic = false;
  double x0 = 0;
  double y0 = 0;
  IntegrationSteps options{0, 0, 0};
  // An integral's bars, computed again when the angle mode changes.
  BarSum sum{};
};

// Owns the records of the list's rows. A record keeps its address from the
// row's insertion until the row is deleted, so the list and the choices can
// hold plain pointers to it; whatever is still held goes with the store.
class ListRecords {
 public:
  GraphListItem* adopt(const GraphListItem& record);
  // Frees the record; one the store does not hold is ignored.
  void release(const GraphListItem* record);
  void clear() { records_.clear(); }
  std::size_t size() const { return records_.size(); }
  bool holds(const GraphListItem* record) const;

 private:
  std::vector<std::unique_ptr<GraphListItem>> records_;
};

}  // namespace curvix
