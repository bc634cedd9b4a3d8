// A drive list over the services' double for the views' tests: QML sets the drives it shows and
// starts switches, and reads the model as the views do.
#pragma once

#include "Drives/DriveListViewModel.h"
#include "FakeDriveListServices.h"
#include "Phones/PhoneLibrary.h"
#include "TestWorkspace.h"

#include <QObject>
#include <QVariantList>

namespace Tarsel::test {

class TestDrives : public QObject {
    Q_OBJECT
    Q_PROPERTY(Tarsel::DriveListViewModel *model READ model NOTIFY modelChanged)
    Q_PROPERTY(QObject *phones READ phones CONSTANT)
    Q_PROPERTY(QObject *workspace READ workspace CONSTANT)
    Q_PROPERTY(QString copiedText READ copiedText)

public:
    TestDrives();
    DriveListViewModel *model() { return model_.get(); }
    QObject *phones() { return &phones_; }
    QObject *workspace() { return &workspace_; }
    QString copiedText() const;

    // Each map: bsdName, access (a case name), and optionally free (bytes), total, format,
    // nativeWritable, bus. Returns once the model shows them.
    Q_INVOKABLE void show(const QVariantList &drives);
    // Marks a switch of the drive as running, without running it.
    Q_INVOKABLE void beginSwitch(const QString &bsdName, bool enabling);
    // Every state forgotten: a new model over a new double, no phones, new browsers.
    Q_INVOKABLE void reset();
    // A phone in the library: state by its case name, with its number of photos and videos.
    Q_INVOKABLE void addPhone(const QString &id, const QString &name, const QString &state,
                              int media);
    Q_INVOKABLE void removePhone(const QString &id) { phones_.remove(id); }
    // Marks the drive's disk as under maintenance (a drive tool runs on it).
    Q_INVOKABLE void setMaintenance(const QString &bsdName);
    // How many folders the workspace's browsers listed.
    Q_INVOKABLE int listings() const { return workspace_.listings(); }

signals:
    void modelChanged();

private:
    std::unique_ptr<FakeDriveListServices> fake_;
    std::unique_ptr<DriveListViewModel> model_;
    PhoneLibrary phones_;
    TestWorkspace workspace_;
};

} // namespace Tarsel::test
