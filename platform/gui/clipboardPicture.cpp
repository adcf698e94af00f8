#include "platform/gui/clipboardPicture.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "platform/gui/rasterMode.h"

namespace platform {

namespace {

wxSize atLeastOnePixel(wxSize size) { return {std::max(size.x, 1), std::max(size.y, 1)}; }

}  // namespace

wxBitmap renderPictureBitmap(wxSize size, wxRasterOperationMode rasterMode, const PictureDrawer& draw) {
  size = atLeastOnePixel(size);
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetLogicalFunction(drawableRasterMode(rasterMode));
    draw(dc);
  }
  return bitmap;
}

std::string renderPictureSvg(wxSize size, const PictureDrawer& draw) {
  size = atLeastOnePixel(size);
  // The SVG device context writes to a file when it is destroyed.
  const wxString path = wxFileName::CreateTempFileName("picture");
  if (path.empty()) return {};
  {
    // Vector output has only the copy mode, so no raster mode is set.
    wxSVGFileDC dc(path, size.x, size.y);
    draw(dc);
  }
  std::string text;
  wxFFile file(path, "rb");
  if (file.IsOpened()) {
    const wxFileOffset length = file.Length();
    if (length > 0) {
      text.resize(static_cast<std::size_t>(length));
      if (file.Read(text.data(), text.size()) != text.size()) text.clear();
    }
    file.Close();
  }
  wxRemoveFile(path);
  return text;
}

bool putPictureOnClipboard(wxSize size, wxRasterOperationMode rasterMode, const PictureDrawer& draw) {
  // The toolkit's clipboard converts bitmaps through PNG.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);

  auto* picture = new wxDataObjectComposite;
  picture->Add(new wxBitmapDataObject(renderPictureBitmap(size, rasterMode, draw)), true);
  const std::string svg = renderPictureSvg(size, draw);
  if (!svg.empty()) {
    auto* vector = new wxCustomDataObject(wxDataFormat("image/svg+xml"));
    vector->SetData(svg.size(), svg.data());
    picture->Add(vector);
  }

  // Opening a clipboard that is open already would be a toolkit assertion.
  if (wxTheClipboard->IsOpened() || !wxTheClipboard->Open()) {
    delete picture;
    return false;
  }
  const bool taken = wxTheClipboard->SetData(picture);  // takes ownership
  wxTheClipboard->Close();
  if (taken) wxTheClipboard->Flush();
  return taken;
}

}  // namespace platform
