// A picture of a top-level window drawn offscreen: the window's own widget
// tree, menus and tool bar included, is painted into an image in memory. The
// screen is never read, so windows of other programs on the same display
// cannot show in it, and the window paints normally afterwards.
//
// The drawing functions are looked up in the toolkit libraries that wx has
// already loaded, so the build needs no development files of GTK or cairo.

#include <algorithm>
#include <cstdint>
#include <memory>

#include <wx/defs.h>
#include <wx/toplevel.h>

#include "testing/toolkitFunction.h"
#include "testing/wxTestSupport.h"

namespace wxtest {
namespace {

struct CairoSurface;
struct CairoContext;
struct GtkContainerHandle;

// Format 1 is 24-bit RGB: the window is opaque, the picture needs no alpha.
constexpr int rgb24Format = 1;
constexpr int cairoSuccess = 0;

struct Toolkit {
  void (*checkResize)(GtkContainerHandle*) = toolkitFunction<void(GtkContainerHandle*)>("gtk_container_check_resize");
  int (*allocatedWidth)(GtkWidget*) = toolkitFunction<int(GtkWidget*)>("gtk_widget_get_allocated_width");
  int (*allocatedHeight)(GtkWidget*) = toolkitFunction<int(GtkWidget*)>("gtk_widget_get_allocated_height");
  void (*draw)(GtkWidget*, CairoContext*) = toolkitFunction<void(GtkWidget*, CairoContext*)>("gtk_widget_draw");
  CairoSurface* (*createSurface)(int, int, int) =
      toolkitFunction<CairoSurface*(int, int, int)>("cairo_image_surface_create");
  int (*surfaceStatus)(CairoSurface*) = toolkitFunction<int(CairoSurface*)>("cairo_surface_status");
  void (*destroySurface)(CairoSurface*) = toolkitFunction<void(CairoSurface*)>("cairo_surface_destroy");
  CairoContext* (*createContext)(CairoSurface*) = toolkitFunction<CairoContext*(CairoSurface*)>("cairo_create");
  void (*destroyContext)(CairoContext*) = toolkitFunction<void(CairoContext*)>("cairo_destroy");
  int (*writePng)(CairoSurface*, const char*) =
      toolkitFunction<int(CairoSurface*, const char*)>("cairo_surface_write_to_png");
  void (*flush)(CairoSurface*) = toolkitFunction<void(CairoSurface*)>("cairo_surface_flush");
  unsigned char* (*data)(CairoSurface*) = toolkitFunction<unsigned char*(CairoSurface*)>("cairo_image_surface_get_data");
  int (*stride)(CairoSurface*) = toolkitFunction<int(CairoSurface*)>("cairo_image_surface_get_stride");

  bool complete() const {
    return checkResize && allocatedWidth && allocatedHeight && draw && createSurface && surfaceStatus &&
           destroySurface && createContext && destroyContext && writePng && flush && data && stride;
  }
};

using SurfaceHolder = std::unique_ptr<CairoSurface, void (*)(CairoSurface*)>;

// The window's widget drawn through its draw signal, wx paint handlers
// included, after the layout of its top-level window is done; null when it
// could not be drawn.
SurfaceHolder drawnSurface(const Toolkit& gtk, wxWindow& window) {
  SurfaceHolder none(nullptr, gtk.destroySurface);
  flushEvents();
  GtkWidget* widget = window.GetHandle();
  wxWindow* top = wxGetTopLevelParent(&window);
  if (!widget || !top || !top->GetHandle()) return none;
  // Drawing needs the layout done; a resize still queued is carried out now.
  gtk.checkResize(reinterpret_cast<GtkContainerHandle*>(top->GetHandle()));
  const int width = gtk.allocatedWidth(widget);
  const int height = gtk.allocatedHeight(widget);
  if (width <= 0 || height <= 0) return none;
  SurfaceHolder surface(gtk.createSurface(rgb24Format, width, height), gtk.destroySurface);
  if (gtk.surfaceStatus(surface.get()) != cairoSuccess) return none;
  {
    const std::unique_ptr<CairoContext, void (*)(CairoContext*)> context(gtk.createContext(surface.get()),
                                                                        gtk.destroyContext);
    gtk.draw(widget, context.get());
  }
  gtk.flush(surface.get());
  return surface;
}

}  // namespace

wxImage drawnClientImage(wxWindow& window) {
  const Toolkit gtk;
  if (!gtk.complete()) return {};
  const SurfaceHolder surface = drawnSurface(gtk, window);
  if (!surface) return {};
  const unsigned char* pixels = gtk.data(surface.get());
  const int stride = gtk.stride(surface.get());
  const int width = gtk.allocatedWidth(window.GetHandle());
  const int height = gtk.allocatedHeight(window.GetHandle());
  // The client area sits inside the window's border.
  const wxPoint origin = window.ClientToScreen(wxPoint(0, 0)) - window.GetScreenPosition();
  const wxSize size = window.GetClientSize();
  if (origin.x < 0 || origin.y < 0 || origin.x + size.x > width || origin.y + size.y > height) return {};
  wxImage image(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Cairo's 24-bit RGB keeps each pixel in a native 32-bit word, 0xXXRRGGBB.
      std::uint32_t word = 0;
      std::copy_n(pixels + (origin.y + y) * stride + (origin.x + x) * 4, 4, reinterpret_cast<unsigned char*>(&word));
      image.SetRGB(x, y, (word >> 16) & 0xff, (word >> 8) & 0xff, word & 0xff);
    }
  }
  return image;
}

bool saveWindowPicture(wxTopLevelWindow& window, const wxString& path) {
  const Toolkit gtk;
  if (!gtk.complete()) return false;
  const SurfaceHolder surface = drawnSurface(gtk, window);
  return surface && gtk.writePng(surface.get(), path.utf8_str()) == cairoSuccess;
}

}  // namespace wxtest
