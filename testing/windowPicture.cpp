// A picture of a top-level window drawn offscreen: the window's own widget
// tree, menus and tool bar included, is painted into an image in memory. The
// screen is never read, so windows of other programs on the same display
// cannot show in it, and the window paints normally afterwards.
//
// The drawing functions are looked up in the toolkit libraries that wx has
// already loaded, so the build needs no development files of GTK or cairo.

#include <memory>

#include <wx/defs.h>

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

  bool complete() const {
    return checkResize && allocatedWidth && allocatedHeight && draw && createSurface && surfaceStatus &&
           destroySurface && createContext && destroyContext && writePng;
  }
};

}  // namespace

bool saveWindowPicture(wxTopLevelWindow& window, const wxString& path) {
  const Toolkit gtk;
  if (!gtk.complete()) return false;
  flushEvents();
  GtkWidget* widget = window.GetHandle();
  if (!widget) return false;
  // Drawing needs the layout done; a resize still queued is carried out now.
  gtk.checkResize(reinterpret_cast<GtkContainerHandle*>(widget));
  const int width = gtk.allocatedWidth(widget);
  const int height = gtk.allocatedHeight(widget);
  if (width <= 0 || height <= 0) return false;

  const std::unique_ptr<CairoSurface, void (*)(CairoSurface*)> surface(
      gtk.createSurface(rgb24Format, width, height), gtk.destroySurface);
  if (gtk.surfaceStatus(surface.get()) != cairoSuccess) return false;
  {
    const std::unique_ptr<CairoContext, void (*)(CairoContext*)> context(gtk.createContext(surface.get()),
                                                                        gtk.destroyContext);
    // Every widget draws through its draw signal, wx paint handlers included.
    gtk.draw(widget, context.get());
  }
  return gtk.writePng(surface.get(), path.utf8_str()) == cairoSuccess;
}

}  // namespace wxtest
