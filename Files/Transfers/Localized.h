// User texts of the transfer code. The code is Qt-free: it looks each English text up through a
// translator that the app installs at start-up (the "Tarsel" translation context); until then, and
// in the tools and tests, the English text stands. Texts with values carry Qt-style markers
// (%1, %2) that are filled in after the lookup.
#pragma once

#include <string>
#include <vector>

namespace Tarsel {

using Translator = std::string (*)(const char *english);

// Installs the translator for every later lookup; nullptr restores the English texts. Call it
// before any transfer runs.
void setTranslator(Translator translator);

// The current language's form of `english`.
std::string transferText(const char *english);

// `format` with %1, %2, ... replaced by the arguments, in one pass (an argument's own text is
// never searched for markers).
std::string fillIn(const std::string &format, const std::vector<std::string> &arguments);

} // namespace Tarsel
