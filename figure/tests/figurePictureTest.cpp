// Figure objects drawn for real, into 24-bit memory bitmaps: pixels probed
// inside shapes (the toolkit smooths their edges), and a picture of every
// kind of object for a person to look at.

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "coordsys/coordSys.h"
#include "figure/geom_figure.h"
#include "figure/geom_point.h"
#include "figure/testsupport/fakeFigureView.h"
#include "figure/tests/frameWithView.h"

namespace {

bool isColour(const wxImage& image, wxPoint p, const wxColour& colour) {
  return image.GetRed(p.x, p.y) == colour.Red() && image.GetGreen(p.x, p.y) == colour.Green() &&
         image.GetBlue(p.x, p.y) == colour.Blue();
}

bool isDark(const wxImage& image, wxPoint p) {
  return image.GetRed(p.x, p.y) < 100 && image.GetGreen(p.x, p.y) < 100 && image.GetBlue(p.x, p.y) < 100;
}

// Something drawn on the pixel or one of its neighbours: a smoothed outline
// may fall on either side of its pixel.
bool isMarkedNear(const wxImage& image, wxPoint p) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (!isColour(image, {p.x + dx, p.y + dy}, *wxWHITE)) return true;
  return false;
}

// The figure of `text` on the fixed-scale view, at one pixel per unit of it.
wxImage picture(const char* text, int step = 0) {
  fakeFigureView view;
  geom_figure figure;
  figure.setView(&view);
  EXPECT_TRUE(figure.parse(text)) << text;
  return figure.renderBitmap(fakeFigureView::width, fakeFigureView::height, step).ConvertToImage();
}

TEST(FigurePixels, ObjectsInTheirColours) {
  // World (x, y) lies at pixel (350 + 50 x, 250 - 50 y).
  const wxImage image = picture(
      "<geomfigure>"
      "<point id='1' x='2' y='-2' colour='NULL'/><point id='2' x='4' y='-2' colour='NULL'/>"
      "<point id='3' x='3' y='-0.268' colour='NULL'/>"
      "<angle constraint='3pts'><parent ref='2'/><parent ref='1'/><parent ref='3'/></angle>"
      "<line x1='-6' y1='-3' x2='-1' y2='-3'/>"
      "<line x1='-6' y1='-4' x2='6' y2='-4' linestyle='dashed'/>"
      "<line x1='-2' y1='0' x2='2' y2='0' colour='blue'/><point x='0' y='0'/>"
      "<arc x='-3' y='2' r='1' colour='NULL'/>"
      "</geomfigure>");
  EXPECT_TRUE(isColour(image, {350, 250}, *wxRED)) << "a point on top of the line through it";
  EXPECT_TRUE(isColour(image, {459, 345}, wxColour(0, 255, 0))) << "inside the sector of 30 degrees";
  EXPECT_TRUE(isDark(image, {100, 400})) << "on the solid line";
  EXPECT_TRUE(isColour(image, {100, 405}, *wxWHITE)) << "beside it";

  int dashes = 0;
  int gaps = 0;
  for (int x = 60; x < 640; ++x) (isDark(image, {x, 450}) ? dashes : gaps) += 1;
  EXPECT_GT(dashes, 100) << "the dashed line";
  EXPECT_GT(gaps, 100);

  // The circle without colour: white all round it.
  for (const wxPoint p : {wxPoint(200, 100), wxPoint(150, 150), wxPoint(200, 150), wxPoint(250, 150)})
    EXPECT_TRUE(isColour(image, p, *wxWHITE)) << p.x << ", " << p.y;
}

TEST(FigurePixels, ThePreviewShowsTheLastStep) {
  const char* fourSteps =
      "<geomfigure><point id='1' x='-2' y='0'/><point id='2' x='2' y='0'/>"
      "<steps><step drawto='1'/><step drawto='1'/><step drawto='1'/><step/></steps></geomfigure>";
  const wxImage last = picture(fourSteps);
  EXPECT_TRUE(isColour(last, {250, 250}, *wxRED));
  EXPECT_TRUE(isColour(last, {450, 250}, *wxRED)) << "the point of the last step";
  const wxImage second = picture(fourSteps, 2);
  EXPECT_TRUE(isColour(second, {450, 250}, *wxWHITE));
}

// Arcs and elliptic arcs turn anticlockwise on the screen as in the world.
TEST(FigurePixels, ArcsRunAnticlockwise) {
  const wxImage image = picture(
      "<geomfigure><arc id='10' x='-3' y='0' r='2' start='4.71238898' end='1.57079633' colour='black'/>"
      "<point id='1' x='3' y='0' colour='NULL'/><point id='2' x='3' y='-1' colour='NULL'/>"
      "<point id='3' x='3' y='1' colour='NULL'/>"
      "<angle constraint='3pts'><parent ref='2'/><parent ref='1'/><parent ref='3'/></angle></geomfigure>");
  // The right half of the circle about (200, 250), 100 pixels round.
  EXPECT_TRUE(isMarkedNear(image, {300, 250}));
  EXPECT_FALSE(isMarkedNear(image, {100, 250}));
  // The angle from straight down anticlockwise to straight up: its right half.
  EXPECT_TRUE(isColour(image, {510, 250}, wxColour(0, 255, 0)));
  EXPECT_TRUE(isColour(image, {490, 250}, *wxWHITE));
}

const char* everyKind = R"xml(<geomfigure title="Every kind of object">
<point id="1" x="-6" y="-3.5" label="A"/>
<point id="2" x="-1" y="-3.5" label="B"/>
<point id="3" x="-4.5" y="0.5" label="C (%.1f, %.1f)" labeldata="xy"/>
<line id="4" x1="-6" y1="-3.5" x2="-1" y2="-3.5" decoration="tick" tickcount="2" label="c = %.2f" labeldata="length"/>
<line id="5" x1="-1" y1="-3.5" x2="-4.5" y2="0.5" decoration="parallel"/>
<line id="6" x1="-4.5" y1="0.5" x2="-6" y2="-3.5" decoration="paralleltick" parallelcount="2"/>
<angle id="7" label="%.0f°"><parent ref="2"/><parent ref="1"/><parent ref="3"/></angle>
<angle id="8" colour="#ffa0a0" decoration="eqangle" eqanglemarker="diamond"><parent ref="3"/><parent ref="2"/><parent ref="1"/></angle>
<angle id="9" colour="#a0a0ff" decoration="eqangle"><parent ref="1"/><parent ref="3"/><parent ref="2"/></angle>
<text id="10" type="anglesum" x="-6.8" y="4.6" label="sum of the angles\t%.1f°\nplain text\tin columns"><parent ref="7"/><parent ref="8"/><parent ref="9"/></text>
<point id="11" x="1" y="-3.5" label="D" colour="NULL"/>
<point id="12" x="4.5" y="-3.5" label="E"/>
<point id="13" x="1" y="0" label="F"/>
<line id="14" x1="1" y1="-3.5" x2="4.5" y2="-3.5" type="line" linestyle="dotted" colour="steel blue" label="a line"/>
<line id="15" x1="1" y1="-3.5" x2="1" y2="0" type="ray" linestyle="dashed" colour="purple" label="a ray" labeloffx="6" labeloffy="-40"/>
<angle id="16" label="%.0f°" labeloffx="10" labeloffy="-20"><parent ref="12"/><parent ref="11"/><parent ref="13"/></angle>
<arc id="17" x="4" y="2" r="1.5" colour="blue" linestyle="dashed"/>
<arc id="18" x="4" y="2" r="2.2" start="0.3" end="2.4" colour="dark green"/>
<point id="20" x="5.4" y="-1.6"/><point id="21" x="6" y="-1.2" label="reflex"/><point id="22" x="6.4" y="-0.4"/>
<angle id="19" type="reflex" colour="#d0d060"><parent ref="20"/><parent ref="21"/><parent ref="22"/></angle>
<point id="23" x="-1" y="3" trace="true" colour="#c000c0" label="traced"/>
<text id="24" x="1.5" y="4.6" label="labelled by hand\nright-aligned" labelalignment="right" colour="dark slate grey"/>
</geomfigure>)xml";

// A picture of every kind of object on the grid and axes of a coordSys, as
// the program shows a figure, for a person to look at.
TEST(FigurePicture, EveryKindOfObject) {
  frameWithView f;
  f.window->setXRange(-7, 7);
  f.window->setYRange(-5, 5);
  f.window->setDrawSize(700, 500);
  f.window->updateView();
  geom_figure figure(f.window);
  ASSERT_TRUE(figure.parse(everyKind));

  wxBitmap bitmap(700, 500, 24);
  wxMemoryDC dc(bitmap);
  // The traced point is dragged along a short path first.
  auto& traced = *static_cast<geom_point*>(figure.findObject(23));
  for (int i = 0; i <= 20; ++i) {
    traced.setPosition(-1 + 0.1 * i, 3 - 0.02 * i * i / 4);
    figure.draw(dc, 0, 0);
  }
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  f.window->drawAll(dc);
  figure.draw(dc, 0, 0);
  dc.SelectObject(wxNullBitmap);

  const wxImage image = bitmap.ConvertToImage();
  const wxPoint b = f.window->toPixel(-1, -3.5);
  EXPECT_TRUE(isColour(image, b, *wxRED)) << "point B";
  const wxString path = wxFileName(CURVIX_PICTURE_DIR, "figure-objects.png").GetFullPath();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path.utf8_string();
}

}  // namespace
