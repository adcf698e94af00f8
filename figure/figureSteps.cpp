// Teaching steps: entering a step applies its "to" values, leaving it
// backwards its "from" values; the file's own state is step 0.

#include "figure/geom_figure.h"

void geom_figure::addStep(geom_step step) {
  // stepCount grows together with steps, so the indexes that the methods below build from
  // currentStep stay within steps.
  steps.push_back(std::move(step));
  ++stepCount;
}

bool geom_figure::nextStep() {
  // With 3 steps, currentStep 0 and 1 can advance and 2 cannot. Attribute changes are applied
  // before parent changes.
  if (stepCount == 0 || currentStep < 0 || currentStep > stepCount - 2) return false;
  ++currentStep;
  const geom_step& step = steps[static_cast<std::size_t>(currentStep)];
  for (const geom_attr_change& change : step.attrChanges) applyAttrChange(change.id, change.name, change.to);
  for (const geom_parent_change& change : step.parentChanges) applyParentChange(change.id, change.to);
  updateAll();
  return true;
}

bool geom_figure::previousStep() {
  // Undoes the step being shown, using its from values in the same order, and then moves back; at
  // step 0 nothing is undone.
  if (stepCount == 0 || currentStep == 0) return false;
  const geom_step& step = steps[static_cast<std::size_t>(currentStep)];
  for (const geom_attr_change& change : step.attrChanges) applyAttrChange(change.id, change.name, change.from);
  for (const geom_parent_change& change : step.parentChanges) applyParentChange(change.id, change.from);
  --currentStep;
  updateAll();
  return true;
}

bool geom_figure::firstStep() {
  // Returns to step 0 through reload() rather than by undoing the steps one by one.
  reload();
  return true;
}

void geom_figure::lastStep() {
  while (nextStep()) {
  }
}

bool geom_figure::gotoStep(int n) {
  // An n outside 0 to stepCount - 1 moves nothing. Otherwise the figure walks one step at a time,
  // so every step in between is applied or undone in turn.
  if (n < 0 || n >= stepCount) return currentStep == n;
  while (currentStep < n && nextStep()) {
  }
  while (currentStep > n && previousStep()) {
  }
  return currentStep == n;
}

void geom_figure::showFirstStep() {
  firstStep();
  if (view) view->refresh();
}

void geom_figure::showMovedStep(bool moved) {
  if (!moved || !view) return;
  // A move needs at least one step, so getCurrentStep() is not null here; its cleartrace is that
  // of the step now shown.
  if (getCurrentStep()->cleartrace) clearTraceMarks();
  view->refresh();
}

void geom_figure::showNextStep() { showMovedStep(nextStep()); }

void geom_figure::showPreviousStep() { showMovedStep(previousStep()); }

void geom_figure::applyAttrChange(int id, const wxString& name, const wxString& value) {
  if (geom_obj* object = findObject(id)) object->setAttribute(name, value);
}

void geom_figure::applyParentChange(int id, const std::vector<int>& ids) {
  if (geom_obj* object = findObject(id)) object->setParents(findObjects(ids));
}

const geom_step* geom_figure::getCurrentStep() const {
  return steps.empty() ? nullptr : &steps[static_cast<std::size_t>(currentStep)];
}

wxString geom_figure::stepDescription() const {
  const geom_step* step = getCurrentStep();
  return step ? step->description : wxString();
}
