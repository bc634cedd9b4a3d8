// Byte counts as the app shows them: decimal units in the file style, the way the drive pages and
// the tray panel write sizes ("Zero KB", "1 byte", "12 KB", "1.5 GB"). QLocale's own formatter
// says "1 bytes" and "kB", so the app keeps its own.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace Tarsel {

// `bytes` in the largest decimal unit that keeps the number at 1 or more: bytes under 1,000,
// then KB (no decimals), MB (one decimal), GB, TB and PB (two decimals), trailing zeros dropped.
// Negative counts keep their sign.
QString byteCountText(int64_t bytes);

// The same for QML: ByteCount.text(bytes).
class ByteCount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString text(double bytes) const;
};

} // namespace Tarsel
