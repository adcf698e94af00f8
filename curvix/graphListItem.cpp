/*
 * Keeps each row's record in its own heap allocation, so the pointer adopt returns stays valid as
 * the vector grows; release and holds match records by address.
 */
#include "curvix/graphListItem.h"

#include <algorithm>

namespace curvix {

GraphListItem* ListRecords::adopt(const GraphListItem& record) {
  return records_.emplace_back(std::make_unique<GraphListItem>(record)).get();
}

void ListRecords::release(const GraphListItem* record) {
  // A pointer not held here erases nothing.
  std::erase_if(records_, [record](const std::unique_ptr<GraphListItem>& held) { return held.get() == record; });
}

bool ListRecords::holds(const GraphListItem* record) const {
  return std::ranges::any_of(records_, [record](const std::unique_ptr<GraphListItem>& held) { return held.get() == record; });
}

}  // namespace curvix
