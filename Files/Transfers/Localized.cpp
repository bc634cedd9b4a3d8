/*
 * Looks texts up through one atomic function pointer and fills in their markers afterwards.
 */
#include "Files/Transfers/Localized.h"

#include <atomic>

namespace Tarsel {

namespace {
std::atomic<Translator> currentTranslator{nullptr};
}

void setTranslator(Translator translator) {
    currentTranslator.store(translator);
}

std::string transferText(const char *english) {
    const Translator translator = currentTranslator.load();
    return translator ? translator(english) : std::string(english);
}

std::string fillIn(const std::string &format, const std::vector<std::string> &arguments) {
    std::string result;
    result.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        // Only %1 to %9 are markers, and one without an argument stays as written: with the single
        // argument "a", "%1 of %2" gives "a of %2" and "%10" gives "a0".
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' &&
            format[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(format[i + 1] - '1');
            if (index < arguments.size()) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result += format[i];
    }
    return result;
}

} // namespace Tarsel
