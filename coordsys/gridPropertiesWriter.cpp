/*
 * Turns a gridSettings record into the gridProperties XML text that the reader parses back.
 * writeGridText walks the key table and, for each value kind, writes through documentWriter, which
 * appends indented lines to one string. Texts first go through documentText, which converts them
 * to UTF-8 and trims them to the reader's length limit. They then go through escapeGridText, which
 * drops what XML cannot hold and turns markup, control characters and edge blanks into references,
 * so the reader's stripping gives back the same bytes.
 */
#include "coordsys/gridPropertiesWriter.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "coordsys/gridPropertiesReader.h"
#include "coordsys/gridPropertyTable.h"
#include "platform/asciiText.h"
#include "platform/numberText.h"

namespace coordsys {

namespace {

// Length of the UTF-8 sequence at `i` of a character XML can hold, or 0:
// malformed sequences, surrogates and the two non-characters U+FFFE and
// U+FFFF would make the whole document unreadable.
std::size_t xmlCharacterLength(std::string_view text, std::size_t i) {
  // at returns 0 past the end, which is no continuation byte, so a sequence cut short by the end
  // of the text gets length 0.
  const auto at = [&text](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  const unsigned b0 = at(i);
  const auto continuation = [&at](std::size_t k) { return (at(k) & 0xC0u) == 0x80u; };
  // Lead bytes C0 and C1 could only start overlong forms, so two-byte sequences start at C2.
  if (b0 >= 0xC2 && b0 <= 0xDF) return continuation(i + 1) ? 2 : 0;
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    const unsigned b1 = at(i + 1);
    if (!continuation(i + 1) || !continuation(i + 2)) return 0;
    // E0 with a second byte below A0 is overlong; ED with a second byte of A0 or above encodes a
    // surrogate, U+D800 to U+DFFF.
    if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 >= 0xA0)) return 0;
    if (b0 == 0xEF && b1 == 0xBF && (at(i + 2) == 0xBE || at(i + 2) == 0xBF)) return 0;
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    const unsigned b1 = at(i + 1);
    if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) return 0;
    // F0 with a second byte below 90 is overlong, and F4 with 90 or above lies beyond U+10FFFF.
    if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 >= 0x90)) return 0;
    return 4;
  }
  return 0;
}

// The bytes of `text` that an XML document can hold.
std::string xmlHoldable(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Tab, line feed, carriage return and ASCII from 0x20 up pass one byte at a time; every other
    // byte below 0x20 is dropped.
    if (byte == '\t' || byte == '\n' || byte == '\r' || (byte >= 0x20 && byte < 0x80)) {
      kept += text[i];
    } else if (const std::size_t length = xmlCharacterLength(text, i); length > 0) {
      kept.append(text, i, length);
      // Skips the rest of the sequence just copied.
      i += length - 1;
    }
  }
  return kept;
}

// The characters of `text` as UTF-8, leaving out values that are no
// character at all (surrogates, beyond U+10FFFF), which no encoding holds.
std::string utf8Of(const wxString& text) {
  std::string out;
  // Reserves one byte per character, enough for pure ASCII; longer sequences grow the string.
  out.reserve(text.length());
  for (const wxUniChar c : text) {
    const auto v = static_cast<std::uint32_t>(c.GetValue());
    if (v < 0x80) {
      out += static_cast<char>(v);
    } else if (v < 0x800) {
      out += static_cast<char>(0xC0 | (v >> 6));
      out += static_cast<char>(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
      if (v >= 0xD800 && v <= 0xDFFF) continue;
      out += static_cast<char>(0xE0 | (v >> 12));
      out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (v & 0x3F));
    } else if (v <= 0x10FFFF) {
      out += static_cast<char>(0xF0 | (v >> 18));
      out += static_cast<char>(0x80 | ((v >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (v & 0x3F));
    }
  }
  return out;
}

// At most the reader's limit, without cutting a UTF-8 sequence in two.
std::string_view withinTextLimit(std::string_view text) {
  if (text.size() <= gridTextLengthLimit) return text;
  std::size_t end = gridTextLengthLimit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
  return text.substr(0, end);
}

// A caption or label as the document holds it: at most the reader's limit.
std::string documentText(const wxString& text) { return std::string(withinTextLimit(utf8Of(text))); }

class documentWriter {
 public:
  void element(std::string_view key, std::string_view value) {
    out += "    <";
    out += key;
    out += '>';
    out += value;
    out += "</";
    out += key;
    out += ">\n";
  }

  void labels(std::string_view key, bool on, const std::vector<wxString>& entries) {
    line(4, "<", key, ">");
    if (on) {
      // An on list with no entries still writes one label, which label turns into the literal
      // nbsp, so the reader sees hasLabels with one empty entry. An off list writes no label
      // children, whatever entries it holds.
      if (entries.empty()) label("");
      // Capped at the reader's count limit, since the reader refuses a list of gridLabelCountLimit
      // + 1 entries.
      const std::size_t count = std::min(entries.size(), gridLabelCountLimit);
      for (std::size_t i = 0; i < count; ++i) label(entries[i]);
    }
    line(4, "</", key, ">");
  }

  void intersection(std::string_view key, double x, double y) {
    line(4, "<", key, ">");
    line(6, "<x>", platform::formatShortest(x), "</x>");
    line(6, "<y>", platform::formatShortest(y), "</y>");
    line(4, "</", key, ">");
  }

  std::string out;

 private:
  void line(int indent, std::string_view open, std::string_view middle, std::string_view close) {
    out.append(static_cast<std::size_t>(indent), ' ');
    out += open;
    out += middle;
    out += close;
    out += '\n';
  }
  // A literal "nbsp" stands for the empty entry; an entry that is that word
  // is written with a reference.
  void label(const wxString& entry) {
    // Compared after UTF-8 conversion and trimming, which is the same text the reader will
    // compare.
    const std::string held = documentText(entry);
    std::string text = "nbsp";
    if (held == "nbsp") {
      // The character reference makes the reader's hasReferences true, so the reader keeps the
      // word instead of emptying it.
      text = "&#110;bsp";
    } else if (!held.empty()) {
      text = escapeGridText(held);
    }
    line(6, "<label>", text, "</label>");
  }
};

}  // namespace

std::string escapeGridText(std::string_view text) {
  // Filtered first, so the edge positions found below refer to the bytes actually written.
  const std::string kept = xmlHoldable(text);
  // The reader strips blanks at either end unless they are references.
  std::size_t begin = 0;
  std::size_t end = kept.size();
  while (begin < end && platform::isBlank(kept[begin])) ++begin;
  while (end > begin && platform::isBlank(kept[end - 1])) --end;
  std::string out;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const char c = kept[i];
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '\r' || c == '\t' || c == '\n' || (c == ' ' && (i < begin || i >= end))) {
      out += "&#";
      out += std::to_string(static_cast<unsigned char>(c));
      out += ';';
    } else {
      out += c;
    }
  }
  return out;
}

std::string writeGridText(const gridSettings& s) {
  using coordsys::fieldOf;
  using coordsys::gridValueKind;
  documentWriter w;
  // Two spaces of indent for the root and four for each property, matching documentWriter.
  w.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n  <gridProperties>\n";
  // Rows are written in table order, which is the order in which reading applies them.
  for (const coordsys::gridKey& key : coordsys::gridPropertyNames) {
    switch (key.kind) {
      case gridValueKind::number:
        w.element(key.name, platform::formatShortest(fieldOf<double>(s, key.field)));
        break;
      case gridValueKind::integer:
      case gridValueKind::flag:
      case gridValueKind::axesStyle:
        w.element(key.name, std::to_string(coordsys::integerSetting(s, key)));
        break;
      case gridValueKind::text:
        // Trimmed to the length limit before escaping, since the reader measures the decoded text,
        // not the references.
        w.element(key.name, escapeGridText(documentText(fieldOf<wxString>(s, key.field))));
        break;
      case gridValueKind::labels:
        w.labels(key.name, fieldOf<bool>(s, key.partner), fieldOf<std::vector<wxString>>(s, key.field));
        break;
      case gridValueKind::intersection:
        w.intersection(key.name, fieldOf<double>(s, key.field), fieldOf<double>(s, key.partner));
        break;
      case gridValueKind::defaultZoom:
        // Writes 0 only when the default view is the standard one.
        w.element(key.name, s.defaultView == coordsys::standardDefaultView ? "0" : "1");
        break;
    }
  }
  w.out += "  </gridProperties>\n";
  return w.out;
}

}  // namespace coordsys
