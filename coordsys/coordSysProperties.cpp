#include "coordsys/coordSysProperties.h"

#include <wx/statbox.h>

#include "coordsys/coordSys.h"
#include "coordsys/fieldNumbers.h"
#include "coordsys/gridPropertyTable.h"
#include "platform/gui/messageBox.h"
#include "platform/numberText.h"

namespace {

constexpr int xAutoScaleId = 0;
constexpr int yAutoScaleId = 1;
constexpr int gap = 7;
constexpr double rangeLimit = 1e150;

wxString doubleText(double v) { return wxString::FromUTF8(platform::formatGeneral(v, 12)); }
wxString countText(int n) { return wxString::FromUTF8(std::to_string(n)); }
std::string fieldText(const wxTextCtrl* field) { return std::string(field->GetValue().utf8_str()); }

wxTextCtrl* newField(wxWindow* parent) { return new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxSize(75, -1), 0); }

wxChoice* newChoice(wxWindow* parent, const wxArrayString& items) {
  return new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items, 0);
}

wxArrayString items(std::initializer_list<const char*> texts) {
  wxArrayString out;
  for (const char* text : texts) out.Add(text);
  return out;
}

}  // namespace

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
  panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
  yAxisSizer = new wxStaticBoxSizer(new wxStaticBox(panel, wxID_ANY, "y axis"), wxVERTICAL);
  xAxisSizer = new wxStaticBoxSizer(new wxStaticBox(panel, wxID_ANY, "x axis"), wxVERTICAL);

  xMinLabel = new wxStaticText(panel, wxID_ANY, "minimum:");
  xMinText = newField(panel);
  xMaxLabel = new wxStaticText(panel, wxID_ANY, "maximum:");
  xMaxText = newField(panel);
  xAutoScaleCheck = new wxCheckBox(panel, xAutoScaleId, "autoscale");
  xTicksCaption = new wxStaticText(panel, wxID_ANY, "max ticks:");
  xTicksText = newField(panel);
  xTickLabelPosLabel = new wxStaticText(panel, wxID_ANY, "tick label pos:");
  xTickLabelPosChoice = newChoice(panel, items({"above axis", "below axis"}));
  xAxisLabelLabel = new wxStaticText(panel, wxID_ANY, "axis label:");
  xAxisLabelText = newField(panel);
  xLabelPosLabel = new wxStaticText(panel, wxID_ANY, "label pos:");
  xLabelPosChoice = newChoice(panel, items({"above left", "above right", "below left", "below right"}));
  xTrigScaleCheck = new wxCheckBox(panel, wxID_ANY, "trig scale");

  yMinLabel = new wxStaticText(panel, wxID_ANY, "minimum:");
  yMinText = newField(panel);
  yMaxLabel = new wxStaticText(panel, wxID_ANY, "maximum:");
  yMaxText = newField(panel);
  yAutoScaleCheck = new wxCheckBox(panel, yAutoScaleId, "autoscale");
  yTicksCaption = new wxStaticText(panel, wxID_ANY, "max ticks:");
  yTicksText = newField(panel);
  yTickLabelPosLabel = new wxStaticText(panel, wxID_ANY, "tick label pos:");
  yTickLabelPosChoice = newChoice(panel, items({"left of axis", "right of axis"}));
  yAxisLabelLabel = new wxStaticText(panel, wxID_ANY, "axis label");
  yAxisLabelText = newField(panel);
  yLabelPosLabel = new wxStaticText(panel, wxID_ANY, "label pos:");
  yLabelPosChoice = newChoice(panel, items({"top left", "top right", "bottom left", "bottom right"}));
  yTrigScaleCheck = new wxCheckBox(panel, wxID_ANY, "trig scale");

  gridLabel = new wxStaticText(panel, wxID_ANY, "grid:", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
  gridChoice =
      newChoice(panel, items({"no grid", "horizontal grid", "vertical grid", "rectangular grid", "polar grid"}));
  axesLabel = new wxStaticText(panel, wxID_ANY, "axes:");
  axesChoice = newChoice(panel, items({"no axes", "horizontal axis", "vertical axis", "both axes"}));
  equalScalingCheck = new wxCheckBox(panel, wxID_ANY, "equal scaling");
  originViewableCheck = new wxCheckBox(panel, wxID_ANY, "Origin is always viewable");
  axesViewableCheck = new wxCheckBox(panel, wxID_ANY, "Axes are always viewable");
  okButton = new wxButton(panel, wxID_OK);
  cancelButton = new wxButton(panel, wxID_CANCEL);
  applyButton = new wxButton(panel, wxID_APPLY);

  initControls();
  doLayout();
}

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

void coordSysProperties::doLayout() {
  const int centred = wxALIGN_CENTER_VERTICAL;
  auto row = [](std::initializer_list<std::pair<wxWindow*, int>> cells) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [control, flags] : cells) sizer->Add(control, 0, flags, (flags & wxDIRECTION_MASK) ? gap : 0);
    return sizer;
  };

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

  auto* options = new wxBoxSizer(wxVERTICAL);
  options->Add(row({{gridLabel, centred | wxRIGHT}, {gridChoice, centred | wxRIGHT}, {axesLabel, centred | wxRIGHT},
                    {axesChoice, wxRIGHT}, {equalScalingCheck, centred}}),
               0, wxEXPAND | wxBOTTOM, gap);
  options->Add(row({{originViewableCheck, centred | wxRIGHT}, {axesViewableCheck, centred}}), 0, wxEXPAND, 0);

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
  panelSizer->Add(content, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);
  // A vertical sizer cannot centre its items vertically; right alignment is
  // what the row needs.
  panelSizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, gap);
  panel->SetSizer(panelSizer);
  panelSizer->Fit(panel);
  panelSizer->SetSizeHints(panel);

  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, 0, wxEXPAND, 0);
  SetSizer(frameSizer);
  frameSizer->Fit(this);
  frameSizer->SetSizeHints(this);
  Layout();
}

void coordSysProperties::setXmin(double v) { xMinText->SetValue(doubleText(v)); }
double coordSysProperties::getXmin() const { return leadingDouble(fieldText(xMinText)); }
void coordSysProperties::setXmax(double v) { xMaxText->SetValue(doubleText(v)); }
double coordSysProperties::getXmax() const { return leadingDouble(fieldText(xMaxText)); }
void coordSysProperties::setYmin(double v) { yMinText->SetValue(doubleText(v)); }
double coordSysProperties::getYmin() const { return leadingDouble(fieldText(yMinText)); }
void coordSysProperties::setYmax(double v) { yMaxText->SetValue(doubleText(v)); }
double coordSysProperties::getYmax() const { return leadingDouble(fieldText(yMaxText)); }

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
  t.count = n;
  if (!t.autoScale->GetValue()) return;
  t.field->SetValue(countText(n));
  t.caption->SetLabel("max ticks:");
}

int coordSysProperties::readTickCount(const tickField& t) {
  if (t.autoScale->GetValue()) t.count = leadingInt(fieldText(t.field));
  return t.count;
}

void coordSysProperties::showTickUnit(const tickField& t, double u) {
  t.unit = u;
  if (t.autoScale->GetValue()) return;
  t.field->SetValue(doubleText(u));
  t.caption->SetLabel("tick unit:");
}

double coordSysProperties::readTickUnit(const tickField& t) {
  if (!t.autoScale->GetValue()) t.unit = leadingDouble(fieldText(t.field));
  return t.unit;
}

void coordSysProperties::setGridStyle(int style) {
  if (style >= 0 && style < static_cast<int>(gridChoice->GetCount())) gridChoice->SetSelection(style);
}

void coordSysProperties::setAxesStyle(int style) { axesChoice->SetSelection(style & 3); }

int coordSysProperties::captionItem(int flags) {
  switch (flags) {
    case 6:
      return 0;
    case 10:
      return 1;
    case 5:
      return 2;
    default:
      return 3;
  }
}

int coordSysProperties::captionFlags(int item) {
  constexpr int flags[] = {6, 10, 5, 9};
  return item >= 0 && item < 4 ? flags[item] : 9;
}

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

bool coordSysProperties::apply() {
  auto* view = dynamic_cast<coordSys*>(GetParent());
  if (!view) return false;
  const double x0 = getXmin();
  const double x1 = getXmax();
  const double y0 = getYmin();
  const double y1 = getYmax();
  const char* problem = nullptr;
  if (!(x0 < x1)) {
    problem = "xmax must be greater than xmin.";
  } else if (!(y0 < y1)) {
    problem = "ymax must be greater than ymin.";
  } else if (!(y0 >= -rangeLimit)) {
    problem = "ymin must be larger than -1.0e150";
  } else if (!(x0 >= -rangeLimit)) {
    problem = "xmin must be larger than -1.0e150";
  } else if (!(y1 <= rangeLimit)) {
    problem = "ymax must be smaller than 1.0e150";
  } else if (!(x1 <= rangeLimit)) {
    problem = "xmax must be smaller than 1.0e150";
  }
  if (problem) {
    platform::showMessageBox(problem, "Error", wxOK | wxICON_ERROR, this);
    return false;
  }

  // The new settings change the view under a running trace.
  if (view->isTracing()) view->stopTrace();
  view->clearZoomHistory();
  // Through the settings record, with the limits each setting keeps there;
  // the tick field holds the count or the unit, as the autoscale box says.
  gridSettings settings = view->getGridSettings();
  coordsys::gridSettingsUpdate update(settings);
  const bool xAuto = getXAutoScale();
  const bool yAuto = getYAutoScale();
  const std::pair<const char*, double> fields[] = {
      {"xmin", x0},
      {"xmax", x1},
      {"xTrigScale", getXTrigScale()},
      {"xAutoScale", xAuto},
      {xAuto ? "xMaxTicks" : "xTickUnit", xAuto ? getXMaxTicks() : getXTickUnit()},
      {"ymin", y0},
      {"ymax", y1},
      {"yTrigScale", getYTrigScale()},
      {"yAutoScale", yAuto},
      {yAuto ? "yMaxTicks" : "yTickUnit", yAuto ? getYMaxTicks() : getYTickUnit()},
      {"gridStyle", getGridStyle()},
      {"axesStyle", getAxesStyle()},
      {"equalScaling", getEqualScaling()},
      {"originAlwaysViewable", getOriginAlwaysViewable()},
      {"axesAlwaysViewable", getAxesAlwaysViewable()},
      {"xTickLabelPosition", getXTickLabelPosition()},
      {"yTickLabelPosition", getYTickLabelPosition()},
      {"xAxisLabelPosition", getXAxisLabelPosition()},
      {"yAxisLabelPosition", getYAxisLabelPosition()},
  };
  for (const auto& [key, value] : fields) update.set(key, value);
  update.setText("xAxisLabel", fieldText(xAxisLabelText));
  update.setText("yAxisLabel", fieldText(yAxisLabelText));
  view->setGridSettings(settings);

  view->updateView();
  view->sendViewChangedEvent(-1);
  view->sendPropertiesChangedEvent();
  view->Refresh();

  setXTickUnit(view->getXTickUnit());
  setYTickUnit(view->getYTickUnit());
  return true;
}

void coordSysProperties::onClose(wxCloseEvent&) { Destroy(); }

void coordSysProperties::onOK(wxCommandEvent&) {
  if (apply()) Destroy();
}

void coordSysProperties::onCancel(wxCommandEvent&) { Destroy(); }

void coordSysProperties::onApply(wxCommandEvent&) { apply(); }

void coordSysProperties::onXAutoScale(wxCommandEvent& event) {
  onAutoScaleToggled(xTicksCaption, xTicksText, event.GetInt() != 0, xMaxTicks, xTickUnit);
}

void coordSysProperties::onYAutoScale(wxCommandEvent& event) {
  onAutoScaleToggled(yTicksCaption, yTicksText, event.GetInt() != 0, yMaxTicks, yTickUnit);
}

// Each autoscale box is set before its tick field, which shows the count or
// the unit as the box says.
void coordSysProperties::showSettings(const gridSettings& s) {
  setXmin(s.x.min);
  setXmax(s.x.max);
  setXAxisLabel(wxString::FromUTF8(s.x.label));
  setXAutoScale(s.x.autoScale);
  setXMaxTicks(s.x.maxTicks);
  setXTickUnit(s.x.tickUnit);
  setXTrigScale(s.x.trigScale);
  setYmin(s.y.min);
  setYmax(s.y.max);
  setYAxisLabel(wxString::FromUTF8(s.y.label));
  setYAutoScale(s.y.autoScale);
  setYMaxTicks(s.y.maxTicks);
  setYTickUnit(s.y.tickUnit);
  setYTrigScale(s.y.trigScale);
  setGridStyle(s.gridStyle);
  setAxesStyle(s.axesStyle);
  setEqualScaling(s.equalScaling);
  setOriginAlwaysViewable(s.originAlwaysViewable);
  setAxesAlwaysViewable(s.axesAlwaysViewable);
  setXAxisLabelPosition(s.x.labelPosition);
  setYAxisLabelPosition(s.y.labelPosition);
  setXTickLabelPosition(s.x.tickLabelPosition);
  setYTickLabelPosition(s.y.tickLabelPosition);
}

void coordSys::showProperties() {
  auto* window = new coordSysProperties(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize);
  window->Centre(wxBOTH);
  window->showSettings(grid_);
  window->Show();
}
