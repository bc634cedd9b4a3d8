// Desktop entries for tests that look processes up as apps: a private data folder made the only
// one the desktop's app lookup reads (XDG_DATA_DIRS, XDG_DATA_HOME), with these entries:
//   tarsel-test-holder.desktop  Name "Holder" ("Halter" in German), runs the holder program
//   tarsel-launched.desktop     Name "Launched", named by GIO_LAUNCHED_DESKTOP_FILE only
//   tarsel-hidden.desktop       Name "Hidden Helper", NoDisplay (an app out of sight)
// Install them before anything reads desktop entries (the lookup caches what it first reads).
#pragma once

#include "TestSupport.h"

#include <string>

namespace tarsel::test {

class TestApps {
public:
    // `holderProgram` is the holder's absolute path; `language` becomes LANGUAGE.
    explicit TestApps(const std::string &holderProgram, const std::string &language = "de");
    std::string entryPath(const std::string &id) const;
    // GIO_LAUNCHED_DESKTOP_FILE=<the entry of `id`>, for a child's environment.
    std::string launchedBy(const std::string &id) const;

private:
    TempDir dir_;
};

} // namespace tarsel::test
