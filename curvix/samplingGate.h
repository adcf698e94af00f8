#pragma once

// A long implicit plot hands control to the toolkit now and then, and any
// command can then run in the middle of it. Commands that would change what
// the plot works on (the functions, the rows, the data sets, the view) wait
// here instead, and go on in the order they came once the outermost sampling
// run has returned. A view change that comes meanwhile is kept once.

#include <functional>
#include <vector>

namespace curvix {

class SamplingGate {
 public:
  using Command = std::function<void()>;

  struct Released {
    bool viewChanged = false;
    std::vector<Command> commands;
  };

  bool running() const { return depth_ > 0; }

  void enter() { ++depth_; }
  // What waited, once the outermost run ends; nothing before.
  Released leave();

  // True, keeping `command`, while a run goes on; false otherwise, and the
  // caller goes ahead at once.
  bool holdBack(Command command);
  bool holdBackViewChange();

 private:
  int depth_ = 0;
  Released waiting_;
};

// One sampling run: enters the gate and, when it ends, hands what waited to
// `release`.
class SamplingRun {
 public:
  SamplingRun(SamplingGate& gate, std::function<void(SamplingGate::Released)> release);
  ~SamplingRun();
  SamplingRun(const SamplingRun&) = delete;
  SamplingRun& operator=(const SamplingRun&) = delete;

 private:
  SamplingGate& gate_;
  std::function<void(SamplingGate::Released)> release_;
};

}  // namespace curvix
