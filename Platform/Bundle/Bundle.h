// A program's information dictionary: the property list NAME.Info.plist that the build writes
// beside each executable NAME (XML or binary), holding its identifier, name and version.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Bundle {
public:
    // The running program's bundle: the property list beside /proc/self/exe. A program without
    // one (or with an unreadable one) has an empty information dictionary.
    static const Bundle &main();
    // The bundle of the executable at `executablePath`.
    static Bundle forExecutable(std::string executablePath);

    const std::string &executablePath() const { return executablePath_; }
    std::string infoPlistPath() const { return executablePath_ + ".Info.plist"; }
    // Whether the property list was read and holds a dictionary.
    bool hasInfoDictionary() const { return info_ != nullptr; }
    // The dictionary's value for `key` when it is a string; nothing when the key is missing, the
    // value is of another type, or there is no dictionary.
    std::optional<std::string> infoString(std::string_view key) const;

private:
    struct Dictionary;
    Bundle(std::string executablePath, std::shared_ptr<const Dictionary> info);

    std::string executablePath_;
    std::shared_ptr<const Dictionary> info_;
};

} // namespace Platform
