// The figure on a display: the preview bitmap, and a real coordSys window
// reached through the figure's view interface.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "coordsys/coordSys.h"
#include "figure/geom_figure.h"
#include "figure/testsupport/fakeFigureView.h"
#include "figure/tests/frameWithView.h"
#include "testing/wxTestSupport.h"

namespace {

// Draws a filled black square over world (x, x + 0.2) x (y - 0.2, y).
class squareObject : public geom_obj {
 public:
  // The base is built with the point object type, and the id is set after it because it is a base
  // member, not a constructor argument.
  squareObject(int id_, double x_, double y_) : geom_obj(geom::objectType::point), x(x_), y(y_) { id = id_; }
  // Dragging, updating and constraining do nothing, so the square stays where it was built and
  // reports no change.
  void drag(double, double, double, double) override {}
  bool update() override { return false; }
  void constrain() override {}
  void draw(geom::canvas& target) override {
    // The square draws in the pixels of its figure's view, so it has to be added to a figure whose
    // view is set before it can draw.
    const geom::figureView& view = *getFigure()->getView();
    target.setPen(*wxBLACK, 1, wxPENSTYLE_SOLID);
    target.setBrush(*wxBLACK, wxBRUSHSTYLE_SOLID);
    // The corner is the world point (x, y), the top left corner of the square on the screen, since
    // the square grows right and down from it in pixels.
    const wxPoint corner = view.toPixel(x, y);
    // One side length taken from the x scale serves for both directions, so the square is square
    // in pixels even where the two axes scale differently.
    const int side = view.toPixelLengthX(0.2);
    target.drawPolygon({corner, corner + wxPoint(side, 0), corner + wxPoint(side, side), corner + wxPoint(0, side)});
  }
  // Never hit, so no test can pick the square.
  bool hitTest(double, double, double) const override { return false; }

  double x, y;
};

// Every channel must be exactly 255: any grey from edges or smoothing counts as not white.
bool isWhite(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

TEST(FigurePicture, TheLastStepScaledToTheBitmap) {
  fakeFigureView view;  // outlives the figure bound to it
  geom_figure figure;
  figure.setView(&view);
  figure.parse("<geomfigure><steps><step drawto='1'/><step drawto='1'/><step drawto='1'/><step/></steps></geomfigure>");
  figure.addObject(std::make_unique<squareObject>(1, -7, 5));  // the top left corner
  figure.addObject(std::make_unique<squareObject>(2, 0, 0));   // drawn in the last step only
  figure.gotoStep(1);

  // Step 0 asks for the last step: both squares show here, while step 2 below leaves out id 2.
  const wxBitmap picture = figure.renderBitmap(200, 125, 0);
  ASSERT_TRUE(picture.IsOk());
  EXPECT_EQ(picture.GetSize(), wxSize(200, 125));
  // The 200 x 125 bitmap is drawn as 700 units wide, so its height is 125 * 700 / 200 = 437.5, cut
  // to 437.
  EXPECT_EQ(view.drawSize, wxSize(700, 437));
  // One render updates the view once.
  EXPECT_EQ(view.viewUpdates, 1);
  EXPECT_EQ(figure.getCurrentStepIndex(), 1) << "the figure goes back to its step";
  const wxImage image = picture.ConvertToImage();
  // 700 drawing units on 200 pixels: the world origin at (100, 71.4).
  EXPECT_FALSE(isWhite(image, 1, 1));
  // Just right of and below the origin is inside square id 2, which grows right and down from it.
  EXPECT_FALSE(isWhite(image, 101, 72));
  // A few pixels further along is already past the 0.2-unit side of square id 2.
  EXPECT_TRUE(isWhite(image, 104, 75));
  EXPECT_TRUE(isWhite(image, 199, 124)) << "the whole bitmap white, to its last pixel";

  const wxImage second = figure.renderBitmap(200, 125, 2).ConvertToImage();
  EXPECT_FALSE(isWhite(second, 1, 1));
  EXPECT_TRUE(isWhite(second, 101, 72)) << "step 2 draws id 1 only";
}

// One object on a toolkit device context, in pixels of its figure's view.
TEST(FigurePicture, AnObjectDrawsOnADeviceContext) {
  fakeFigureView view;
  geom_figure figure;
  figure.setView(&view);
  figure.addObject(std::make_unique<squareObject>(1, 0, 0));
  // A 24-bit bitmap, cleared to white below so that only the square leaves dark pixels.
  wxBitmap bitmap(700, 500, 24);
  {
    // The DC lives in its own scope, so the bitmap is released from it before it is turned into an
    // image.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    figure.getObjects().front()->draw(dc);
  }
  const wxImage image = bitmap.ConvertToImage();
  const wxPoint origin = view.toPixel(0, 0);
  // Two pixels right of and below the origin are inside the square; three pixels above and to the
  // left are outside it.
  EXPECT_FALSE(isWhite(image, origin.x + 2, origin.y + 2));
  EXPECT_TRUE(isWhite(image, origin.x - 3, origin.y - 3));
}

TEST(FigureOnACoordSys, EveryCallReachesTheWindow) {
  frameWithView f;
  geom_figure figure(f.window);
  // A figure built with a window takes that window as its coordSys.
  ASSERT_EQ(figure.getCoordSys(), f.window);
  geom::figureView& view = *figure.getView();
  // Each conversion through the view gives exactly what the window's own conversion gives.
  EXPECT_EQ(view.toPixelX(1.5), f.window->toPixelX(1.5));
  EXPECT_EQ(view.toPixelY(-2), f.window->toPixelY(-2));
  EXPECT_EQ(view.toWorldX(40), f.window->toWorldX(40));
  EXPECT_EQ(view.toWorldLengthY(7), f.window->toWorldLengthY(7));
  EXPECT_EQ(view.toPixelLengthX(0.5), f.window->toPixelLengthX(0.5));
  EXPECT_EQ(figure.getViewRect().ymax, f.window->getVisibleYmax());

  // The process id in the name keeps test runs at the same time from sharing the file.
  const auto file = std::filesystem::temp_directory_path() / ("figure-view-" + std::to_string(getpid()) + ".xml");
  // The ofstream is a temporary, so it writes and closes at the end of the statement, before
  // loadFile reads the file.
  std::ofstream(file) << "<geomfigure><gridProperties><xmin>-3</xmin><xmax>3</xmax></gridProperties>"
                         "<point/></geomfigure>";
  EXPECT_TRUE(figure.loadFile(file.string()));
  std::filesystem::remove(file);
  // Loading copies the file's gridProperties onto the window.
  EXPECT_EQ(f.window->getXmin(), -3) << "the file's grid settings";
  EXPECT_EQ(f.window->getXmax(), 3);
  EXPECT_EQ(figure.getViewRect().xmax, f.window->getVisibleXmax());

  markedPoint mark;
  const int id = view.addMarkedPoint(mark);
  figure.reset(false);
  // False from removeMarkedPoint means no mark with that id is left on the window.
  EXPECT_FALSE(f.window->removeMarkedPoint(id)) << "the reset removed the mark";

  const wxSize extent = view.textExtent("fg", geom_appearance().font);
  EXPECT_GT(extent.x, 0);
  EXPECT_GT(extent.y, 0);
  // Extents are remembered by text and font: the same text in a larger font
  // measures anew.
  const wxFont larger = geom_appearance().font.Scaled(2);
  EXPECT_GT(view.textExtent("fg", larger).x, extent.x);
  // The same text in the first font again gives back the first extent.
  EXPECT_EQ(view.textExtent("fg", geom_appearance().font), extent);
  view.setDrawSize(700, 437);
  EXPECT_EQ(f.window->getDrawSize(), wxSize(700, 437));
  // The repaint is queued, and flushEvents handles it while the window is still alive.
  view.refresh();
  wxtest::flushEvents();
}

// A figure built, bound to its window and read as any program would: without
// a reporter each reader error is one "Parse Error" box (the window's grid
// reader adds none); a reporter takes the errors in its place, and an empty
// one brings the box back.
TEST(FigureReaderErrors, ShowTheParseErrorBoxUnlessTheOwnerTakesThem) {
  // The file stops in the middle of the second point's x attribute.
  const auto cutShort = std::filesystem::temp_directory_path() / ("figure-cut-" + std::to_string(getpid()) + ".xml");
  std::ofstream(cutShort) << "<geomfigure title=\"Cut\">\n  <gridProperties><xmin>-3</xmin></gridProperties>\n"
                             "  <point id=\"1\" x=\"0\" y=\"0\"/>\n  <point id=\"2\" x=";
  const struct {
    const char* what;
    std::function<bool(geom_figure&)> read;
    const char* message;
  } cases[] = {
      {"a text that is not well-formed", [](geom_figure& figure) { return figure.parse("<geomfigure><point></line>"); },
       "Parse error at line 1, column 21:\nmismatched tag"},
      {"a file cut short", [&cutShort](geom_figure& figure) { return figure.loadFile(cutShort.string()); },
       "Parse error at line 4, column 2:\nunclosed token"},
  };
  // Each case gets its own box recorder, window and figure, so the box counts start from zero.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wxtest::MessageBoxRecorder boxes;
    frameWithView f;
    geom_figure figure(f.window);
    EXPECT_FALSE(c.read(figure));
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].caption, "Parse Error");
    EXPECT_EQ(boxes.messages()[0].text.utf8_string(), c.message);
    // A plain OK box, centred and without a parent window.
    EXPECT_EQ(boxes.messages()[0].style, wxOK | wxCENTRE);
    EXPECT_EQ(boxes.messages()[0].parent, nullptr);

    std::vector<wxString> taken;
    figure.setErrorReporter([&taken](const wxString& message) { taken.push_back(message); });
    c.read(figure);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].utf8_string(), c.message);
    // The count is still one: the reporter got the error and no box was shown.
    EXPECT_EQ(boxes.messages().size(), 1u) << "a reporter takes the place of the box";

    // An empty std::function is the same as having no reporter.
    figure.setErrorReporter({});
    c.read(figure);
    // The reporter is no longer called.
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_EQ(boxes.messages().size(), 2u) << "an empty reporter brings the box back";
  }
  std::filesystem::remove(cutShort);
}

}  // namespace
