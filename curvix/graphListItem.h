#pragma once

// The record behind one row of the displayed-functions list: which data set
// of the graph the row shows and which function it is drawn from. The tools'
// function choices point to the same record.

#include <cstddef>
#include <memory>
#include <vector>

#include "graphmodel/functionKind.h"

struct GraphListItem {
  int dataSetId = 0;
  int functionId = 0;
  int plotType = PlotFunction;
  // A solution curve made with the automatic options is integrated again
  // from (x0, y0) for every new view.
  bool automatic = false;
  double x0 = 0;
  double y0 = 0;
};

namespace curvix {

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
