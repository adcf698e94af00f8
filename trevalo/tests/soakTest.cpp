// A long run of seeded random user actions on the main window with the
// figure library: figures opened directly and through the browser, steps
// forward and back, drags from anywhere to anywhere, resets, copies, grid
// toggles and zoom keys. After every action the window must agree with its
// figure; the sanitizer build watches every object the actions touch.
// TREVALO_SOAK_SEED replays a run.

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "trevalo/commandIds.h"
#include "trevalo/figureFolders.h"
#include "trevalo/geomBrowser.h"
#include "trevalo/stepButtons.h"
#include "trevalo/tests/trevaloWindows.h"

namespace {

using namespace trevalo::test;

unsigned soakSeed() {
  if (const char* given = std::getenv("TREVALO_SOAK_SEED")) return static_cast<unsigned>(std::stoul(given));
  return std::random_device{}();
}

class Soak {
 public:
  explicit Soak(unsigned seed) : random(seed), library(trevalo::figureFilesIn(TREVALO_THEOREMS_DIR)) {
    frame->figureFolders = {TREVALO_THEOREMS_DIR};
  }
  ~Soak() { destroy(frame); }

  void act(int step) {
    const int roll = pick(100);
    if (roll < 6) {
      frame->openFigure(library[static_cast<std::size_t>(pick(static_cast<int>(library.size())))]);
    } else if (roll < 8) {
      openThroughTheBrowser();
    } else if (roll < 24) {
      click(frame->nextButton);
    } else if (roll < 34) {
      click(frame->previousButton);
    } else if (roll < 70) {
      drag();
    } else if (roll < 78) {
      hover(frame->view, anywhere());
    } else if (roll < 83) {
      choose(frame, trevalo::ResetFigureCommand);
    } else if (roll < 86) {
      choose(frame, trevalo::CopyToClipboardCommand);
    } else if (roll < 92) {
      choose(frame, trevalo::ShowGridCommand);
    } else {
      key(pick(2) == 0 ? WXK_F3 : WXK_F4);
    }
    if (step % 10 == 0) wxtest::flushEvents();
    checkAgreement();
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  // Anywhere in the view, a little beyond its edges included.
  wxPoint anywhere() {
    const wxSize size = frame->view->GetClientSize();
    return {pick(size.x + 40) - 20, pick(size.y + 40) - 20};
  }

  void drag() {
    GeomCoordSys* view = frame->view;
    press(view, anywhere());
    for (int moves = pick(6); moves > 0; --moves) dragTo(view, anywhere());
    if (pick(4) == 0) wxtest::flushEvents();  // paint in the middle of a drag
    release(view, anywhere());
    EXPECT_EQ(view->grabbedObject(), nullptr);
  }

  void key(int code) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    frame->view->GetEventHandler()->ProcessEvent(event);
  }

  // The user picks a category and a figure, then OK, a double click or Cancel.
  void openThroughTheBrowser() {
    wxtest::ModalDialogScript user([this](wxDialog& dialog) {
      auto& browser = dynamic_cast<GeomBrowser&>(dialog);
      selectRow(browser.categoryList, pick(static_cast<int>(browser.categoryList->GetCount())));
      selectRow(browser.figureList, pick(static_cast<int>(browser.figureList->GetCount())));
      switch (pick(3)) {
        case 0:
          return static_cast<int>(wxID_OK);
        case 1:
          selectRow(browser.figureList, browser.figureList->GetSelection(), wxEVT_LISTBOX_DCLICK);
          return browser.GetReturnCode();
        default:
          return static_cast<int>(wxID_CANCEL);
      }
    });
    choose(frame, trevalo::OpenFigureCommand);
  }

  void checkAgreement() {
    const geom_figure& figure = *frame->view->getFigure();
    ASSERT_EQ(frame->GetTitle(), "Trevalo - " + figure.getTitle());
    ASSERT_EQ(frame->descriptionText->GetValue(), figure.stepDescription());
    const trevalo::StepButtons buttons = trevalo::stepButtonsFor(figure.getStepCount(), figure.getCurrentStepIndex());
    ASSERT_EQ(frame->nextButton->IsEnabled(), buttons.next);
    ASSERT_EQ(frame->previousButton->IsEnabled(), buttons.previous);
  }

  std::mt19937 random;
  std::vector<wxString> library;
  GeomFrame* frame = openMainFrame();
};

TEST(Soak, TwoThousandRandomUserActions) {
  const unsigned seed = soakSeed();
  std::cout << "soak seed: " << seed << " (TREVALO_SOAK_SEED=" << seed << " replays it)" << std::endl;
  RecordProperty("seed", std::to_string(seed));
  SCOPED_TRACE(testing::Message() << "TREVALO_SOAK_SEED=" << seed);
  Soak soak(seed);
  for (int step = 1; step <= 2000; ++step) {
    soak.act(step);
    if (testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "at action " << step;
      return;
    }
  }
}

}  // namespace
