#include "Files/TransferCenter.h"

#include "Files/Transfers/CopyEngine.h"

namespace Tarsel {

namespace {

class NoTransferCenter final : public TransferCenter {
public:
    bool hasActiveJob(const QString &) override { return false; }
    QCoro::Task<> transfer(QList<QUrl>, QUrl, bool) override { co_return; }
    QCoro::Task<> moveToTrash(QList<QUrl>) override { co_return; }
    QCoro::Task<> deleteNow(QList<QUrl>) override { co_return; }
    void duplicate(const QList<QUrl> &) override {}
    void compress(const QList<QUrl> &) override {}
    Expected<QUrl, RenameError> newFolder(const QUrl &) override {
        return unexpected(RenameError{fileErrorText(FileError::fromErrno(ENOTSUP))});
    }
    Expected<QUrl, RenameError> rename(const QUrl &, const QString &) override {
        return unexpected(RenameError{fileErrorText(FileError::fromErrno(ENOTSUP))});
    }
    QCoro::Task<> tell(QString, QString) override { co_return; }
};

TransferCenter *installed = nullptr;

} // namespace

TransferCenter &TransferCenter::shared() {
    static NoTransferCenter none;
    return installed ? *installed : none;
}

void TransferCenter::install(TransferCenter *centre) {
    installed = centre;
}

QString fileErrorText(const FileError &error) {
    if (error.code != 0)
        return QString::fromStdString(CopyEngine::message(error.code));
    return error.description;
}

} // namespace Tarsel
