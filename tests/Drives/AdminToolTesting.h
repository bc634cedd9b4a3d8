// What the administrator prompt's tests share: an outcome as one comparable text, and scripts.
#pragma once

#include "Drives/AdminTool.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace tarsel::test {

// "status N, output "..."", "cancelled", or the ExecError's description.
inline std::string
describe(const Tarsel::Expected<Tarsel::AdminTool::Result, Tarsel::AdminTool::Error> &outcome) {
    if (outcome)
        return "status " + std::to_string(outcome->status) + ", output \"" + outcome->output + "\"";
    if (std::holds_alternative<Tarsel::AdminTool::Cancelled>(outcome.error()))
        return "cancelled";
    return std::get<Tarsel::ExecError>(outcome.error()).description();
}

// Writes an executable shell script.
inline void writeScript(const QString &path, const QByteArray &body) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
}

} // namespace tarsel::test
