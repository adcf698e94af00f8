#include "curvix/graphCoordSys.h"

#include "curvix/graphFrame.h"

namespace {

// A canvas drawn on before the first size event must have a bitmap already.
std::unique_ptr<wxMemoryDC> canvas(int width, int height) {
  wxBitmap bitmap(width, height);
  return std::make_unique<wxMemoryDC>(bitmap);
}

}  // namespace

GraphCoordSys::GraphCoordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long)
    : coordSys(parent, id, pos, size, wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "panel"),
      slideTimer(this, slideTimerId),
      frame(dynamic_cast<GraphFrame*>(parent->GetParent())) {
  curveDC = canvas(bufferWidth, bufferHeight);
  backgroundDC = canvas(bufferWidth, bufferHeight);
  compositeDC = canvas(bufferWidth, bufferHeight);
}

GraphCoordSys::~GraphCoordSys() = default;
