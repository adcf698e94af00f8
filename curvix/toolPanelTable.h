#pragma once

// The eleven tool panels of the side column, one entry per tool of
// curvix::tools: what each shows from top to bottom, with the texts its
// controls start with and the window member that keeps each control. The
// window makes, lays out and looks up the panels' controls by walking this.

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include <wx/defs.h>

#include "curvix/choiceRules.h"
#include "curvix/resultRules.h"

class GraphFrame;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

namespace curvix {

enum class PanelPiece {
  title,   // bold, the panel's caption
  choice,  // a function choice
  help,    // how the tool is used, in the smaller font
  label,   // bold
  field,   // a field for one number
  button,  // bold
  check,   // bold
  radio,   // `text` is the caption, `options` the choices separated by '|'
  result,  // bold; keeps its size when the tool writes a longer result
};

// The window member that keeps a control.
using PanelSlot = std::variant<wxStaticText* GraphFrame::*, wxTextCtrl* GraphFrame::*, wxButton* GraphFrame::*,
                               wxChoice* GraphFrame::*, wxCheckBox* GraphFrame::*, wxRadioBox* GraphFrame::*>;

struct PanelControl {
  PanelPiece piece = PanelPiece::label;
  PanelSlot slot{};
  std::string_view text{};  // label, start text or caption
  int id = wxID_ANY;        // buttons and check boxes route their events by it
  int width = -1;
  int height = -1;
  std::string_view options{};              // radio
  std::optional<ResultLine> resultLine{};  // result
  std::optional<ChoiceSlot> choiceSlot{};  // choice
};

// One line of a panel: a single control, or a grid of `columns` columns
// whose field columns take the spare width when `stretch` is set.
struct PanelLine {
  std::vector<PanelControl> controls{};
  int columns = 1;
  bool stretch = false;
};

struct ToolPanel {
  int tool = 0;  // the command id of its tool
  std::vector<PanelLine> lines{};
};

// In the order of curvix::tools.
const std::vector<ToolPanel>& toolPanels();

// The lines at the top of `panel` that name the tool and the functions it
// works on, its title and function choices: they stay in view while the
// rest of the panel scrolls.
std::size_t headingLineCount(const ToolPanel& panel);

// Calls `visit` with every control of every panel, in creation (tab) order.
template <typename Visit>
void forEachPanelControl(Visit&& visit) {
  for (const ToolPanel& panel : toolPanels()) {
    for (const PanelLine& line : panel.lines) {
      for (const PanelControl& control : line.controls) visit(control);
    }
  }
}

}  // namespace curvix
