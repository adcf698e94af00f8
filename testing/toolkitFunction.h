#pragma once

// A function of the toolkit's own libraries (GTK, GDK, GLib, cairo), looked up
// in the running process, where wx has loaded them: tests that ask GTK
// itself need no development files of GTK.

#include <dlfcn.h>

namespace wxtest {

// Null when the process has no such function.
template <typename Function>
Function* toolkitFunction(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace wxtest
