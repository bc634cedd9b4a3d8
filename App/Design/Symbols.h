// The symbols the app draws, by the names its views use ("gearshape", "lock.fill", ...), as glyphs
// of the Material Icons font (Debian's fonts-material-design-icons-iconfont). The font has one
// weight, which stands in for every symbol weight.
#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Tarsel::Design {

class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr auto fontFamily = "Material Icons";
    // Drawn for a name the table does not hold.
    static constexpr char16_t fallbackGlyph = 0xe8fd;

    // The glyph of the symbol `name`, or the fallback glyph.
    Q_INVOKABLE QString glyph(const QString &name) const;
    Q_INVOKABLE bool has(const QString &name) const;
    // The symbol font at `points`.
    Q_INVOKABLE QFont font(qreal points) const;

    static QStringList names();
    static char16_t codePoint(const QString &name);
};

} // namespace Tarsel::Design
