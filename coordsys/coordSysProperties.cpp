/*
 * Builds a floating properties frame for a coordSys from one table, propertyRows, in which each
 * row ties a settings key to a kind of control, its caption and pointers to the member fields that
 * hold them. createControls makes the widgets from the table, and doLayout arranges them into an
 * x-axis group, a y-axis group and an options group above the buttons. showSettings copies a
 * settings record into the controls row by row. apply checks the typed limits, reads every row
 * back into a copy of the parent's settings through gridSettingsUpdate, and then updates the view
 * and sends its change events. The two tick fields each hold either a count or a unit, as their
 * autoscale box says.
 */
#include "coordsys/coordSysProperties.h"

#include <variant>
#include <vector>

#include <wx/statbox.h>

#include "coordsys/coordSys.h"
#include "coordsys/fieldNumbers.h"
#include "coordsys/gridPropertyTable.h"
#include "coordsys/labelPositions.h"
#include "coordsys/typedRangeRule.h"
#include "platform/gui/messageBox.h"
#include "platform/numberText.h"

namespace {

// These ids let the event table send each autoscale box's toggle to its own handler.
constexpr int xAutoScaleId = 0;
constexpr int yAutoScaleId = 1;
// Pixels between neighbouring controls and around groups.
constexpr int gap = 7;

// Formats a number with precision 12 for a text field.
wxString doubleText(double v) { return wxString::FromUTF8(platform::formatGeneral(v, 12)); }
wxString countText(int n) { return wxString::FromUTF8(std::to_string(n)); }
// The field's text as UTF-8, ready for leadingDouble or leadingInt.
std::string fieldText(const wxTextCtrl* field) { return std::string(field->GetValue().utf8_str()); }

// Number and caption fields are 75 pixels wide with the default height.
wxTextCtrl* newField(wxWindow* parent) { return new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxSize(75, -1), 0); }

wxChoice* newChoice(wxWindow* parent, const wxArrayString& items) {
  return new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items, 0);
}

// The items of a choice and the setting value each stands for. A value
// without an item of its own shows as the fallback item.
struct choiceItem {
  const char* text;
  int value;
};

struct choiceItems {
  std::vector<choiceItem> items;
  int fallback;

  // Returns the index of the first item with this value. A value with no item gives the fallback
  // index; for example, code(left) given to xTickLabelPlaces gives 1, "below axis".
  int itemOf(int value) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].value == value) return static_cast<int>(i);
    }
    return fallback;
  }
  // A selection out of range, such as -1 for no selection, reads as the fallback item's value. For
  // example, gridStyles.valueOf(-1) gives the value of item 3, the rectangular grid.
  int valueOf(int item) const {
    const bool listed = item >= 0 && item < static_cast<int>(items.size());
    return items[static_cast<std::size_t>(listed ? item : fallback)].value;
  }
  // Items go in list order, so a choice's selection index is also an index into items.
  wxArrayString texts() const {
    wxArrayString out;
    for (const choiceItem& item : items) out.Add(item.text);
    return out;
  }
};

using coordsys::captionCode;
using coordsys::code;
using coordsys::gridKind;
using coordsys::placeFlag;
// Short names for the placement flags used in the tables below.
constexpr placeFlag above = placeFlag::above;
constexpr placeFlag below = placeFlag::below;
constexpr placeFlag left = placeFlag::left;
constexpr placeFlag right = placeFlag::right;

// With fallback 1, an unlisted value shows as "below axis", or "right of axis" on y.
const choiceItems xTickLabelPlaces{{{"above axis", code(above)}, {"below axis", code(below)}}, 1};
const choiceItems yTickLabelPlaces{{{"left of axis", code(left)}, {"right of axis", code(right)}}, 1};
// With fallback 3, an unlisted caption code shows as "below right" (or "bottom right" on y).
const choiceItems xCaptionPlaces{{{"above left", captionCode(above, left)},
                                  {"above right", captionCode(above, right)},
                                  {"below left", captionCode(below, left)},
                                  {"below right", captionCode(below, right)}},
                                 3};
const choiceItems yCaptionPlaces{{{"top left", captionCode(above, left)},
                                  {"top right", captionCode(above, right)},
                                  {"bottom left", captionCode(below, left)},
                                  {"bottom right", captionCode(below, right)}},
                                 3};
// An unlisted grid style shows as, and an empty selection reads as, the rectangular grid.
const choiceItems gridStyles{{{"no grid", code(gridKind::none)},
                              {"horizontal grid", code(gridKind::horizontal)},
                              {"vertical grid", code(gridKind::vertical)},
                              {"rectangular grid", code(gridKind::rectangular)},
                              {"polar grid", code(gridKind::polar)}},
                             3};
// Axes styles are plain numbers 0 to 3, and the fallback is both axes.
const choiceItems axesStyles{{{"no axes", 0}, {"horizontal axis", 1}, {"vertical axis", 2}, {"both axes", 3}}, 3};

// The result of findGridKey is used without a check, so every key passed here must be one it
// finds.
const coordsys::gridKey& keyRow(std::string_view key) { return *coordsys::findGridKey(key); }

template <class T>
const T& settingOf(const coordsys::gridSettings& settings, std::string_view key) {
  return coordsys::fieldOf<T>(settings, keyRow(key).field);
}

// Decides how showRow and applyRow move a row's value between the control and the settings.
enum class propertyControl {
  numberField,  // a number, typed
  textField,    // a caption, typed
  tickField,    // the tick count while autoscale is checked, else the tick unit
  checkBox,
  choice,
};

}  // namespace

// One row per setting shown in the window. The table is walked in order to create, show and apply
// the controls.
struct coordSysProperties::propertyRow {
  std::string_view key;
  propertyControl kind;
  // Shown before the control, or by a check box itself.
  const char* caption;
  // A pointer to the member that holds this row's control. Its alternative must match kind: text
  // fields for the three field kinds, a check box for checkBox and a choice for choice.
  std::variant<wxTextCtrl* coordSysProperties::*, wxCheckBox* coordSysProperties::*, wxChoice* coordSysProperties::*>
      control;
  // The static text of the caption; none for a check box.
  wxStaticText* coordSysProperties::*captionText = nullptr;
  // Set only for choice rows. createControls reads it for every row whose control is a choice.
  const choiceItems* items = nullptr;
  // Only the autoscale boxes carry their own ids, which the event table matches.
  int id = wxID_ANY;
  // Style of the caption text; only the grid row uses wxALIGN_RIGHT.
  long captionStyle = 0;
  // A tick field's axis and the key of the unit it holds while autoscale is off.
  coordsys::axisSide side = coordsys::axisSide::x;
  std::string_view unitKey = {};
};

using cp = coordSysProperties;
using pc = propertyControl;
// The axis that ticksOf picks for each tick row.
constexpr coordsys::axisSide onX = coordsys::axisSide::x;
constexpr coordsys::axisSide onY = coordsys::axisSide::y;

// In creation order, which is also the tab order.
const cp::propertyRow cp::propertyRows[] = {
    {"xmin", pc::numberField, "minimum:", &cp::xMinText, &cp::xMinLabel},
    {"xmax", pc::numberField, "maximum:", &cp::xMaxText, &cp::xMaxLabel},
    {"xAutoScale", pc::checkBox, "autoscale", &cp::xAutoScaleCheck, nullptr, nullptr, xAutoScaleId},
    {"xMaxTicks", pc::tickField, "max ticks:", &cp::xTicksText, &cp::xTicksCaption, nullptr, wxID_ANY, 0, onX,
     "xTickUnit"},
    {"xTickLabelPosition", pc::choice, "tick label pos:", &cp::xTickLabelPosChoice, &cp::xTickLabelPosLabel,
     &xTickLabelPlaces},
    {"xAxisLabel", pc::textField, "axis label:", &cp::xAxisLabelText, &cp::xAxisLabelLabel},
    {"xAxisLabelPosition", pc::choice, "label pos:", &cp::xLabelPosChoice, &cp::xLabelPosLabel,
     &xCaptionPlaces},
    {"xTrigScale", pc::checkBox, "trig scale", &cp::xTrigScaleCheck},
    {"ymin", pc::numberField, "minimum:", &cp::yMinText, &cp::yMinLabel},
    {"ymax", pc::numberField, "maximum:", &cp::yMaxText, &cp::yMaxLabel},
    {"yAutoScale", pc::checkBox, "autoscale", &cp::yAutoScaleCheck, nullptr, nullptr, yAutoScaleId},
    {"yMaxTicks", pc::tickField, "max ticks:", &cp::yTicksText, &cp::yTicksCaption, nullptr, wxID_ANY, 0, onY,
     "yTickUnit"},
    {"yTickLabelPosition", pc::choice, "tick label pos:", &cp::yTickLabelPosChoice, &cp::yTickLabelPosLabel,
     &yTickLabelPlaces},
    {"yAxisLabel", pc::textField, "axis label:", &cp::yAxisLabelText, &cp::yAxisLabelLabel},
    {"yAxisLabelPosition", pc::choice, "label pos:", &cp::yLabelPosChoice, &cp::yLabelPosLabel,
     &yCaptionPlaces},
    {"yTrigScale", pc::checkBox, "trig scale", &cp::yTrigScaleCheck},
    {"gridStyle", pc::choice, "grid:", &cp::gridChoice, &cp::gridLabel, &gridStyles, wxID_ANY, wxALIGN_RIGHT},
    {"axesStyle", pc::choice, "axes:", &cp::axesChoice, &cp::axesLabel, &axesStyles},
    {"equalScaling", pc::checkBox, "equal scaling", &cp::equalScalingCheck},
    {"originAlwaysViewable", pc::checkBox, "Origin is always viewable", &cp::originViewableCheck},
    {"axesAlwaysViewable", pc::checkBox, "Axes are always viewable", &cp::axesViewableCheck},
};

// Closing and Cancel discard the window; OK and Apply go through apply; the autoscale boxes swap
// their tick field's role.
wxBEGIN_EVENT_TABLE(coordSysProperties, wxFrame)
  EVT_CLOSE(coordSysProperties::onClose)
  EVT_BUTTON(wxID_OK, coordSysProperties::onOK)
  EVT_BUTTON(wxID_CANCEL, coordSysProperties::onCancel)
  EVT_BUTTON(wxID_APPLY, coordSysProperties::onApply)
  EVT_CHECKBOX(xAutoScaleId, coordSysProperties::onXAutoScale)
  EVT_CHECKBOX(yAutoScaleId, coordSysProperties::onYAutoScale)
wxEND_EVENT_TABLE()

coordSysProperties::coordSysProperties(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size)
    : wxFrame(parent, id, title, pos, size,
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT) {
  // Every control is a child of this panel, which handles tab traversal between them.
  panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
  yAxisSizer = new wxStaticBoxSizer(new wxStaticBox(panel, wxID_ANY, "y axis"), wxVERTICAL);
  xAxisSizer = new wxStaticBoxSizer(new wxStaticBox(panel, wxID_ANY, "x axis"), wxVERTICAL);

  // The controls must exist before initControls and doLayout, which use the member pointers
  // directly. They are made before the buttons, so the buttons come last in tab order.
  createControls();
  // Stock ids give the buttons their standard labels and link them to the event table entries.
  okButton = new wxButton(panel, wxID_OK);
  cancelButton = new wxButton(panel, wxID_CANCEL);
  applyButton = new wxButton(panel, wxID_APPLY);

  initControls();
  doLayout();
}

// For each row in table order, the caption text comes first and then the control, so tab order
// follows the table. A check box shows the row's caption itself. Any row that is neither a text
// field nor a check box is taken as a choice and filled from row.items.
void coordSysProperties::createControls() {
  for (const propertyRow& row : propertyRows) {
    if (row.captionText) {
      this->*row.captionText =
          new wxStaticText(panel, wxID_ANY, row.caption, wxDefaultPosition, wxDefaultSize, row.captionStyle);
    }
    if (const auto field = std::get_if<wxTextCtrl* coordSysProperties::*>(&row.control)) {
      this->**field = newField(panel);
    } else if (const auto check = std::get_if<wxCheckBox* coordSysProperties::*>(&row.control)) {
      this->**check = new wxCheckBox(panel, row.id, row.caption);
    } else {
      this->*std::get<wxChoice* coordSysProperties::*>(row.control) = newChoice(panel, row.items->texts());
    }
  }
}

// These selections stand until showSettings runs: grid item 3 is the rectangular grid and axes
// item 3 is both axes. OK is the default button, so Enter acts as OK.
void coordSysProperties::initControls() {
  SetTitle("Properties");
  xTickLabelPosChoice->SetSelection(0);
  xLabelPosChoice->SetSelection(0);
  yTickLabelPosChoice->SetSelection(0);
  yLabelPosChoice->SetSelection(0);
  gridChoice->SetSelection(3);
  axesChoice->SetSelection(3);
  okButton->SetDefault();
}

// The row lambda makes a horizontal sizer from (control, flags) pairs. A cell gets a border of gap
// only on the sides its flags name, and none when they name no side.
void coordSysProperties::doLayout() {
  const int centred = wxALIGN_CENTER_VERTICAL;
  auto row = [](std::initializer_list<std::pair<wxWindow*, int>> cells) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [control, flags] : cells) sizer->Add(control, 0, flags, (flags & wxDIRECTION_MASK) ? gap : 0);
    return sizer;
  };

  // Three rows per axis: the limits, then autoscale with the ticks and tick label place, then the
  // axis caption with its place and the trig box.
  xAxisSizer->Add(row({{xMinLabel, centred}, {xMinText, centred | wxLEFT | wxRIGHT}, {xMaxLabel, centred},
                       {xMaxText, centred | wxLEFT | wxRIGHT}}),
                  0, wxEXPAND | wxBOTTOM, gap);
  xAxisSizer->Add(row({{xAutoScaleCheck, centred | wxRIGHT}, {xTicksCaption, centred | wxRIGHT},
                       {xTicksText, centred | wxRIGHT}, {xTickLabelPosLabel, centred | wxRIGHT},
                       {xTickLabelPosChoice, centred}}),
                  0, wxEXPAND | wxBOTTOM, gap);
  xAxisSizer->Add(row({{xAxisLabelLabel, centred | wxRIGHT}, {xAxisLabelText, centred | wxRIGHT},
                       {xLabelPosLabel, centred | wxRIGHT}, {xLabelPosChoice, centred | wxRIGHT},
                       {xTrigScaleCheck, centred}}),
                  0, wxEXPAND, 0);

  yAxisSizer->Add(row({{yMinLabel, centred}, {yMinText, centred | wxLEFT | wxRIGHT}, {yMaxLabel, centred},
                       {yMaxText, centred | wxLEFT | wxRIGHT}}),
                  0, wxEXPAND | wxBOTTOM, gap);
  yAxisSizer->Add(row({{yAutoScaleCheck, centred | wxRIGHT}, {yTicksCaption, centred | wxRIGHT},
                       {yTicksText, centred | wxRIGHT}, {yTickLabelPosLabel, centred | wxRIGHT},
                       {yTickLabelPosChoice, 0}}),
                  0, wxEXPAND | wxBOTTOM, gap);
  yAxisSizer->Add(row({{yAxisLabelLabel, centred | wxRIGHT}, {yAxisLabelText, centred | wxRIGHT},
                       {yLabelPosLabel, centred | wxRIGHT}, {yLabelPosChoice, centred | wxRIGHT},
                       {yTrigScaleCheck, centred}}),
                  0, wxEXPAND | wxBOTTOM, gap);

  // Grid, axes and equal scaling on one row; the two viewable options on the next.
  auto* options = new wxBoxSizer(wxVERTICAL);
  options->Add(row({{gridLabel, centred | wxRIGHT}, {gridChoice, centred | wxRIGHT}, {axesLabel, centred | wxRIGHT},
                    {axesChoice, wxRIGHT}, {equalScalingCheck, centred}}),
               0, wxEXPAND | wxBOTTOM, gap);
  options->Add(row({{originViewableCheck, centred | wxRIGHT}, {axesViewableCheck, centred}}), 0, wxEXPAND, 0);

  // The two axis groups sit flush, and the options get a gap on all sides.
  auto* inner = new wxBoxSizer(wxVERTICAL);
  inner->Add(xAxisSizer, 0, wxEXPAND, 0);
  inner->Add(yAxisSizer, 0, wxEXPAND, 0);
  inner->Add(options, 0, wxEXPAND | wxALL, gap);
  auto* content = new wxBoxSizer(wxVERTICAL);
  content->Add(inner, 0, wxEXPAND, 0);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(okButton, 0, 0, 0);
  buttons->Add(cancelButton, 0, wxLEFT | wxRIGHT, gap);
  buttons->Add(applyButton, 0, 0, 0);

  auto* panelSizer = new wxBoxSizer(wxVERTICAL);
  // Content gets side margins only; the buttons add their own gap all round.
  panelSizer->Add(content, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);
  // A vertical sizer cannot centre its items vertically; right alignment is
  // what the row needs.
  panelSizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, gap);
  // Fit sizes the panel to its sizer, and SetSizeHints keeps it from shrinking below that size.
  panel->SetSizer(panelSizer);
  panelSizer->Fit(panel);
  panelSizer->SetSizeHints(panel);

  // The frame is then fitted around the panel in the same way.
  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, 0, wxEXPAND, 0);
  SetSizer(frameSizer);
  frameSizer->Fit(this);
  frameSizer->SetSizeHints(this);
  Layout();
}

// Setters show a number in its field. Getters read the number at the start of the field's text, as
// leadingDouble reads it.
void coordSysProperties::setXmin(double v) { xMinText->SetValue(doubleText(v)); }
double coordSysProperties::getXmin() const { return leadingDouble(fieldText(xMinText)); }
void coordSysProperties::setXmax(double v) { xMaxText->SetValue(doubleText(v)); }
double coordSysProperties::getXmax() const { return leadingDouble(fieldText(xMaxText)); }
void coordSysProperties::setYmin(double v) { yMinText->SetValue(doubleText(v)); }
double coordSysProperties::getYmin() const { return leadingDouble(fieldText(yMinText)); }
void coordSysProperties::setYmax(double v) { yMaxText->SetValue(doubleText(v)); }
double coordSysProperties::getYmax() const { return leadingDouble(fieldText(yMaxText)); }

// Tick values go through the axis's tickField, since one field serves both the count and the unit.
void coordSysProperties::setXMaxTicks(int n) { showTickCount(xTicks(), n); }
int coordSysProperties::getXMaxTicks() { return readTickCount(xTicks()); }
void coordSysProperties::setXTickUnit(double u) { showTickUnit(xTicks(), u); }
double coordSysProperties::getXTickUnit() { return readTickUnit(xTicks()); }
void coordSysProperties::setYMaxTicks(int n) { showTickCount(yTicks(), n); }
int coordSysProperties::getYMaxTicks() { return readTickCount(yTicks()); }
void coordSysProperties::setYTickUnit(double u) { showTickUnit(yTicks(), u); }
double coordSysProperties::getYTickUnit() { return readTickUnit(yTicks()); }

// One field holds the tick count while autoscale is checked and the tick
// unit while it is not; the other value waits in a member.
void coordSysProperties::showTickCount(const tickField& t, int n) {
  // The count is always stored, so it survives while the field shows the unit.
  t.count = n;
  if (!t.autoScale->GetValue()) return;
  t.field->SetValue(countText(n));
  t.caption->SetLabel("max ticks:");
}

int coordSysProperties::readTickCount(const tickField& t) {
  // The field is read only while it holds the count; otherwise the stored count is returned.
  if (t.autoScale->GetValue()) t.count = leadingInt(fieldText(t.field));
  return t.count;
}

void coordSysProperties::showTickUnit(const tickField& t, double u) {
  // The unit is always stored, so it survives while the field shows the count.
  t.unit = u;
  if (t.autoScale->GetValue()) return;
  t.field->SetValue(doubleText(u));
  t.caption->SetLabel("tick unit:");
}

double coordSysProperties::readTickUnit(const tickField& t) {
  // The field is read only while it holds the unit; otherwise the stored unit is returned.
  if (!t.autoScale->GetValue()) t.unit = leadingDouble(fieldText(t.field));
  return t.unit;
}

// A style with no item shows as the rectangular grid.
void coordSysProperties::setGridStyle(int style) { gridChoice->SetSelection(gridStyles.itemOf(style)); }
int coordSysProperties::getGridStyle() const { return gridStyles.valueOf(gridChoice->GetSelection()); }
// Only the low two bits pick the item; for example, 7 & 3 is 3, both axes.
void coordSysProperties::setAxesStyle(int style) { axesChoice->SetSelection(axesStyles.itemOf(style & 3)); }
int coordSysProperties::getAxesStyle() const { return axesStyles.valueOf(axesChoice->GetSelection()); }

// Label and tick positions are mapped through their place tables, and unlisted codes fall back as
// above.
void coordSysProperties::setXAxisLabelPosition(int flags) {
  xLabelPosChoice->SetSelection(xCaptionPlaces.itemOf(flags));
}
int coordSysProperties::getXAxisLabelPosition() const {
  return xCaptionPlaces.valueOf(xLabelPosChoice->GetSelection());
}
void coordSysProperties::setYAxisLabelPosition(int flags) {
  yLabelPosChoice->SetSelection(yCaptionPlaces.itemOf(flags));
}
int coordSysProperties::getYAxisLabelPosition() const {
  return yCaptionPlaces.valueOf(yLabelPosChoice->GetSelection());
}
void coordSysProperties::setXTickLabelPosition(int flag) {
  xTickLabelPosChoice->SetSelection(xTickLabelPlaces.itemOf(flag));
}
int coordSysProperties::getXTickLabelPosition() const {
  return xTickLabelPlaces.valueOf(xTickLabelPosChoice->GetSelection());
}
void coordSysProperties::setYTickLabelPosition(int flag) {
  yTickLabelPosChoice->SetSelection(yTickLabelPlaces.itemOf(flag));
}
int coordSysProperties::getYTickLabelPosition() const {
  return yTickLabelPlaces.valueOf(yTickLabelPosChoice->GetSelection());
}

// Runs after the box has changed state, so the field still holds the value of its old role. That
// value is saved first, then the field shows the other. For example, when the box is checked with
// "0.5" in the field, unit becomes 0.5 and the field shows the stored count under "max ticks:".
void coordSysProperties::onAutoScaleToggled(wxStaticText* caption, wxTextCtrl* field, bool checked, int& count,
                                            double& unit) {
  const std::string text = fieldText(field);
  if (checked) {
    unit = leadingDouble(text);
    field->SetValue(countText(count));
    caption->SetLabel("max ticks:");
  } else {
    count = leadingInt(text);
    field->SetValue(doubleText(unit));
    caption->SetLabel("tick unit:");
  }
}

// Returns false and changes nothing when the parent is not a coordSys or the typed limits fail the
// range rule; in the second case a message box names the problem.
bool coordSysProperties::apply() {
  auto* view = dynamic_cast<coordSys*>(GetParent());
  if (!view) return false;
  // Only the four limit fields are checked here, before any setting changes.
  if (const auto problem = coordsys::typedRangeProblem({getXmin(), getXmax(), getYmin(), getYmax()})) {
    platform::showMessageBox(std::string(*problem), "Error", wxOK | wxICON_ERROR, this);
    return false;
  }

  // The new settings change the view under a running trace.
  if (view->isTracing()) view->stopTrace();
  // Zoom history from before the change is dropped.
  view->clearZoomHistory();
  // Through the settings record, with the limits each setting keeps there.
  coordsys::gridSettings settings = view->getGridSettings();
  coordsys::gridSettingsUpdate update(settings);
  // Each row writes only the values its control holds into the copy.
  for (const propertyRow& row : propertyRows) applyRow(row, update);
  view->setGridSettings(settings);

  // The view is recomputed before the events, so handlers see the new view. It is repainted last.
  view->updateView();
  view->sendViewChangedEvent(-1);
  view->sendPropertiesChangedEvent();
  view->Refresh();

  // The view's tick units may differ from what was typed. They are stored back here, and a tick
  // field shows its unit only while autoscale is off.
  setXTickUnit(view->getXTickUnit());
  setYTickUnit(view->getYTickUnit());
  return true;
}

// Closing the frame discards unapplied edits.
void coordSysProperties::onClose(wxCloseEvent&) { Destroy(); }

// If apply fails, the window stays open so the input can be corrected.
void coordSysProperties::onOK(wxCommandEvent&) {
  if (apply()) Destroy();
}

void coordSysProperties::onCancel(wxCommandEvent&) { Destroy(); }

void coordSysProperties::onApply(wxCommandEvent&) { apply(); }

// GetInt() is nonzero when the box has just been checked.
void coordSysProperties::onXAutoScale(wxCommandEvent& event) {
  onAutoScaleToggled(xTicksCaption, xTicksText, event.GetInt() != 0, xMaxTicks, xTickUnit);
}

void coordSysProperties::onYAutoScale(wxCommandEvent& event) {
  onAutoScaleToggled(yTicksCaption, yTicksText, event.GetInt() != 0, yMaxTicks, yTickUnit);
}

// Rows are shown in table order, so each autoscale box is set before its tick field reads it.
void coordSysProperties::showSettings(const coordsys::gridSettings& s) {
  for (const propertyRow& row : propertyRows) showRow(row, s);
}

// Each autoscale box comes before its tick field, which shows the count or
// the unit as the box says.
void coordSysProperties::showRow(const propertyRow& row, const coordsys::gridSettings& s) {
  // Valid only for rows whose control is a text field; std::get would throw for any other
  // alternative.
  const auto field = [&] { return this->*std::get<wxTextCtrl* coordSysProperties::*>(row.control); };
  switch (row.kind) {
    case propertyControl::numberField:
      field()->SetValue(doubleText(settingOf<double>(s, row.key)));
      return;
    case propertyControl::textField:
      field()->SetValue(settingOf<wxString>(s, row.key));
      return;
    // Both the count and the unit are stored; the field shows whichever the autoscale box selects.
    case propertyControl::tickField:
      showTickCount(ticksOf(row.side), settingOf<int>(s, row.key));
      showTickUnit(ticksOf(row.side), settingOf<double>(s, row.unitKey));
      return;
    case propertyControl::checkBox:
      (this->*std::get<wxCheckBox* coordSysProperties::*>(row.control))->SetValue(settingOf<bool>(s, row.key));
      return;
    // The stored integer is mapped to its item, and an unlisted value shows as the fallback item.
    case propertyControl::choice:
      (this->*std::get<wxChoice* coordSysProperties::*>(row.control))
          ->SetSelection(row.items->itemOf(coordsys::integerSetting(s, keyRow(row.key))));
      return;
  }
}

// The reverse of showRow: each control's value goes into the settings through update.
void coordSysProperties::applyRow(const propertyRow& row, coordsys::gridSettingsUpdate& update) {
  const auto field = [&] { return this->*std::get<wxTextCtrl* coordSysProperties::*>(row.control); };
  switch (row.kind) {
    case propertyControl::numberField:
      update.set(row.key, leadingDouble(fieldText(field())));
      return;
    case propertyControl::textField:
      update.setText(row.key, field()->GetValue());
      return;
    // Only the value the field now holds is written. The other tick setting keeps its current
    // value in settings.
    case propertyControl::tickField: {
      const tickField ticks = ticksOf(row.side);
      if (ticks.autoScale->GetValue()) {
        update.set(row.key, readTickCount(ticks));
      } else {
        update.set(row.unitKey, readTickUnit(ticks));
      }
      return;
    }
    case propertyControl::checkBox:
      // Check boxes are written as 1 or 0.
      update.set(row.key, (this->*std::get<wxCheckBox* coordSysProperties::*>(row.control))->GetValue() ? 1 : 0);
      return;
    case propertyControl::choice: {
      const wxChoice* choice = this->*std::get<wxChoice* coordSysProperties::*>(row.control);
      update.set(row.key, row.items->valueOf(choice->GetSelection()));
      return;
    }
  }
}

// Each call makes a new frame, a child of this window that destroys itself on close, OK or Cancel.
// It is filled from grid_ before it is shown.
void coordSys::showProperties() {
  auto* window = new coordSysProperties(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize);
  window->Centre(wxBOTH);
  window->showSettings(grid_);
  window->Show();
}
