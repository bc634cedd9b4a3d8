// The side-by-side view's rules: the width of the left side for the stored split, the split a
// divider drag gives, the copy-across button's title, and the split itself, stored under
// "files.sideBySide.split" (0.5 when absent or not a finite number).
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class SideBySideRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double split READ split WRITE setSplit NOTIFY splitChanged)

public:
    static constexpr const char *splitKey = "files.sideBySide.split";

    explicit SideBySideRules(QObject *parent = nullptr) : QObject(parent) {}

    double split() const;
    // Stored at once.
    void setSplit(double split);

    // The width the two sides share: the view's width less the 1-point line, at least 1.
    Q_INVOKABLE static double total(double width);
    // The left side's width: the split's share held between 300 and total − 300 once the
    // total is over 600, else half.
    Q_INVOKABLE static double leftWidth(double width, double split);
    // The split after dragging the divider by `dx` from where `startSplit` put it.
    Q_INVOKABLE static double splitAfterDrag(double width, double startSplit, double dx);
    // "Copy 3 items to Photos", "Copy to Photos", "Photos is read-only", and the forms for no
    // name ("the other side").
    Q_INVOKABLE static QString copyTitle(int count, bool writable, const QString &name);

signals:
    void splitChanged();
};

} // namespace Tarsel
