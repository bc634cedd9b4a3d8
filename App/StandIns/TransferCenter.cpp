/*
 * Queues questions from coroutines and shows them one at a time. ask() appends a question and
 * suspends on its gate; showNext() moves the front of the queue into the current slot; resolve()
 * advances the queue and then completes the answered gate, which lets that ask() return the value.
 * A question is either in the queue or in the current slot, never in both, and the pending count
 * relies on this.
 */
#include "App/StandIns/TransferCenter.h"

#include "Platform/Concurrency/ContinuationGate.h"

#include <QUuid>
#include <QVariantList>

namespace Tarsel {
namespace StandIns {

// Pairs a question with the gate its asker waits on; the queue, the current slot and the suspended
// ask() share ownership.
struct TransferCenter::Waiting {
    TransferPrompt prompt;
    std::shared_ptr<Platform::Concurrency::ContinuationGate<int>> gate;
};

TransferCenter::~TransferCenter() = default;

TransferCenter &TransferCenter::shared() {
    // Never deleted, so no static destructor can remove it while other code still uses it during
    // exit.
    static TransferCenter *center = new TransferCenter; // lives until the process ends
    return *center;
}

QCoro::Task<int> TransferCenter::ask(QString title, QString message,
                                     QList<TransferPrompt::Choice> choices) {
    // Ids the caller chose are kept; only empty ones get a fresh UUID.
    for (TransferPrompt::Choice &choice : choices)
        if (choice.id.isEmpty())
            choice.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto waiting = std::make_shared<Waiting>(
        Waiting{{QUuid::createUuid().toString(QUuid::WithoutBraces), std::move(title),
                 std::move(message), std::move(choices)},
                Platform::Concurrency::ContinuationGate<int>::make()});
    waiting_.push_back(waiting);
    // With a question already on screen the new one just waits in the queue; resolve() brings it
    // up later.
    if (!current_)
        showNext();
    auto answer = waiting->gate->wait();
    const int value = co_await answer;
    co_return value;
}

void TransferCenter::showNext() {
    // Both current members change before the signal, so a listener reads the new prompt, or an
    // empty one once the queue has run out.
    currentWaiting_.reset();
    current_.reset();
    if (!waiting_.empty()) {
        currentWaiting_ = waiting_.front();
        waiting_.pop_front();
        current_ = currentWaiting_->prompt;
    }
    emit promptChanged();
}

void TransferCenter::resolve(int value) {
    // An answer that arrives while no question is shown is ignored.
    if (!currentWaiting_)
        return;
    // showNext() replaces currentWaiting_, so the answered question is held here. With A shown and
    // B queued, resolve(1) shows B first and then completes A with 1; if A's asker then asks C, C
    // lines up behind B.
    auto answered = currentWaiting_;
    showNext();
    answered->gate->complete(value);
}

QVariantMap TransferCenter::promptMap() const {
    if (!current_)
        return {};
    QVariantList choices;
    for (const TransferPrompt::Choice &choice : current_->choices) {
        const QString role = choice.role == TransferPrompt::Choice::Role::cancel ? "cancel"
                             : choice.role == TransferPrompt::Choice::Role::destructive
                                 ? "destructive"
                                 : "none";
        // A choice's id is left out of the map: the answer goes back to resolve() as its value.
        choices.append(QVariantMap{{QStringLiteral("title"), choice.title},
                                   {QStringLiteral("role"), role},
                                   {QStringLiteral("value"), choice.value}});
    }
    return {{QStringLiteral("id"), current_->id},
            {QStringLiteral("title"), current_->title},
            {QStringLiteral("message"), current_->message},
            {QStringLiteral("choices"), choices}};
}

// Reports no job for any path.
bool TransferCenter::hasActiveJob(const QString &) const {
    return false;
}

} // namespace StandIns
} // namespace Tarsel
