// A drive list over the services' double for the views' tests: QML sets the drives it shows and
// starts switches, and reads the model as the views do.
#pragma once

#include "Drives/DriveListViewModel.h"
#include "FakeDriveListServices.h"

#include <QObject>
#include <QVariantList>

namespace Tarsel::test {

class TestDrives : public QObject {
    Q_OBJECT
    Q_PROPERTY(Tarsel::DriveListViewModel *model READ model CONSTANT)

public:
    TestDrives();
    DriveListViewModel *model() { return model_.get(); }

    // Each map: bsdName, access (a case name), and optionally free (bytes), total, format,
    // nativeWritable, bus. Returns once the model shows them.
    Q_INVOKABLE void show(const QVariantList &drives);
    // Marks a switch of the drive as running, without running it.
    Q_INVOKABLE void beginSwitch(const QString &bsdName, bool enabling);
    // Every state forgotten: a new model over a new double.
    Q_INVOKABLE void reset();

private:
    std::unique_ptr<FakeDriveListServices> fake_;
    std::unique_ptr<DriveListViewModel> model_;
};

} // namespace Tarsel::test
