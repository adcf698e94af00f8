/*
 * Keeps one window of text fields, check boxes and choices whose values the typed setters and
 * getters write and read directly. showSettings fills them, and apply reads them back through the
 * static propertyRows table, which showRow and applyRow walk one row at a time. The tickField
 * bundle ties an axis's auto-scale check box, its tick text field and its caption to the member
 * that holds that axis's tick count and the one that holds its tick unit. The static tick helpers
 * therefore serve either axis, with ticksOf choosing which.
 */
#pragma once

// The editor of one coordinate system's settings: a small modeless frame
// that belongs to the coordSys it edits. Apply copies its fields into the
// coordSys, OK does the same and closes, Cancel closes.

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/button.h>

#include "coordsys/gridPropertyTable.h"
#include "coordsys/gridSettings.h"

class coordSysProperties : public wxFrame {
 public:
  coordSysProperties(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size);

  // The fields of the two axes, a pair for each setting.
  void setXmin(double v);
  void setYmin(double v);
  double getXmin() const;
  double getYmin() const;
  void setXmax(double v);
  void setYmax(double v);
  double getXmax() const;
  double getYmax() const;
  // wxCheckBox::SetValue sends no check box event, so these setters never run onXAutoScale or
  // onYAutoScale; only a click by the user does.
  void setXAutoScale(bool on) { xAutoScaleCheck->SetValue(on); }
  void setYAutoScale(bool on) { yAutoScaleCheck->SetValue(on); }
  bool getXAutoScale() const { return xAutoScaleCheck->GetValue(); }
  bool getYAutoScale() const { return yAutoScaleCheck->GetValue(); }
  void setXMaxTicks(int n);
  void setYMaxTicks(int n);
  int getXMaxTicks();
  int getYMaxTicks();
  void setXTickUnit(double u);
  void setYTickUnit(double u);
  double getXTickUnit();
  double getYTickUnit();
  void setXAxisLabel(const wxString& text) { xAxisLabelText->SetValue(text); }
  void setYAxisLabel(const wxString& text) { yAxisLabelText->SetValue(text); }
  wxString getXAxisLabel() const { return xAxisLabelText->GetValue(); }
  wxString getYAxisLabel() const { return yAxisLabelText->GetValue(); }
  void setXTrigScale(bool on) { xTrigScaleCheck->SetValue(on); }
  void setYTrigScale(bool on) { yTrigScaleCheck->SetValue(on); }
  bool getXTrigScale() const { return xTrigScaleCheck->GetValue(); }
  bool getYTrigScale() const { return yTrigScaleCheck->GetValue(); }

  void setGridStyle(int style);
  int getGridStyle() const;
  void setAxesStyle(int style);
  int getAxesStyle() const;
  void setEqualScaling(bool on) { equalScalingCheck->SetValue(on); }
  bool getEqualScaling() const { return equalScalingCheck->GetValue(); }
  void setOriginAlwaysViewable(bool on) { originViewableCheck->SetValue(on); }
  bool getOriginAlwaysViewable() const { return originViewableCheck->GetValue(); }
  void setAxesAlwaysViewable(bool on) { axesViewableCheck->SetValue(on); }
  bool getAxesAlwaysViewable() const { return axesViewableCheck->GetValue(); }
  void setXAxisLabelPosition(int flags);
  int getXAxisLabelPosition() const;
  void setYAxisLabelPosition(int flags);
  int getYAxisLabelPosition() const;
  void setXTickLabelPosition(int flag);
  int getXTickLabelPosition() const;
  void setYTickLabelPosition(int flag);
  int getYTickLabelPosition() const;

  // Fills every field from the settings of the coordSys.
  void showSettings(const coordsys::gridSettings& settings);
  // Copies every field into the coordSys, or nothing when a range is wrong.
  bool apply();

 private:
  // The controls and members of one axis's tick field.
  struct tickField {
    // Points into this window's own controls and members, so a tickField is valid only while the
    // window that made it exists.
    wxCheckBox* autoScale;
    wxTextCtrl* field;
    wxStaticText* caption;
    // Refers to xMaxTicks or yMaxTicks, so writing through it changes the window's member and not
    // a copy.
    int& count;
    double& unit;
  };
  tickField xTicks() { return {xAutoScaleCheck, xTicksText, xTicksCaption, xMaxTicks, xTickUnit}; }
  tickField yTicks() { return {yAutoScaleCheck, yTicksText, yTicksCaption, yMaxTicks, yTickUnit}; }
  // Any side other than x gives the y axis.
  tickField ticksOf(coordsys::axisSide side) { return side == coordsys::axisSide::x ? xTicks() : yTicks(); }
  // Static, so these helpers reach the window only through the references and pointers that the
  // tickField carries.
  static void showTickCount(const tickField& t, int n);
  static int readTickCount(const tickField& t);
  static void showTickUnit(const tickField& t, double u);
  static double readTickUnit(const tickField& t);
  // One setting the window edits: its key, its control and the caption it
  // is shown with; the window is built, filled and read by walking them.
  struct propertyRow;
  // One table shared by every window; createControls, showRow and applyRow each go through the
  // same rows.
  static const propertyRow propertyRows[];
  void createControls();
  void showRow(const propertyRow& row, const coordsys::gridSettings& settings);
  // Adds this row's value from its control to the update that apply hands to the coordSys.
  void applyRow(const propertyRow& row, coordsys::gridSettingsUpdate& update);
  void initControls();
  void doLayout();
  // Takes the caption, field and members of one axis, so the x and y handlers can share it.
  void onAutoScaleToggled(wxStaticText* caption, wxTextCtrl* field, bool checked, int& count, double& unit);

  void onClose(wxCloseEvent& event);
  void onOK(wxCommandEvent& event);
  void onCancel(wxCommandEvent& event);
  void onApply(wxCommandEvent& event);
  void onXAutoScale(wxCommandEvent& event);
  void onYAutoScale(wxCommandEvent& event);

  // Both axes start at 10 ticks and a unit of 1, and these values apply until the setters or
  // showSettings change them.
  int xMaxTicks = 10;
  int yMaxTicks = 10;
  double xTickUnit = 1;
  double yTickUnit = 1;
  wxStaticBoxSizer* yAxisSizer;
  wxStaticBoxSizer* xAxisSizer;
  wxStaticText* xMinLabel;
  wxTextCtrl* xMinText;
  wxStaticText* xMaxLabel;
  wxTextCtrl* xMaxText;
  wxCheckBox* xAutoScaleCheck;
  wxStaticText* xTicksCaption;
  wxTextCtrl* xTicksText;
  wxStaticText* xTickLabelPosLabel;
  wxChoice* xTickLabelPosChoice;
  wxStaticText* xAxisLabelLabel;
  wxTextCtrl* xAxisLabelText;
  wxStaticText* xLabelPosLabel;
  wxChoice* xLabelPosChoice;
  wxCheckBox* xTrigScaleCheck;
  wxStaticText* yMinLabel;
  wxTextCtrl* yMinText;
  wxStaticText* yMaxLabel;
  wxTextCtrl* yMaxText;
  wxCheckBox* yAutoScaleCheck;
  wxStaticText* yTicksCaption;
  wxTextCtrl* yTicksText;
  wxStaticText* yTickLabelPosLabel;
  wxChoice* yTickLabelPosChoice;
  wxStaticText* yAxisLabelLabel;
  wxTextCtrl* yAxisLabelText;
  wxStaticText* yLabelPosLabel;
  wxChoice* yLabelPosChoice;
  wxCheckBox* yTrigScaleCheck;
  wxStaticText* gridLabel;
  wxChoice* gridChoice;
  wxStaticText* axesLabel;
  wxChoice* axesChoice;
  wxCheckBox* equalScalingCheck;
  wxCheckBox* originViewableCheck;
  wxCheckBox* axesViewableCheck;
  wxButton* okButton;
  wxButton* cancelButton;
  wxButton* applyButton;
  wxPanel* panel;

  // Connects the buttons, the close event and the two auto-scale check boxes to the handlers
  // above.
  wxDECLARE_EVENT_TABLE();
};
