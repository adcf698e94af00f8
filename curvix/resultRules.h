#pragma once

// The rules that keep the tools' result lines and the rows the tools add in
// step with what the list and the choices show: when a result line goes back
// to its first text, and when a tool's new row would repeat a listed one.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "curvix/choiceRules.h"
#include "curvix/graphListItem.h"

namespace curvix {

// The tools whose panels show a result line.
enum class ResultLine { solver, xIntercept, yIntercept, intersection, tangent, optimum, definiteIntegral };
inline constexpr std::size_t resultLineCount = 7;

// The choices a result line's tool reads its functions from.
std::vector<ChoiceSlot> resultChoices(ResultLine line);

// What a shown result was computed from, each row named by the id of its
// data set (never reused, unlike a record's address; 0 for none): the row
// selected in each of the tool's choices, and the row the result made or
// found already listed.
struct ResultSource {
  std::vector<int> chosenRows;
  int madeRow = 0;
  bool area = false;  // a definite integral summed |f|
};

// Whether a shown result still belongs to what the window shows: each of its
// rows is still listed, and each choice still selects the row it selected.
// Switching tools changes neither, so a result outlives it.
bool resultHolds(const ResultSource& source, const std::vector<int>& chosenNow, const std::vector<int>& listedRows);

// Whether a tool's new row, labelled `label` and drawn as `candidate` says,
// would repeat the listed row `listed`: the labels agree (ASCII letter case
// ignored, as the list's search ignores it), both draw the same kind of
// curve, and so does whatever besides the label fixes the points: the sum of
// an integral's bars, the start and options of a solution curve.
bool repeatsRow(const std::string& listedLabel, const GraphListItem& listed, const std::string& label,
                const GraphListItem& candidate);

}  // namespace curvix
