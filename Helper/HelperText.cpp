/*
 * Classifies, decodes and cuts UTF-8 text with ICU's help. nextScalar is the one decoder, and
 * trimmingBlanks walks the text with it. Counting and cutting by user-visible characters rest on
 * characterBoundaries, whose list holds one entry more than there are characters.
 */
#include "Helper/HelperText.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>
#include <vector>

namespace Tarsel::Helper {

bool isControlCharacter(char32_t character) {
    const int8_t type = u_charType(static_cast<UChar32>(character));
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

bool isBlankCharacter(char32_t character) {
    // A tab belongs to the control characters, not the space separators, so it needs its own test.
    // A line feed is not a blank here.
    return character == U'\t' || u_charType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR;
}

// The offset must be below text.size(), as U8_NEXT reads a byte before it checks the end. It moves
// on by at least one byte even when the bytes are malformed, so loops over it come to an end.
char32_t nextScalar(std::string_view text, size_t &offset) {
    int32_t index = static_cast<int32_t>(offset);
    UChar32 scalar = 0;
    U8_NEXT(reinterpret_cast<const uint8_t *>(text.data()), index,
            static_cast<int32_t>(text.size()), scalar);
    offset = static_cast<size_t>(index);
    return scalar < 0 ? U'\uFFFD' : static_cast<char32_t>(scalar);
}

void appendScalar(std::string &text, char32_t scalar) {
    uint8_t bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool failed = false;
    // Fails for surrogates and for values above U+10FFFF, which have no UTF-8 form; the text then
    // stays as it was.
    U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(scalar), failed);
    if (!failed) {
        text.append(reinterpret_cast<const char *>(bytes), static_cast<size_t>(length));
    }
}

namespace {

// The byte offsets at which characters begin, and the end.
std::vector<size_t> characterBoundaries(std::string_view text) {
    std::vector<size_t> boundaries;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText *utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_SUCCESS(status) && characters) {
        characters->setText(utext, status);
    }
    if (U_FAILURE(status) || !characters) {
        // Without ICU's rules each scalar counts as a character.
        for (size_t offset = 0; offset < text.size(); nextScalar(text, offset)) {
            boundaries.push_back(offset);
        }
    } else {
        for (int32_t at = characters->first(); at != icu::BreakIterator::DONE;
             at = characters->next()) {
            boundaries.push_back(static_cast<size_t>(at));
        }
    }
    if (utext) {
        utext_close(utext);
    }
    // The fallback loop records only where scalars begin, so the end is added here. The list is
    // then never empty, and callers may subtract one from its size. For "e", a combining acute and
    // "x", 4 bytes in all, it is 0, 3, 4: two characters.
    if (boundaries.empty() || boundaries.back() != text.size()) {
        boundaries.push_back(text.size());
    }
    return boundaries;
}

} // namespace

size_t characterCount(std::string_view text) {
    return text.empty() ? 0 : characterBoundaries(text).size() - 1;
}

std::string firstCharacters(std::string_view text, size_t count) {
    const auto boundaries = characterBoundaries(text);
    if (boundaries.size() - 1 <= count) {
        return std::string(text);
    }
    return std::string(text.substr(0, boundaries[count]));
}

std::string lastCharacters(std::string_view text, size_t count) {
    const auto boundaries = characterBoundaries(text);
    if (boundaries.size() - 1 <= count) {
        return std::string(text);
    }
    // With three boundaries 0, 3, 4 and a count of 1, the index is 3 - 1 - 1 = 1, so the text from
    // byte 3 is kept.
    return std::string(text.substr(boundaries[boundaries.size() - 1 - count]));
}

// Blanks inside the text stay: " a b " gives start 1 and end 4, hence "a b". If there are only
// blanks, start reaches the size and the result is empty.
std::string trimmingBlanks(std::string_view text) {
    size_t start = 0;
    size_t end = text.size();
    for (size_t offset = 0; offset < text.size();) {
        const size_t before = offset;
        if (!isBlankCharacter(nextScalar(text, offset))) {
            start = before;
            break;
        }
        start = offset;
    }
    // Walk forward once more to find the end of the last non-blank scalar.
    for (size_t offset = start; offset < text.size();) {
        if (!isBlankCharacter(nextScalar(text, offset))) {
            end = offset;
        }
    }
    if (start >= text.size()) {
        return {};
    }
    return std::string(text.substr(start, end - start));
}

} // namespace Tarsel::Helper
