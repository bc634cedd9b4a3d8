// Stand-in for the transfer centre (the copy engine's issue replaces it): its question queue, in
// full, and the hooks the app environment installs. Every question waits in one queue and is shown
// one at a time as `prompt`; choosing one of its choices answers it and shows the next.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace Tarsel {
namespace StandIns {

struct TransferPrompt {
    struct Choice {
        enum class Role { none, cancel, destructive };
        QString id;
        QString title;
        Role role = Role::none;
        int value = 0;
    };
    QString id;
    QString title;
    QString message;
    QList<Choice> choices;
};

class TransferCenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app environment")
    // title, message and choices (each with title, role "none", "cancel" or "destructive", and
    // value); empty while no question is shown.
    Q_PROPERTY(QVariantMap prompt READ promptMap NOTIFY promptChanged)

public:
    using QObject::QObject;
    ~TransferCenter() override;

    // The one process-wide centre.
    static TransferCenter &shared();

    // Queues the question and returns the chosen value.
    QCoro::Task<int> ask(QString title, QString message, QList<TransferPrompt::Choice> choices);
    const std::optional<TransferPrompt> &prompt() const { return current_; }
    QVariantMap promptMap() const;
    // Answers the question shown now with `value`.
    Q_INVOKABLE void resolve(int value);
    // Queued questions, the one shown included.
    int pendingCount() const { return static_cast<int>(waiting_.size()) + (current_ ? 1 : 0); }

    // Whether a preparing or running job uses the volume at exactly `rootPath`.
    virtual bool hasActiveJob(const QString &rootPath) const;

    // Called with the root of a read-only destination in place of the centre's own message.
    std::function<void(const QString &rootPath)> readOnlyHandler;

signals:
    void promptChanged();

private:
    struct Waiting;
    void showNext();

    std::deque<std::shared_ptr<Waiting>> waiting_;
    std::optional<TransferPrompt> current_;
    std::shared_ptr<Waiting> currentWaiting_;
};

} // namespace StandIns
// Until their own code lands, the app shell names the stand-ins as the drive services do.
using namespace StandIns;
} // namespace Tarsel
