#pragma once

// The Greek small letter pi, written in trig-scaled axis labels. Unicode text
// needs no Greek code-page font to show it.

namespace platform {

inline constexpr char32_t piSign = U'\u03C0';

}  // namespace platform
