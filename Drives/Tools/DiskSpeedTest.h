// The speed test's model for its sheet: the phase, the live speed and the result of a run on one
// drive, and the texts the sheet says about a result. Each run has a stop flag of its own; the
// worker's reports and outcome reach the model only while the model exists and the run's flag is
// still the model's (a stopped or older run changes nothing).
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/Core/Tools/SpeedTestRunner.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace Tarsel {

class DiskSpeedTest : public QObject {
    Q_OBJECT
    // "writing", "reading", "finished", "failed" or "idle".
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(double liveSpeed READ liveSpeed NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // finished: writeSpeed and readSpeed (each absent when not measured), bytesTested,
    // readFromExistingFiles, speedClass, filmSentence.
    Q_PROPERTY(QVariantMap result READ resultMap NOTIFY changed)

public:
    enum class Phase { writing, reading, finished, failed, idle };

    explicit DiskSpeedTest(QObject *parent = nullptr);
    ~DiskSpeedTest() override;

    // What the runs of models made from now on measure (tests and the benchmark).
    static void setRunnerSettings(std::optional<SpeedTestRunner::Settings> settings);

    Phase phase() const { return phase_; }
    double progress() const { return progress_; }
    double liveSpeed() const { return liveSpeed_; }
    const std::optional<SpeedTestResult> &result() const { return result_; }
    QString message() const { return message_; }
    const std::shared_ptr<StopFlag> &stopFlag() const { return stopFlag_; }

    // Starts a run on the drive's volume (nothing while one runs, or without a mount point).
    void start(const Drive &drive);
    Q_INVOKABLE void start(const QVariant &drive);
    Q_INVOKABLE void stop();
    // Whether a run on the drive writes: its access allows it and the app may write in the
    // volume's root folder.
    static bool mayWrite(const Drive &drive);
    Q_INVOKABLE bool mayWrite(const QVariant &drive) const;

    // The texts.
    Q_INVOKABLE static QString speedText(double bytesPerSecond);
    static QString copyTimeText(double bytes, double speed);
    static QString speedClass(const SpeedTestResult &result);
    static QString filmSentence(const SpeedTestResult &result);

    QString phaseName() const;
    QVariantMap resultMap() const;

signals:
    void changed();

private:
    void apply(const std::shared_ptr<StopFlag> &flag,
               SpeedTestRunner::Outcome<SpeedTestResult> outcome);
    void report(const std::shared_ptr<StopFlag> &flag, SpeedTestRunner::Pass pass, double progress,
                double speed);

    Phase phase_ = Phase::idle;
    double progress_ = 0;
    double liveSpeed_ = 0;
    std::optional<SpeedTestResult> result_;
    QString message_;
    std::shared_ptr<StopFlag> stopFlag_ = std::make_shared<StopFlag>();
    SpeedTestRunner::Settings settings_;
};

} // namespace Tarsel
