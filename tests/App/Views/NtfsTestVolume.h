// An NTFS volume for the window's system scenes: a fresh image made by ntfs-3g's mkntfs on a
// loop device, mounted read-only or read-and-write by our mount.tarsel (what `mount -t tarsel`
// runs), and read back with ntfs-3g's own ntfsls and ntfscat once unmounted: the oracle for
// what the window wrote. Unmounted and detached when it goes. Needs root.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tarsel::test {
struct MountedVolume;
}

namespace Tarsel::test {

class NtfsTestVolume : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canMount READ canMount CONSTANT)
    Q_PROPERTY(QString mountPoint READ mountPoint NOTIFY changed)

public:
    explicit NtfsTestVolume(QObject *parent = nullptr);
    ~NtfsTestVolume() override;

    bool canMount() const; // running as root
    QString mountPoint() const;

    // A new volume, mounted with "ro" or "rw"; false when a step failed (its output is logged).
    Q_INVOKABLE bool mount(bool readOnly);
    // Unmounts it, keeping the device for reading; false when it stays mounted.
    Q_INVOKABLE bool unmount();
    // What ntfs-3g reads on the unmounted device: the names in `folder` ("/" the root), and a
    // file's contents ("" when it can't be read).
    Q_INVOKABLE QStringList names(const QString &folder) const;
    Q_INVOKABLE QString contents(const QString &path) const;

signals:
    void changed();

private:
    std::unique_ptr<tarsel::test::MountedVolume> volume_;
};

} // namespace Tarsel::test
