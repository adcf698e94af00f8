// Reading figure files: the file (regular files within the size limit only),
// expat's events turned into the figure's element handlers, and the limits
// that keep a hostile file from taking the program's memory or time.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <optional>
#include <type_traits>

#define XML_DTD 1  // declares the entity amplification limits of the library
#include <expat.h>

#include <wx/log.h>

#include "figure/geom_figure.h"
#include "platform/asciiText.h"
#include "platform/expatParser.h"

namespace {

// Internal entities may expand to at most twice the text read, once past
// 1 MiB of output: a figure needs none, and a file of nested or repeated
// references is refused before it fills the memory.
constexpr unsigned long long entityOutputAllowance = 1 << 20;
constexpr float entityAmplificationLimit = 2.0f;

struct textPosition {
  unsigned long long line;
  unsigned long long column;
};

struct parseContext {
  parseContext(geom_figure& figure_, XML_Parser parser_) : figure(figure_), parser(parser_) {}
  geom_figure& figure;
  XML_Parser parser;
  int depth = 0;
  // Set when a limit stopped the parser.
  std::optional<wxString> refusal;
  textPosition refusedAt{0, 0};
};

wxString errorAt(textPosition where, const wxString& what) {
  return wxString::Format("Parse error at line %llu, column %llu:\n%s", where.line, where.column, what);
}

textPosition parserPosition(XML_Parser parser) {
  return {static_cast<unsigned long long>(XML_GetCurrentLineNumber(parser)),
          static_cast<unsigned long long>(XML_GetCurrentColumnNumber(parser))};
}

void refuse(parseContext& context, const wxString& what) {
  context.refusal = what;
  context.refusedAt = parserPosition(context.parser);
  XML_StopParser(context.parser, XML_FALSE);
}

// Names are matched without regard to case; only ASCII letters change, so a
// byte of a longer UTF-8 character is never touched.
std::string lowerName(const XML_Char* name) {
  std::string lower(name);
  platform::toAsciiLower(lower);
  return lower;
}

void XMLCALL figureStartElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
  auto& context = *static_cast<parseContext*>(userData);
  if (++context.depth > figureNestingLimit) {
    refuse(context, wxString::Format("elements nested deeper than %d levels", figureNestingLimit));
    return;
  }
  const std::string element = lowerName(name);
  if (geom::figureElementReader::readsObject(element) && context.figure.getObjects().size() >= figureObjectLimit) {
    refuse(context, wxString::Format("more than %zu objects", figureObjectLimit));
    return;
  }
  std::vector<xmlAttribute> list;
  std::size_t count = 0;
  while (attributes[2 * count]) ++count;
  list.reserve(count);
  for (const XML_Char** a = attributes; *a; a += 2) list.push_back({lowerName(a[0]), a[1]});
  context.figure.startElement(element, list);
}

void XMLCALL figureEndElement(void* userData, const XML_Char* name) {
  auto& context = *static_cast<parseContext*>(userData);
  --context.depth;
  context.figure.endElement(lowerName(name));
}

// Expat reports each line break and each reference as a piece of its own.
// Blanks at the end of a piece go; blanks at its start become one space.
void XMLCALL figureCharacterData(void* userData, const XML_Char* text, int length) {
  auto& context = *static_cast<parseContext*>(userData);
  std::string_view piece(text, static_cast<std::size_t>(length));
  while (!piece.empty() && platform::isBlank(piece.back())) piece.remove_suffix(1);
  bool indented = false;
  while (!piece.empty() && platform::isBlank(piece.front())) {
    piece.remove_prefix(1);
    indented = true;
  }
  if (piece.empty()) return;
  wxString kept = wxString::FromUTF8(piece.data(), piece.size());
  if (indented) kept.Prepend(' ');
  context.figure.characterData(kept);
}

// Closes a file descriptor when it goes.
struct fileDescriptor {
  explicit fileDescriptor(int fd_) : fd(fd_) {}
  ~fileDescriptor() {
    if (fd >= 0) close(fd);
  }
  fileDescriptor(const fileDescriptor&) = delete;
  fileDescriptor& operator=(const fileDescriptor&) = delete;
  int fd;
};

wxString sizeRefusal() {
  return wxString::Format("Parse error:\nthe figure is larger than the limit of %zu MiB", figureTextLimit >> 20);
}

}  // namespace

void geom_figure::setErrorReporter(figureErrorReporter reporter_) { reporter = std::move(reporter_); }

void geom_figure::reportError(const wxString& message) const {
  if (reporter) reporter(message);
}

bool geom_figure::loadFile(const wxString& path) {
  // Without blocking: a FIFO or device named like a figure is no figure.
  const fileDescriptor file(open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.fd < 0) {
    wxLogSysError("can't open file '%s'", path);
    return false;
  }
  struct stat status {};
  if (fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (static_cast<unsigned long long>(status.st_size) > figureTextLimit) {
    reportError(sizeRefusal());
    return false;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    // A file that grows while it is read is held to the limit all the same.
    if (text.size() > figureTextLimit) {
      reportError(sizeRefusal());
      return false;
    }
  }
  if (view) {
    view->readGridProperties(text);
    view->updateView();
  }
  return parse(text);
}

bool geom_figure::parse(std::string_view text) {
  reset(false);
  if (text.size() > figureTextLimit) {
    reportError(sizeRefusal());
    return false;
  }
  platform::expatParser parser;
  if (!parser.isValid()) return false;
  parseContext context(*this, parser.get());
  XML_SetUserData(parser.get(), &context);
  XML_SetElementHandler(parser.get(), figureStartElement, figureEndElement);
  XML_SetCharacterDataHandler(parser.get(), figureCharacterData);
  XML_SetBillionLaughsAttackProtectionActivationThreshold(parser.get(), entityOutputAllowance);
  XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser.get(), entityAmplificationLimit);

  // A NUL byte ends no figure: the text before it is read and the file is
  // malformed there. UTF-16 brings NUL bytes with its first character.
  const std::size_t nul = text.find('\0');
  const std::string_view readable = text.substr(0, nul);
  const bool whole = nul == std::string_view::npos;
  const XML_Status status = XML_Parse(parser.get(), readable.data(), static_cast<int>(readable.size()), whole);
  if (status != XML_STATUS_OK) {
    if (context.refusal) {
      reportError(errorAt(context.refusedAt, *context.refusal));
    } else {
      reportError(errorAt(parserPosition(parser.get()), XML_ErrorString(XML_GetErrorCode(parser.get()))));
    }
    return false;
  }
  if (!whole) {
    const std::size_t lineStart = readable.rfind('\n');
    const auto line = static_cast<unsigned long long>(std::count(readable.begin(), readable.end(), '\n')) + 1;
    const auto column = static_cast<unsigned long long>(lineStart == std::string_view::npos ? nul : nul - lineStart - 1);
    reportError(errorAt({line, column}, "a NUL byte"));
    return false;
  }
  source.assign(text);
  return !objects.empty();
}

void geom_figure::startElement(const std::string& name, const std::vector<xmlAttribute>& attributes) {
  elements.startElement(name, attributes);
}

void geom_figure::endElement(const std::string& name) { elements.endElement(name); }

void geom_figure::characterData(const wxString& text) { elements.characterData(text); }
