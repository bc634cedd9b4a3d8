// Bounds on what a download may bring: a reply whose body grows past its limit, or whose whole
// transfer takes longer than its time-out, is aborted (it then finishes with
// QNetworkReply::OperationCanceledError). Qt's own transfer time-out counts only silence, so a
// server that keeps sending is stopped by these alone.
#pragma once

#include <QNetworkReply>

#include <chrono>

namespace Platform::SoftwareUpdate {

void limitReply(QNetworkReply *reply, qint64 maximumBytes,
                std::chrono::milliseconds wholeTransfer);

} // namespace Platform::SoftwareUpdate
