/*
 * Builds a drive's health report in a coroutine and publishes it only if the loader still exists
 * and no newer load has begun.
 */
#include "App/Tools/HealthReportLoader.h"

#include "Drives/HelperManager.h"
#include "Drives/Tools/DiskHealthReport.h"
#include "Drives/Tools/DiskMaintenanceTask.h"

#include <QPointer>

namespace Tarsel {

void HealthReportLoader::load(const QVariant &drive, QObject *helper) {
    // A variant that holds no Drive leaves the shown report and any running load as they are.
    if (!drive.canConvert<Drive>()) {
        return;
    }
    const int generation = ++generation_;
    // Everything is passed as a parameter, because a coroutine keeps its parameters in its own
    // frame, while captures would be lost with this local lambda.
    auto run = [](QPointer<HealthReportLoader> self, int generation, Drive drive,
                  QPointer<HelperManager> helper) -> QCoro::Task<> {
        auto loading = DiskHealthReport::load(std::move(drive), helper.data());
        const DiskHealthReport report = co_await loading;
        // After two loads generation_ is 2, so the report of load 1 is dropped even if it arrives
        // last.
        if (self && self->generation_ == generation) {
            self->report_ = report.toVariantMap();
            emit self->reportChanged();
        }
    };
    run(QPointer(this), generation, drive.value<Drive>(),
        QPointer<HelperManager>(qobject_cast<HelperManager *>(helper)));
}

} // namespace Tarsel
