#pragma once

// While alive, the process runs under a locale that writes 1.5 as "1,5", as
// the toolkit can set from the environment; the locale before is restored.

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

namespace wxtest {

class commaDecimalLocale {
 public:
  commaDecimalLocale() : previous(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
      if ((active = std::setlocale(LC_ALL, name))) break;
  }
  ~commaDecimalLocale() { std::setlocale(LC_ALL, previous.c_str()); }
  commaDecimalLocale(const commaDecimalLocale&) = delete;
  commaDecimalLocale& operator=(const commaDecimalLocale&) = delete;

  // False when no such locale is installed (scripts/install-deps.sh makes
  // one), or when it does not write a decimal comma after all: a test under
  // it would prove nothing.
  bool installed() const {
    char printed[16];
    std::snprintf(printed, sizeof printed, "%g", 1.5);
    return active != nullptr && std::strcmp(printed, "1,5") == 0;
  }

 private:
  std::string previous;
  const char* active = nullptr;
};

}  // namespace wxtest
