// The Mac-file cleanup's model for its sheet: the scan of a drive, the groups it found, their
// removal and its tally. Each run has a stop flag of its own; a run's progress and outcome reach
// the model only while the model exists and the run's flag is still the model's.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/Core/Tools/MacFileScanner.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

namespace Tarsel {

class MacFileCleanup : public QObject {
    Q_OBJECT
    // "scanning", "scanned", "removing", "finished", "failed" or "idle".
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
    Q_PROPERTY(int itemsSeen READ itemsSeen NOTIFY changed)
    Q_PROPERTY(int done READ done NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    // scanned: each group as kind ("appleDouble", "dsStore", "system", "trash"), count, bytes.
    Q_PROPERTY(QVariantList groups READ groupMaps NOTIFY changed)
    // finished: removed, bytes, failed, firstError (absent when nothing failed).
    Q_PROPERTY(QVariantMap removal READ removalMap NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool includeTrash READ includeTrash WRITE setIncludeTrash NOTIFY changed)
    // What the remove button removes: every item but the Trash's, and its items when included.
    Q_PROPERTY(int removableCount READ removableCount NOTIFY changed)

public:
    enum class Phase { scanning, scanned, removing, finished, failed, idle };

    explicit MacFileCleanup(QObject *parent = nullptr);
    ~MacFileCleanup() override;

    // Whether the drive may be cleaned: mounted, writable, a Windows file system, not the system's.
    static bool canClean(const Drive &drive);

    void scan(const Drive &drive);
    Q_INVOKABLE void scan(const QVariant &drive);
    // Removes the groups of the scan on screen (the Trash only when included).
    Q_INVOKABLE void remove();
    Q_INVOKABLE void stop();

    Phase phase() const { return phase_; }
    int itemsSeen() const { return itemsSeen_; }
    int done() const { return done_; }
    int total() const { return total_; }
    const std::vector<MacFileScanner::Group> &groups() const { return groups_; }
    const std::optional<MacFileScanner::Removal> &removal() const { return removal_; }
    QString message() const { return message_; }
    bool includeTrash() const { return includeTrash_; }
    void setIncludeTrash(bool include);
    int removableCount() const;

    QString phaseName() const;
    QVariantList groupMaps() const;
    QVariantMap removalMap() const;

signals:
    void changed();

private:
    Phase phase_ = Phase::idle;
    int itemsSeen_ = 0;
    int done_ = 0;
    int total_ = 0;
    std::vector<MacFileScanner::Group> groups_;
    std::optional<MacFileScanner::Removal> removal_;
    QString message_;
    bool includeTrash_ = false;
    std::shared_ptr<StopFlag> stopFlag_ = std::make_shared<StopFlag>();
};

} // namespace Tarsel
