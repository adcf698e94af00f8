/*
 * Asks GTK directly how wx's windows were laid out and focused, and captures GLib's warnings. Each
 * toolkit function is looked up by name in the running process, and a missing one throws
 * std::runtime_error. Creating a WarningRecorder installs the recording log writer once for the
 * whole process and makes that recorder the target. The writer copies warning and critical
 * messages into it and then always passes every message on to GLib's default writer. Destroying
 * any recorder clears the target, after which messages are only printed.
 */
#include "curvix/tests/gtkProbe.h"

#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <wx/toplevel.h>

#include "testing/toolkitFunction.h"

namespace gtkprobe {

namespace {

// The layouts and values of GLib's and GDK's public types that are used here.
struct GdkRectangle {
  int x;
  int y;
  int width;
  int height;
};
struct GLogField {
  const char* key;
  const void* value;
  std::ptrdiff_t length;
};
constexpr int logLevelCritical = 1 << 3;
constexpr int logLevelWarning = 1 << 4;
using LogWriter = int (*)(int level, const GLogField* fields, std::size_t count, void* data);

template <typename Function>
Function lookUp(const char* name) {
  const Function function = wxtest::toolkitFunction<std::remove_pointer_t<Function>>(name);
  if (function == nullptr) throw std::runtime_error(std::string("not in the process: ") + name);
  return function;
}

// The toolkit handle wx keeps for the window, passed as the widget pointer to every looked-up
// function.
void* widgetOf(wxWindow& window) { return window.GetHandle(); }

WarningRecorder* activeRecorder = nullptr;

// Takes the first field whose key matches. A negative length means the value ends at its NUL,
// otherwise exactly that many bytes are copied. With no matching field the result is an empty
// string.
std::string fieldText(const GLogField* fields, std::size_t count, std::string_view key) {
  for (std::size_t i = 0; i < count; ++i) {
    if (key != fields[i].key) continue;
    const auto* text = static_cast<const char*>(fields[i].value);
    return fields[i].length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(fields[i].length));
  }
  return {};
}

// The level is a bit set, so a message counts if either the critical or the warning bit is set.
// The default writer is looked up on the first call only, and every message reaches it, recorded
// or not.
int recordingWriter(int level, const GLogField* fields, std::size_t count, void* data) {
  if (activeRecorder != nullptr && (level & (logLevelCritical | logLevelWarning)) != 0) {
    activeRecorder->add(fieldText(fields, count, "GLIB_DOMAIN") + ": " + fieldText(fields, count, "MESSAGE"));
  }
  static const auto defaultWriter = lookUp<LogWriter>("g_log_writer_default");
  return defaultWriter(level, fields, count, data);
}

// A process may set its log writer once only.
void installWriterOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    using SetWriter = void (*)(LogWriter, void*, void (*)(void*));
    lookUp<SetWriter>("g_log_set_writer_func")(recordingWriter, nullptr, nullptr);
  });
}

}  // namespace

wxRect allocation(wxWindow& window) {
  GdkRectangle a{};
  lookUp<void (*)(void*, GdkRectangle*)>("gtk_widget_get_allocation")(widgetOf(window), &a);
  return {a.x, a.y, a.width, a.height};
}

wxRect textArea(wxTextCtrl& field) {
  GdkRectangle a{};
  lookUp<void (*)(void*, GdkRectangle*)>("gtk_entry_get_text_area")(widgetOf(field), &a);
  return {a.x, a.y, a.width, a.height};
}

const void* focusWidget(wxWindow& window) {
  wxWindow* top = wxGetTopLevelParent(&window);
  if (top == nullptr) return nullptr;
  return lookUp<void* (*)(void*)>("gtk_window_get_focus")(widgetOf(*top));
}

// The focus counts when the focused widget is the window's own widget or any widget nested inside
// it, as with a choice whose focus sits in its inner button.
bool holdsFocus(wxWindow& window) {
  void* focused = const_cast<void*>(focusWidget(window));
  if (focused == nullptr) return false;
  return focused == widgetOf(window) ||
         lookUp<int (*)(void*, void*)>("gtk_widget_is_ancestor")(focused, widgetOf(window)) != 0;
}

WarningRecorder::WarningRecorder() {
  installWriterOnce();
  // Only one recorder is the target at a time, so a newer recorder takes over from an older one.
  activeRecorder = this;
}

WarningRecorder::~WarningRecorder() { activeRecorder = nullptr; }

}  // namespace gtkprobe
