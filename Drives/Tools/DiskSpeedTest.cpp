/*
 * Runs a speed test on a worker and turns what comes back into the phase, progress, result and
 * sentences the sheet shows. A start launches a coroutine that hands the measuring to
 * SpeedTestRunner; live figures come back through report() as queued calls, and the final outcome
 * through apply() once the awaited work ends. Both compare the run's stop flag with the model's
 * current one, so replacing that flag is what cuts an older run off. The text functions are static
 * and depend only on the numbers passed in.
 */
#include "Drives/Tools/DiskSpeedTest.h"

#include "Drives/Tools/DiskMaintenanceTask.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QCoreApplication>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <unistd.h>

#include <cmath>

namespace Tarsel {
namespace {

// Decimal gigabytes, matching the divisors in speedText(); at 100,000,000 bytes per second the
// film takes 40 seconds.
constexpr double filmBytes = 4'000'000'000.0;

std::optional<SpeedTestRunner::Settings> &chosenSettings() {
    static std::optional<SpeedTestRunner::Settings> chosen;
    return chosen;
}

QString formatted(const char *format, double value) {
    // Without the locale: the decimal separator is always a point.
    return QString::asprintf(format, value);
}

} // namespace

// The settings are copied here, so a later setRunnerSettings() leaves this model as it is.
DiskSpeedTest::DiskSpeedTest(QObject *parent)
    : QObject(parent),
      settings_(chosenSettings() ? *chosenSettings() : SpeedTestRunner::defaultSettings()) {}

// The worker shares ownership of the flag, so it can still read the stop after the model is gone.
DiskSpeedTest::~DiskSpeedTest() {
    stopFlag_->stop();
}

// An empty optional brings the default settings back for models made afterwards.
void DiskSpeedTest::setRunnerSettings(std::optional<SpeedTestRunner::Settings> settings) {
    chosenSettings() = std::move(settings);
}

void DiskSpeedTest::start(const QVariant &drive) {
    if (drive.canConvert<Drive>()) {
        start(drive.value<Drive>());
    }
}

void DiskSpeedTest::start(const Drive &drive) {
    // stop() sets the phase to idle without waiting for the worker, so a new run can pass this
    // check while the old worker is still winding down.
    if (phase_ == Phase::writing || phase_ == Phase::reading || !drive.mountPoint) {
        return;
    }
    const std::string folder = *drive.mountPoint;
    // A new flag rather than a reset one: the previous worker may still hold the old flag and has
    // to keep seeing it stopped.
    stopFlag_ = std::make_shared<StopFlag>();
    const bool writable = mayWrite(drive);
    phase_ = writable ? Phase::writing : Phase::reading;
    progress_ = 0;
    liveSpeed_ = 0;
    result_.reset();
    message_.clear();
    emit changed();
    const int64_t freeSpace = drive.freeSpace.value_or(0);
    // Below 256 MiB (268,435,456 bytes) of free space a writable drive gets the read test only.
    // Unknown free space counts as 0 and so does the same.
    const bool writes = writable && freeSpace >= (int64_t{256} << 20);

    // Everything is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures would vanish with this lambda object when start() returns.
    auto run = [](QPointer<DiskSpeedTest> owner, std::shared_ptr<StopFlag> flag, bool writes,
                  int64_t freeSpace, std::string folder,
                  SpeedTestRunner::Settings settings) -> QCoro::Task<> {
        auto working = Platform::Concurrency::runDetached(
            Platform::Concurrency::QoS::userInitiated,
            [owner, flag, writes, freeSpace, folder, settings] {
                Throttle throttle(std::chrono::milliseconds(100));
                auto report = [owner, flag](SpeedTestRunner::Pass pass, double progress,
                                            double speed) {
                    // Posted to the application object, since the model may be deleted at any
                    // moment during the run; the owner is tested only when the queued call is
                    // delivered, not on the worker.
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [owner, flag, pass, progress, speed] {
                            if (owner) {
                                owner->report(flag, pass, progress, speed);
                            }
                        },
                        Qt::QueuedConnection);
                };
                return writes
                           ? SpeedTestRunner::writeTest(folder, freeSpace, *flag, throttle, report,
                                                        settings)
                           : SpeedTestRunner::readTest(folder, *flag, throttle, report, settings);
            });
        auto outcome = co_await working;
        // The model may have been deleted during the await.
        if (owner) {
            owner->apply(flag, std::move(outcome));
        }
    };
    // Dropping the returned task doesn't cancel it; a QCoro coroutine runs on to its end by
    // itself.
    run(QPointer(this), stopFlag_, writes, freeSpace, folder, settings_);
}

// The mount point is tested first because the last operand dereferences it. A native drive also
// needs nativeWritable.
bool DiskSpeedTest::mayWrite(const Drive &drive) {
    // The folder's permissions decide whether the app may write there.
    return drive.mountPoint &&
           (drive.access == Drive::Access::readWrite ||
            (drive.access == Drive::Access::native && drive.nativeWritable)) &&
           ::access(drive.mountPoint->c_str(), W_OK) == 0;
}

bool DiskSpeedTest::mayWrite(const QVariant &drive) const {
    return drive.canConvert<Drive>() && mayWrite(drive.value<Drive>());
}

void DiskSpeedTest::stop() {
    stopFlag_->stop();
    phase_ = Phase::idle;
    liveSpeed_ = 0;
    emit changed();
}

void DiskSpeedTest::report(const std::shared_ptr<StopFlag> &flag, SpeedTestRunner::Pass pass,
                           double progress, double speed) {
    // A report queued before stop() can be delivered after it; without this check it would move
    // the phase from idle back to writing or reading.
    if (flag->isStopped() || flag != stopFlag_) {
        return;
    }
    phase_ = pass == SpeedTestRunner::Pass::writing ? Phase::writing : Phase::reading;
    progress_ = progress;
    liveSpeed_ = speed;
    emit changed();
}

void DiskSpeedTest::apply(const std::shared_ptr<StopFlag> &flag,
                          SpeedTestRunner::Outcome<SpeedTestResult> outcome) {
    if (flag != stopFlag_) {
        return;
    }
    liveSpeed_ = 0;
    if (auto *result = std::get_if<SpeedTestResult>(&outcome)) {
        phase_ = Phase::finished;
        result_ = *result;
    } else {
        const auto &failure = std::get<SpeedTestRunner::Failure>(outcome);
        // A cancelled run ends in idle, the phase stop() has already set, and leaves no message.
        if (failure.kind == SpeedTestRunner::Failure::Kind::cancelled) {
            phase_ = Phase::idle;
        } else {
            phase_ = Phase::failed;
            // The text is translated while it still holds its placeholder, and the cause is filled
            // in afterwards, so the lookup doesn't depend on the cause.
            message_ =
                failure.kind == SpeedTestRunner::Failure::Kind::io && !failure.cause.empty()
                    ? Tarsel::localized(failure.text.c_str()).arg(QString::fromStdString(failure.cause))
                    : Tarsel::localized(failure.message().c_str());
        }
    }
    emit changed();
}

// Precision follows size: 1,500,000,000 gives "1.5 GB/s", 123,400,000 gives "123 MB/s" and
// 45,670,000 gives "45.7 MB/s" before translation.
QString DiskSpeedTest::speedText(double bytesPerSecond) {
    const double mb = bytesPerSecond / 1'000'000.0;
    if (mb >= 1000) {
        return Tarsel::localized("%1 GB/s", "Drive speed").arg(formatted("%.1f", mb / 1000));
    }
    if (mb >= 100) {
        return Tarsel::localized("%1 MB/s", "Drive speed").arg(formatted("%.0f", mb));
    }
    return Tarsel::localized("%1 MB/s", "Drive speed").arg(formatted("%.1f", mb));
}

QString DiskSpeedTest::copyTimeText(double bytes, double speed) {
    // The floor of 1 byte per second keeps a zero speed from dividing by zero.
    const double seconds = bytes / std::max(speed, 1.0);
    // At 50 MB/s the film takes 80 seconds and is given in seconds; at 40 MB/s it takes 100, which
    // rounds to 2 minutes. As 90 seconds already rounds up to 2, "1 minutes" can't appear.
    if (seconds < 90) {
        const long long whole = std::max(1LL, std::llround(seconds));
        return Tarsel::localized("%1 seconds").arg(whole);
    }
    return Tarsel::localized("%1 minutes").arg(std::llround(seconds / 60));
}

// The faster of the two passes decides, so a drive writing at 90 MB/s and reading at 400 MB/s
// falls in the SSD class. The limits are tested from the highest down, and a speed of 0 reaches
// the last text.
QString DiskSpeedTest::speedClass(const SpeedTestResult &result) {
    const double v = result.readSpeed ? std::max(result.writeSpeed.value_or(0), *result.readSpeed)
                                      : result.writeSpeed.value_or(0);
    const double m = v / 1'000'000.0;
    if (v > 0 && m >= 1500) {
        return Tarsel::localized("Thunderbolt or NVMe class: about as fast as external storage gets.");
    }
    if (v > 0 && m >= 350) {
        return Tarsel::localized("External SSD class: fast for photos, video and big copies.");
    }
    if (v > 0 && m >= 80) {
        return Tarsel::localized("USB 3 class: typical of hard drives and good flash drives.");
    }
    if (v > 0 && m >= 25) {
        return Tarsel::localized("USB 2 or slow flash class. If the drive should be faster, try another "
                         "cable or port.");
    }
    return Tarsel::localized("Very slow. Try another cable or port; a drive this slow may be wearing out.");
}

QString DiskSpeedTest::filmSentence(const SpeedTestResult &result) {
    if (result.writeSpeed && result.readSpeed) {
        // The two-argument arg() fills both places in one pass, so the first time's text is not
        // searched for placeholders.
        return Tarsel::localized("A 4 GB film copies to this drive in about %1 and from it in about %2.")
            .arg(copyTimeText(filmBytes, *result.writeSpeed),
                 copyTimeText(filmBytes, *result.readSpeed));
    }
    if (result.writeSpeed) {
        return Tarsel::localized("A 4 GB film copies to this drive in about %1.")
            .arg(copyTimeText(filmBytes, *result.writeSpeed));
    }
    if (result.readSpeed) {
        return Tarsel::localized("A 4 GB film copies from this drive in about %1.")
            .arg(copyTimeText(filmBytes, *result.readSpeed));
    }
    return {};
}

QString DiskSpeedTest::phaseName() const {
    switch (phase_) {
    case Phase::writing:
        return QStringLiteral("writing");
    case Phase::reading:
        return QStringLiteral("reading");
    case Phase::finished:
        return QStringLiteral("finished");
    case Phase::failed:
        return QStringLiteral("failed");
    case Phase::idle:
        return QStringLiteral("idle");
    }
    return {};
}

QVariantMap DiskSpeedTest::resultMap() const {
    // stop() leaves result_ in place, so the phase is tested too, and a stopped model shows no
    // result.
    if (!result_ || phase_ != Phase::finished) {
        return {};
    }
    QVariantMap map{{QStringLiteral("bytesTested"), static_cast<double>(result_->bytesTested)},
                    {QStringLiteral("readFromExistingFiles"), result_->readFromExistingFiles},
                    {QStringLiteral("speedClass"), speedClass(*result_)},
                    {QStringLiteral("filmSentence"), filmSentence(*result_)}};
    // An unmeasured speed gets no key at all, which keeps it distinct from a measured 0.
    if (result_->writeSpeed) {
        map.insert(QStringLiteral("writeSpeed"), *result_->writeSpeed);
    }
    if (result_->readSpeed) {
        map.insert(QStringLiteral("readSpeed"), *result_->readSpeed);
    }
    return map;
}

} // namespace Tarsel
