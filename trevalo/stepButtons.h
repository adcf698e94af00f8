#pragma once

// Which step button a figure's current step allows: for a figure of two or
// more steps, "Previous" except at the first step and "Next" except at the
// last; with fewer steps neither.

namespace trevalo {

struct StepButtons {
  bool next;
  bool previous;
};

constexpr StepButtons stepButtonsFor(int stepCount, int currentStep) {
  if (stepCount < 2) return {false, false};
  return {currentStep < stepCount - 1, currentStep > 0};
}

}  // namespace trevalo
