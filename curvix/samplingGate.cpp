/*
 * Counts nested sampling runs and queues held-back commands, plus a single view-change flag, until
 * the outermost run leaves. SamplingRun enters on construction, and its destructor passes what
 * waited to its release callback.
 */
#include "curvix/samplingGate.h"

#include <utility>

namespace curvix {

SamplingGate::Released SamplingGate::leave() {
  // The guard keeps the depth from going below zero on an unmatched leave.
  if (depth_ > 0) --depth_;
  if (depth_ > 0) return {};
  // The exchange empties the queue, so each held command is released exactly once.
  return std::exchange(waiting_, {});
}

bool SamplingGate::holdBack(Command command) {
  if (!running()) return false;
  waiting_.commands.push_back(std::move(command));
  return true;
}

bool SamplingGate::holdBackViewChange() {
  if (!running()) return false;
  waiting_.viewChanged = true;
  return true;
}

SamplingRun::SamplingRun(SamplingGate& gate, std::function<void(SamplingGate::Released)> release)
    : gate_(gate), release_(std::move(release)) {
  gate_.enter();
}

SamplingRun::~SamplingRun() {
  SamplingGate::Released released = gate_.leave();
  // The callback is skipped when nothing waited.
  if (released.viewChanged || !released.commands.empty()) release_(std::move(released));
}

}  // namespace curvix
