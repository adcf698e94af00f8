#include "curvix/graphCoordSys.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "curvix/andComposition.h"
#include "platform/gui/rasterMode.h"

wxBEGIN_EVENT_TABLE(GraphCoordSys, coordSys)
  EVT_SIZE(GraphCoordSys::onSize)
  EVT_PAINT(GraphCoordSys::onPaint)
  EVT_TIMER(GraphCoordSys::slideTimerId, GraphCoordSys::onTimer)
  EVT_MOTION(GraphCoordSys::onMotion)
  EVT_LEFT_UP(GraphCoordSys::onLeftUp)
  EVT_COMMAND(wxID_ANY, coordSysTraceDoneEvent, GraphCoordSys::onTraceDone)
wxEND_EVENT_TABLE()

namespace {

// A bitmap needs at least one pixel; a hidden or collapsed view has none.
wxBitmap canvasBitmap(int width, int height) {
  return wxBitmap(std::max(width, 1), std::max(height, 1), wxBITMAP_SCREEN_DEPTH);
}

std::unique_ptr<wxMemoryDC> canvas(int width, int height) {
  wxBitmap bitmap = canvasBitmap(width, height);
  return std::make_unique<wxMemoryDC>(bitmap);
}

void giveNewBitmap(wxMemoryDC& dc, int width, int height) {
  dc.SelectObject(wxNullBitmap);
  wxBitmap bitmap = canvasBitmap(width, height);
  dc.SelectObject(bitmap);
}

void clearWhite(wxMemoryDC& dc) {
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
}

// What a canvas holds, as an image; the bitmap is taken out of the canvas
// while it is read, so that everything drawn has reached it.
wxImage imageOf(wxMemoryDC& dc) {
  wxBitmap bitmap = dc.GetSelectedBitmap();
  dc.SelectObject(wxNullBitmap);
  wxImage image = bitmap.ConvertToImage();
  dc.SelectObject(bitmap);
  return image;
}

}  // namespace

GraphCoordSys::GraphCoordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long,
                             curvix::GraphViewListener* viewListener)
    : coordSys(parent, id, pos, size, wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "panel"),
      slideTimer(this, slideTimerId),
      listener(viewListener) {
  curveDC = canvas(bufferWidth, bufferHeight);
  backgroundDC = canvas(bufferWidth, bufferHeight);
  compositeDC = canvas(bufferWidth, bufferHeight);
}

GraphCoordSys::~GraphCoordSys() { slideTimer.Stop(); }

void GraphCoordSys::animateCurve(int dataSetId, const wxColour& colour, double x, double y, bool moveBase) {
  dataSet* set = getDataSet(dataSetId);
  // The vector in pixels at the current scale, before it is rounded and held
  // to the view's pixel range: a vector of a file can be anything.
  const double worldPerPixelX = toWorldLengthX(1);
  const double worldPerPixelY = toWorldLengthY(1);
  if (!set || !curvix::slideOffsetDrawable(x / worldPerPixelX, y / worldPerPixelY)) {
    stopAnimation();
    return;
  }
  animating = true;
  slide.start(toPixelX(x) - toPixelX(0), toPixelY(y) - toPixelY(0), moveBase);

  clearWhite(*curveDC);
  const wxColour own = set->penColour;
  set->penColour = colour;
  drawDataSetById(*curveDC, dataSetId);
  set->penColour = own;

  clearWhite(*backgroundDC);
  backgroundDC->SetLogicalFunction(platform::drawableRasterMode(wxAND));
  drawGrid(*backgroundDC);
  drawAxes(*backgroundDC);
  drawDataSets(*backgroundDC);
  drawMarkedPoints(*backgroundDC);

  curveImage = imageOf(*curveDC);
  backgroundImage = imageOf(*backgroundDC);
  composeFrame();
  Refresh(false);
  slideTimer.Start(slideInterval);
}

void GraphCoordSys::stopAnimation() {
  if (!animating) return;
  animating = false;
  slideTimer.Stop();
  redraw();
}

void GraphCoordSys::composeFrame() {
  curvix::composeAnd(backgroundImage, curveImage, slide.copyX(), slide.copyY(), compositeImage);
  compositeDC->DrawBitmap(wxBitmap(compositeImage), 0, 0);
}

void GraphCoordSys::showBackgroundOnly() {
  compositeDC->Blit(0, 0, bufferWidth, bufferHeight, backgroundDC.get(), 0, 0, wxCOPY);
}

void GraphCoordSys::onTimer(wxTimerEvent&) {
  switch (slide.tick()) {
    case curvix::SlideState::Tick::finished:
      animating = false;
      slideTimer.Stop();
      return;
    case curvix::SlideState::Tick::copyRemoved:
      showBackgroundOnly();
      break;
    case curvix::SlideState::Tick::copyMoved:
      composeFrame();
      break;
  }
  Refresh(false);
}

void GraphCoordSys::onPaint(wxPaintEvent& event) {
  if (!animating) {
    event.Skip();
    return;
  }
  wxPaintDC dc(this);
  dc.Blit(0, 0, bufferWidth, bufferHeight, compositeDC.get(), 0, 0, wxCOPY);
}

void GraphCoordSys::onSize(wxSizeEvent& event) {
  animating = false;
  slideTimer.Stop();
  const wxSize size = event.GetSize();
  bufferWidth = std::max(size.x, 1);
  bufferHeight = std::max(size.y, 1);
  for (wxMemoryDC* dc : {backgroundDC.get(), curveDC.get(), compositeDC.get()}) {
    giveNewBitmap(*dc, bufferWidth, bufferHeight);
  }
  Refresh(true);
  if (!resizePending) {
    resizePending = true;
    CallAfter(&GraphCoordSys::finishResize);
  }
  event.Skip();
}

void GraphCoordSys::finishResize() {
  resizePending = false;
  stopTrace();
}

// While a resize is under way, the end of a trace (the base window ends one
// when the resize changes the view) is held back: finishResize reports it
// once the view fits the new size.
void GraphCoordSys::onTraceDone(wxCommandEvent&) {
  if (!resizePending && listener) listener->traceEnded();
}

void GraphCoordSys::onMotion(wxMouseEvent& event) {
  if (listener) listener->cursorMoved(toWorldX(event.GetX()), toWorldY(event.GetY()));
  event.Skip();
}

// The base window ends the rectangle zoom after this handler, so the release
// that finishes a zoom never reaches the tools.
void GraphCoordSys::onLeftUp(wxMouseEvent& event) {
  if (listener && !isZoomBoxMode()) listener->graphClicked(toWorldX(event.GetX()), toWorldY(event.GetY()));
  event.Skip();
}

