// A drive list over the services' double for the views' tests: QML sets the drives it shows,
// starts switches, makes the services fail or wait, presents errors, and reads the model as the
// views do and the calls that reached the services.
#pragma once

#include "Drives/DriveListViewModel.h"
#include "FakeDriveListServices.h"
#include "Phones/PhoneLibrary.h"
#include "TestWorkspace.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace Tarsel::test {

class TestDrives : public QObject {
    Q_OBJECT
    Q_PROPERTY(Tarsel::DriveListViewModel *model READ model NOTIFY modelChanged)
    Q_PROPERTY(QObject *phones READ phones CONSTANT)
    Q_PROPERTY(QObject *workspace READ workspace CONSTANT)
    Q_PROPERTY(QString copiedText READ copiedText)
    // The services' calls since the last reset, as "eject sdb1 force" (rescans left out).
    Q_PROPERTY(QStringList calls READ calls)

public:
    TestDrives();
    DriveListViewModel *model() { return model_.get(); }
    QObject *phones() { return &phones_; }
    QObject *workspace() { return &workspace_; }
    QString copiedText() const;
    QStringList calls() const;

    // Each map: bsdName, access (a case name), and optionally name, free (bytes), total, format,
    // nativeWritable, bus, mountPoint (else /media/test/NAME when mounted). Returns once the
    // model shows them.
    Q_INVOKABLE void show(const QVariantList &drives);
    // Marks a switch of the drive as running, without running it.
    Q_INVOKABLE void beginSwitch(const QString &bsdName, bool enabling);
    // Every state forgotten: a new model over a new double, no phones, new browsers. The last
    // model and double live on until the next reset, for views not yet destroyed.
    Q_INVOKABLE void reset();
    // The model presents an error about the listed drive `bsdName` (or, when none is listed, a
    // drive of that name and the key "UUID-" and the name): operation ("eject" or
    // "switchAccess"), enabling, message, and optionally recovery, detail, canForce.
    Q_INVOKABLE void presentError(const QVariantMap &error);
    // The next call of that name (as "eject", "enableReadWrite") fails: with a helper error when
    // `code` names one ("deviceBusy"...), else with a plain failure; `message`, `detail`.
    Q_INVOKABLE void failNext(const QString &call, const QString &code, const QString &message,
                              const QString &detail);
    // The services' calls wait from now on until release().
    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();
    // A phone in the library: state by its case name, with its number of photos and videos.
    Q_INVOKABLE void addPhone(const QString &id, const QString &name, const QString &state,
                              int media);
    Q_INVOKABLE void removePhone(const QString &id);
    // A ready camera whose photos are these files (downloads copy them), newest first.
    Q_INVOKABLE void addCamera(const QString &id, const QString &name, const QStringList &paths);
    // Marks the drive's disk as under maintenance (a drive tool runs on it).
    Q_INVOKABLE void setMaintenance(const QString &bsdName);
    // How many folders the workspace's browsers listed.
    Q_INVOKABLE int listings() const { return workspace_.listings(); }

signals:
    void modelChanged();

private:
    std::unique_ptr<FakeDriveListServices> fake_;
    std::unique_ptr<DriveListViewModel> model_;
    std::unique_ptr<FakeDriveListServices> retiredFake_;
    std::unique_ptr<DriveListViewModel> retiredModel_;
    PhoneLibrary phones_;
    TestWorkspace workspace_;
};

} // namespace Tarsel::test
