// UTF-8 text as the drive services read it from commands and the kernel: bytes decoded with every
// invalid sequence replaced by U+FFFD, and the two kinds of trimming their callers rely on.
#pragma once

#include <string>
#include <string_view>

namespace Tarsel {

// Valid UTF-8 passes through unchanged; each maximal invalid subsequence becomes one U+FFFD.
std::string decodeUTF8Lossy(std::string_view bytes);

// True when `text` (valid UTF-8) holds nothing but blanks: tabs and Unicode space separators
// (U+0020, U+00A0, U+1680, U+2000 to U+200A, U+202F, U+205F, U+3000). Line breaks are not blanks.
bool isBlank(std::string_view text);

// `text` (valid UTF-8) without blanks and line breaks (U+000A to U+000D, U+0085, U+2028, U+2029) at
// either end.
std::string trimmingWhitespaceAndNewlines(std::string_view text);

} // namespace Tarsel
