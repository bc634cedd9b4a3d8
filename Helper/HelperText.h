// Text work of the helper's sanitisers and replies, on UTF-8 and counted as the user sees
// characters (extended grapheme clusters).
#pragma once

#include "Platform/Bundle/TranslateNoop.h"

#include <cstddef>
#include <string>
#include <string_view>

// Marks a text the user sees; the app translates it in the "Tarsel" context where it shows it.

namespace Tarsel::Helper {

// Control and format characters (general categories Cc and Cf).
bool isControlCharacter(char32_t character);
// Tabs and space separators (category Zs).
bool isBlankCharacter(char32_t character);

// Each scalar of `text` in turn (U+FFFD for bytes that are not UTF-8).
template <class Visitor> void forEachScalar(std::string_view text, Visitor &&visit);
void appendScalar(std::string &text, char32_t scalar);

size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, size_t count);
std::string lastCharacters(std::string_view text, size_t count);
std::string trimmingBlanks(std::string_view text);

// Scalar iteration without templates in the header's users.
char32_t nextScalar(std::string_view text, size_t &offset);

template <class Visitor> void forEachScalar(std::string_view text, Visitor &&visit) {
    size_t offset = 0;
    while (offset < text.size()) {
        visit(nextScalar(text, offset));
    }
}

} // namespace Tarsel::Helper
