// The equation entries of the graph file Curvix was opened with, and the one
// the user picked in the expression box.

#include <utility>

#include "curvix/graphSession.h"

namespace curvix {

void GraphSession::loadFileEntries(std::vector<EquationEntry> entries) {
  fileMode_ = true;
  fileEntries_ = std::move(entries);
  chosenFileEntry_.reset();
}

void GraphSession::leaveFileMode() {
  fileMode_ = false;
  fileEntries_.clear();
  chosenFileEntry_.reset();
}

// The box offers nothing else, so a pick it cannot make is passed over.
const EquationEntry* GraphSession::chooseFileEntry(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= fileEntries_.size()) return nullptr;
  chosenFileEntry_ = static_cast<std::size_t>(index);
  return &fileEntries_[*chosenFileEntry_];
}

const EquationEntry* GraphSession::chosenFileEntry() const {
  if (!chosenFileEntry_) return nullptr;
  return &fileEntries_[*chosenFileEntry_];
}

}  // namespace curvix
