// The texts the extension shows: each English text is also its key in the extension's
// localisation table. Only the English table exists, so a text is its own translation.
#pragma once

#include <string>

inline std::string TarselLocalizedString(const char *key) {
    return key;
}
