// What the transfer panel's Qt Quick test uses from C++, as the singleton TransferTesting of
// Tarsel.Files.Views.Testing: a real transfer centre and jobs put into it in any state.
#pragma once

#include "Files/TransferCenter.h"

#include <QObject>
#include <QStringList>

namespace Tarsel::test {

class TransferTesting : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *center READ center CONSTANT)

public:
    using QObject::QObject;
    QObject *center() { return &centre_; }

    // A job of `kind` ("copy", "move", "importMedia", "compress") put first in the centre's list,
    // in `state` ("preparing", "running", "finished", "cancelled", "failed") with the byte counts
    // and the results given.
    Q_INVOKABLE QObject *addJob(const QString &kind, const QString &state, double totalBytes,
                                double doneBytes, const QStringList &results = {});
    // Takes every job out of the list.
    Q_INVOKABLE void clear();

private:
    TransferCenter centre_;
};

} // namespace Tarsel::test
