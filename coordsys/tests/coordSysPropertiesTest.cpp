// The properties window on a real coordSys: what it shows, what Apply, OK
// and Cancel copy, and the "Error" messages, with clicks sent as the command
// events the buttons send.

#include <algorithm>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "coordsys/coordSysProperties.h"
#include "coordsys/tests/coordSysProbe.h"
#include "platform/numberText.h"
#include "testing/wxTestSupport.h"

namespace {

// Tests the properties window of a real coordSys by opening it from a probe view, editing its
// controls and sending the same command events that the buttons and checkboxes send, then checking
// the view, the recorded message boxes and the notification log. propertiesFixture shows the
// frame, flushes events and clears the log, so each test counts only the notifications it causes
// itself. open() asks the view for the window and wraps the last properties window listed.
// propertiesControls finds controls by type and position, so its accessors depend on the order in
// which the window creates them. click() flushes pending events after each button, so a window
// that closes is really gone before the checks run.
template <typename T>
std::vector<T*> controlsOf(wxWindow* window) {
  std::vector<T*> out;
  for (wxWindow* child : window->GetChildren()) {
    // Each child is tested before its own children are searched, so the result follows GetChildren
    // order depth first and also reaches controls inside nested panels.
    if (auto* control = dynamic_cast<T*>(child)) out.push_back(control);
    for (T* inner : controlsOf<T>(child)) out.push_back(inner);
  }
  return out;
}

// The open properties windows, oldest first.
std::vector<coordSysProperties*> openWindows() {
  std::vector<coordSysProperties*> out;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* properties = dynamic_cast<coordSysProperties*>(window);
    // A closed window can wait for deferred destruction; IsBeingDeleted leaves it out so it no
    // longer counts as open.
    if (properties && !properties->IsBeingDeleted()) out.push_back(properties);
  }
  return out;
}

// The controls of one window in the order the user tabs through them.
struct propertiesControls {
  // The control lists are taken once at construction; controls the window adds later are not seen.
  explicit propertiesControls(coordSysProperties* w)
      : window(w),
        fields(controlsOf<wxTextCtrl>(w)),
        checks(controlsOf<wxCheckBox>(w)),
        choices(controlsOf<wxChoice>(w)),
        texts(controlsOf<wxStaticText>(w)) {}

  // The text fields come in the order x min, max, ticks, caption, then y min, max, ticks, caption;
  // fields[7], the y caption, has no accessor.
  wxTextCtrl* xMin() const { return fields[0]; }
  wxTextCtrl* xMax() const { return fields[1]; }
  wxTextCtrl* xTicks() const { return fields[2]; }
  wxTextCtrl* xCaption() const { return fields[3]; }
  wxTextCtrl* yMin() const { return fields[4]; }
  wxTextCtrl* yMax() const { return fields[5]; }
  wxTextCtrl* yTicks() const { return fields[6]; }
  wxCheckBox* xAutoScale() const { return checks[0]; }
  wxStaticText* xTicksCaption() const { return texts[2]; }

  // SetValue on a checkbox sends no wxEVT_CHECKBOX, so the event a click would send is built by
  // hand, with its int carrying the new state.
  void toggle(wxCheckBox* box, bool checked) const {
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(checked ? 1 : 0);
    event.SetEventObject(box);
    // Command events travel up to parent windows, so a handler on the properties window sees this
    // event too.
    box->GetEventHandler()->ProcessEvent(event);
  }
  void click(int id) const {
    auto* button = dynamic_cast<wxButton*>(window->FindWindow(id));
    // ASSERT_NE only leaves click() itself, not the test that calls it.
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    // Lets work queued by the handler, such as destroying a closed window, finish before the test
    // looks.
    wxtest::flushEvents();
  }

  coordSysProperties* window;
  std::vector<wxTextCtrl*> fields;
  std::vector<wxCheckBox*> checks;
  std::vector<wxChoice*> choices;
  std::vector<wxStaticText*> texts;
};

struct propertiesFixture {
  // The log listens on the frame; entries from showing and laying out the frame are cleared so
  // that counts start at zero.
  propertiesFixture() : log(f.frame) {
    f.frame->Show();
    wxtest::flushEvents();
    log.entries.clear();
  }
  propertiesControls open() {
    f.view->showProperties();
    const std::vector<coordSysProperties*> windows = openWindows();
    EXPECT_FALSE(windows.empty());
    return propertiesControls(windows.back());
  }
  probeFrame f;
  notificationLog log;
  wxtest::MessageBoxRecorder messages;
};

TEST(CoordSysPropertiesWindow, ShowsTheDefaults) {
  propertiesFixture t;
  const propertiesControls c = t.open();
  // 8 text fields, 7 checkboxes and 6 choices; the index loops below depend on these counts.
  ASSERT_EQ(c.fields.size(), 8u);
  ASSERT_EQ(c.checks.size(), 7u);
  ASSERT_EQ(c.choices.size(), 6u);
  EXPECT_EQ(c.window->GetTitle(), "Properties");
  // The default view runs from -5 to 5 on both axes with 10 ticks, shown per axis as min, max,
  // ticks, caption.
  const char* fieldTexts[] = {"-5", "5", "10", "x", "-5", "5", "10", "y"};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(c.fields[i]->GetValue(), fieldTexts[i]) << i;
  EXPECT_EQ(c.xTicksCaption()->GetLabel(), "max ticks:");
  const auto captionFields = std::count_if(c.texts.begin(), c.texts.end(),
                                           [](const wxStaticText* text) { return text->GetLabel() == "axis label:"; });
  EXPECT_EQ(captionFields, 2) << "one in each axis's section";
  const char* choiceTexts[] = {"below axis", "above right", "left of axis", "top right", "rectangular grid", "both axes"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(c.choices[i]->GetStringSelection(), choiceTexts[i]) << i;
  const bool checked[] = {true, false, true, false, false, false, true};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(c.checks[i]->GetValue(), checked[i]) << c.checks[i]->GetLabel();
}

// One field holds either the tick count or the tick unit; a fixed unit set on the view changes
// both its text and its caption.
TEST(CoordSysPropertiesWindow, AFixedUnitShowsUnderTickUnit) {
  propertiesFixture t;
  t.f.view->setXTickUnit(0.25);
  const propertiesControls c = t.open();
  EXPECT_EQ(c.xTicks()->GetValue(), "0.25");
  EXPECT_EQ(c.xTicksCaption()->GetLabel(), "tick unit:");
}

// Checks run in a fixed order and only the first failure is reported: x order, y order, then the
// lower limits with y before x, then the upper limits with y before x. For example, the second
// case breaks both orders and gets only the x message, and the fourth case has both mins below
// -1e150 and gets the ymin message.
TEST(CoordSysPropertiesWindow, RangeChecksInTheirOrder) {
  struct Case {
    const char *xmin, *xmax, *ymin, *ymax, *message;
  };
  const Case cases[] = {
      {"3", "3", "-5", "5", "xmax must be greater than xmin."},
      {"3", "3", "1", "0", "xmax must be greater than xmin."},
      {"-1", "1", "2", "1", "ymax must be greater than ymin."},
      {"-3e150", "1", "-2e150", "1", "ymin must be larger than -1.0e150"},
      {"-3e150", "1", "-1", "1", "xmin must be larger than -1.0e150"},
      {"-1", "3e150", "-1", "2e150", "ymax must be smaller than 1.0e150"},
      {"-1", "3e150", "-1", "1", "xmax must be smaller than 1.0e150"},
      {"abc", "def", "-1", "1", "xmax must be greater than xmin."},
      {"nan", "1", "-1", "1", "xmax must be greater than xmin."},
      {"-1e150", "1e150", "-1e150", "1e150", nullptr},
      {"2abc", "4", "-1", "1", nullptr},
  };
  for (const Case& k : cases) {
    // A fresh fixture for each case, so earlier messages, log entries and view values cannot leak
    // into the next case.
    propertiesFixture t;
    const propertiesControls c = t.open();
    c.xMin()->SetValue(k.xmin);
    c.xMax()->SetValue(k.xmax);
    c.yMin()->SetValue(k.ymin);
    c.yMax()->SetValue(k.ymax);
    c.click(wxID_APPLY);
    if (k.message) {
      ASSERT_EQ(t.messages.messages().size(), 1u) << k.message;
      EXPECT_EQ(t.messages.messages()[0].text, k.message);
      EXPECT_EQ(t.messages.messages()[0].caption, "Error");
      EXPECT_EQ(t.messages.messages()[0].style, wxOK | wxICON_ERROR);
      // -5 is the default xmin, so an unchanged value shows that none of the fields were copied.
      EXPECT_EQ(t.f.view->getXmin(), -5) << "nothing copied";
      EXPECT_EQ(t.log.count(coordSysPropertiesChangedEvent), 0);
    } else {
      EXPECT_TRUE(t.messages.messages().empty()) << k.xmin;
      // "2abc" is accepted; the view takes whatever the window read from the field.
      EXPECT_EQ(t.f.view->getXmin(), c.window->getXmin());
      EXPECT_EQ(t.log.count(coordSysPropertiesChangedEvent), 1);
    }
  }
}

TEST(CoordSysPropertiesWindow, ApplyCopiesEveryField) {
  propertiesFixture t;
  coordSysProbe& view = *t.f.view;
  // Set before opening, so the window starts from 0..1 and the new xmin of 5.0000000001 lies
  // beyond the old xmax.
  view.setView(0, 1, 0, 1);
  const propertiesControls c = t.open();
  c.xMin()->SetValue("5.0000000001");
  c.xMax()->SetValue("6");
  // "12abc" is read as 12.
  c.xTicks()->SetValue("12abc");
  c.xCaption()->SetValue("time & tide");
  c.window->setYAutoScale(false);
  c.yTicks()->SetValue("0.5");
  c.window->setXTrigScale(true);
  c.window->setGridStyle(4);
  c.window->setAxesStyle(1);
  c.window->setEqualScaling(true);
  c.window->setAxesAlwaysViewable(false);
  c.window->setXTickLabelPosition(2);
  c.window->setYTickLabelPosition(8);
  c.window->setXAxisLabelPosition(5);
  c.window->setYAxisLabelPosition(6);
  // Clearing here means only Apply's notifications are counted below.
  t.log.entries.clear();
  c.click(wxID_APPLY);
  EXPECT_EQ(view.getXmin(), 5.0000000001) << "both ends measured against each other";
  EXPECT_EQ(view.getXMaxTicks(), 12);
  EXPECT_EQ(view.getXAxisLabel(), "time & tide");
  EXPECT_FALSE(view.getYAutoScale());
  EXPECT_EQ(view.getYTickUnit(), 0.5);
  EXPECT_TRUE(view.xTrigScale);
  EXPECT_EQ(view.gridStyle, 4);
  EXPECT_EQ(view.getAxesStyle(), 1);
  EXPECT_TRUE(view.equalScaling);
  EXPECT_FALSE(view.axesAlwaysViewable);
  EXPECT_EQ(view.getXTickLabelPosition(), 2);
  EXPECT_EQ(view.getYTickLabelPosition(), 8);
  EXPECT_EQ(view.getXAxisLabelPosition(), 5);
  EXPECT_EQ(view.getYAxisLabelPosition(), 6);
  // Apply changes the range without leaving zoom history behind.
  EXPECT_FALSE(view.hasZoomHistory());
  // Exactly two notifications: the view change first, then the properties change.
  ASSERT_EQ(t.log.entries.size(), 2u);
  EXPECT_EQ(t.log.entries[0].type, coordSysViewChangedEvent);
  EXPECT_EQ(t.log.entries[1].type, coordSysPropertiesChangedEvent);
  EXPECT_EQ(openWindows().size(), 1u) << "Apply keeps the window open";
}

TEST(CoordSysPropertiesWindow, TheTickField) {
  propertiesFixture t;
  coordSysProbe& view = *t.f.view;
  const propertiesControls c = t.open();
  // 3.7 becomes a count of 3.
  c.xTicks()->SetValue("3.7");
  c.click(wxID_APPLY);
  EXPECT_EQ(view.getXMaxTicks(), 3);
  c.xTicks()->SetValue("1");
  c.click(wxID_APPLY);
  // The view keeps 3 after the axis refuses 1, while the field still shows the text that was
  // typed.
  EXPECT_EQ(view.getXMaxTicks(), 3) << "the axis refuses 1";
  EXPECT_EQ(c.xTicks()->GetValue(), "1");

  // After Apply the waiting unit is the automatic one in use.
  c.toggle(c.xAutoScale(), false);
  EXPECT_EQ(c.xTicksCaption()->GetLabel(), "tick unit:");
  // After unchecking auto scale, the field shows the view's current tick unit as
  // platform::formatGeneral writes it with 12.
  EXPECT_EQ(c.xTicks()->GetValue(), wxString::FromUTF8(platform::formatGeneral(view.getXTickUnit(), 12)));
  c.xTicks()->SetValue("letters");
  c.toggle(c.xAutoScale(), true);
  // The count and the unit are kept separately: the letters typed in unit mode do not replace the
  // count "1".
  EXPECT_EQ(c.xTicks()->GetValue(), "1") << "the count typed before";
  EXPECT_EQ(c.xTicksCaption()->GetLabel(), "max ticks:");
  c.toggle(c.xAutoScale(), false);
  // The unreadable unit text comes back as "0".
  EXPECT_EQ(c.xTicks()->GetValue(), "0");
}

TEST(CoordSysPropertiesWindow, OkCancelAndClose) {
  propertiesFixture t;
  coordSysProbe& view = *t.f.view;
  propertiesControls c = t.open();
  c.xMin()->SetValue("3");
  c.xMax()->SetValue("3");
  c.click(wxID_OK);
  // A failed check on OK shows one message and copies nothing.
  EXPECT_EQ(t.messages.messages().size(), 1u);
  EXPECT_EQ(openWindows().size(), 1u) << "a failing OK keeps the window";
  c.xMax()->SetValue("4");
  c.click(wxID_OK);
  EXPECT_TRUE(openWindows().empty());
  EXPECT_EQ(view.getXmax(), 4);

  // The old window is destroyed, so c is rebuilt from a newly opened one.
  c = t.open();
  c.xMax()->SetValue("7");
  c.click(wxID_APPLY);
  c.xMax()->SetValue("9");
  // Cancel closes the window without copying the 9, but the 7 already copied by Apply stays.
  c.click(wxID_CANCEL);
  EXPECT_TRUE(openWindows().empty());
  EXPECT_EQ(view.getXmax(), 7) << "Cancel keeps what Apply copied";

  c = t.open();
  c.window->Close();
  // Close only queues destruction; flushing lets it finish so the window drops out of openWindows.
  wxtest::flushEvents();
  EXPECT_TRUE(openWindows().empty());
}

// Each window holds its own copy of every field, so the window applied last decides: the second
// applies 8, then the first applies 6.
TEST(CoordSysPropertiesWindow, TwoWindowsTheLastApplyWins) {
  propertiesFixture t;
  const propertiesControls first = t.open();
  const propertiesControls second = t.open();
  ASSERT_EQ(openWindows().size(), 2u);
  first.xMax()->SetValue("6");
  second.xMax()->SetValue("8");
  second.click(wxID_APPLY);
  first.click(wxID_APPLY);
  EXPECT_EQ(t.f.view->getXmax(), 6);
}

// A trace running on a five-point set is stopped by Apply, and exactly one trace-done notification
// is sent.
TEST(CoordSysPropertiesWindow, ApplyStopsARunningTrace) {
  propertiesFixture t;
  coordSysProbe& view = *t.f.view;
  dataSet set;
  set.runs.push_back({{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}});
  view.traceDataSet(view.addDataSet(set), 0);
  ASSERT_TRUE(view.isTracing());
  const propertiesControls c = t.open();
  c.click(wxID_APPLY);
  EXPECT_FALSE(view.isTracing());
  EXPECT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
}

}  // namespace
