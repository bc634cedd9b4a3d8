// A private settings folder for one test program: XDG_CONFIG_HOME points into a temporary folder
// before any settings are read.
#pragma once

#include <QTemporaryDir>

class TestSettings {
public:
    TestSettings() { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
