// The health sheet's report while it is on screen: empty until load() has built it off the main
// thread, then the report as a map (DiskHealthReport::toVariantMap). A loader that goes before
// its report arrives drops it.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class HealthReportLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Null until the report is built.
    Q_PROPERTY(QVariant report READ report NOTIFY reportChanged)

public:
    using QObject::QObject;

    QVariant report() const { return report_; }
    // Builds the report of `drive` (a Drive), asking `helper` (the HelperManager) when it is
    // enabled; each call replaces what an earlier one would bring.
    Q_INVOKABLE void load(const QVariant &drive, QObject *helper);

signals:
    void reportChanged();

private:
    QVariant report_;
    int generation_ = 0;
};

} // namespace Tarsel
