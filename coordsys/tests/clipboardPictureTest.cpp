// The picture on the clipboard, read back; the raster mode and label fonts of
// the platform layer.

#include <string>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "coordsys/tests/coordSysProbe.h"
#include "platform/gui/clipboardPicture.h"
#include "platform/gui/labelFont.h"
#include "platform/gui/rasterMode.h"
#include "testing/wxTestSupport.h"

namespace {

TEST(ClipboardPicture, HoldsABitmapOfTheDrawingSizeAndAnSvg) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  // The clipboard bitmap checked below must have exactly this size.
  view.setDrawSize(320, 240);
  view.updateView();
  int foregroundEvents = 0;
  // Counts the foreground-drawing events the frame receives while the picture is copied.
  f.frame->Bind(coordSysDrawForegroundEvent, [&](platform::DrawCommandEvent&) { ++foregroundEvents; });
  view.copyToClipboard();
  EXPECT_GE(foregroundEvents, 1) << "the owner's drawing is part of the picture";

  // Reading back needs the clipboard open; it is closed again after the svg check.
  ASSERT_TRUE(wxTheClipboard->Open());
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
  wxBitmapDataObject bitmapData;
  ASSERT_TRUE(wxTheClipboard->GetData(bitmapData));
  const wxBitmap bitmap = bitmapData.GetBitmap();
  ASSERT_TRUE(bitmap.IsOk());
  EXPECT_EQ(bitmap.GetWidth(), 320);
  EXPECT_EQ(bitmap.GetHeight(), 240);
  const wxImage image = bitmap.ConvertToImage();
  // A corner pixel away from the axes is white background. The point at (60, 120) lies on the x
  // axis, which must have no red.
  EXPECT_EQ(pixelAt(image, 10, 10), wxColour(255, 255, 255));
  EXPECT_EQ(pixelAt(image, 60, 120).Red(), 0) << "the x axis";

  const wxDataFormat svgFormat("image/svg+xml");
  EXPECT_TRUE(wxTheClipboard->IsSupported(svgFormat));
  wxCustomDataObject svgData(svgFormat);
  ASSERT_TRUE(wxTheClipboard->GetData(svgData));
  // The custom data is raw bytes without a terminator, so the string takes its length from
  // GetSize.
  const std::string svg(static_cast<const char*>(svgData.GetData()), svgData.GetSize());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // Only the start of the width is matched, so a unit or fraction may follow 320.
  EXPECT_NE(svg.find("width=\"320"), std::string::npos);
  wxTheClipboard->Close();
}

TEST(ClipboardPicture, ABusyClipboardIsReported) {
  probeFrame f;
  wxtest::MessageBoxRecorder recorder;
  // Holding the clipboard open here keeps copyToClipboard from opening it. The view must then show
  // exactly one message box captioned Error.
  ASSERT_TRUE(wxTheClipboard->Open());
  f.view->copyToClipboard();
  wxTheClipboard->Close();
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].caption, "Error");
}

TEST(ClipboardPicture, SvgOfAnEmptySizeIsStillADocument) {
  const std::string svg = platform::renderPictureSvg({0, 0}, [](wxDC& dc) { dc.DrawLine(0, 0, 5, 5); });
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // A width of 0 and a height of -3 still give a 1 by 1 bitmap.
  const wxBitmap bitmap = platform::renderPictureBitmap({0, -3}, wxAND, [](wxDC&) {});
  EXPECT_EQ(bitmap.GetWidth(), 1);
  EXPECT_EQ(bitmap.GetHeight(), 1);
}

TEST(PlatformDrawing, AndBecomesADrawingMode) {
  // wxAND is turned into wxCOPY, while wxCOPY and wxXOR pass through unchanged.
  EXPECT_EQ(platform::drawableRasterMode(wxAND), wxCOPY);
  EXPECT_EQ(platform::drawableRasterMode(wxCOPY), wxCOPY);
  EXPECT_EQ(platform::drawableRasterMode(wxXOR), wxXOR);
  // Although wxAND is asked for, the blue line comes out in its own colour on the new bitmap.
  const wxBitmap bitmap = platform::renderPictureBitmap({20, 20}, wxAND, [](wxDC& dc) {
    dc.SetPen(wxPen(*wxBLUE, 3));
    dc.DrawLine(0, 10, 20, 10);
  });
  EXPECT_EQ(pixelAt(bitmap.ConvertToImage(), 10, 10), wxColour(0, 0, 255));
}

TEST(PlatformDrawing, LabelFontsAreRomanInTheAskedSize) {
  // Arguments are face name, point size and whether italic. Size and style are checked for both
  // fonts, weight only for the upright one.
  const wxFont upright = platform::labelFont("Times New Roman", 12, false);
  const wxFont italic = platform::labelFont("Times New Roman", 14, true);
  ASSERT_TRUE(upright.IsOk());
  EXPECT_EQ(upright.GetPointSize(), 12);
  EXPECT_EQ(upright.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_EQ(italic.GetPointSize(), 14);
  EXPECT_EQ(italic.GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_EQ(upright.GetWeight(), wxFONTWEIGHT_NORMAL);
}

}  // namespace
