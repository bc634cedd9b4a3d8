// A transfer centre that records what the browser asks of it, with answers the test sets.
#pragma once

#include "Files/TransferCenter.h"

#include <QStringList>

namespace tarsel::test {

// The overrides append a Call and then finish at once, without touching a file. Since QCoro tasks
// start when called, even the coroutine versions have recorded their call by the time they return
// to the caller.
class RecordingTransferCenter final : public Tarsel::TransferCenter {
public:
    struct Call {
        QString operation; // "transfer", "moveToTrash", "deleteNow", "duplicate", "compress", ...
        QList<QUrl> urls;
        QUrl destination;
        bool move = false;
        QString text; // a rename's name, a prompt's "title|message"
        // Lets a test compare a whole call with an expected one, field by field.
        bool operator==(const Call &) const = default;
    };
    QList<Call> calls;
    // The test must set this before newFolder is called, and renameAnswer before rename: calling
    // an empty std::function throws std::bad_function_call.
    std::function<Tarsel::Expected<QUrl, Tarsel::RenameError>(const QUrl &)> newFolderAnswer;
    std::function<Tarsel::Expected<QUrl, Tarsel::RenameError>(const QUrl &, const QString &)>
        renameAnswer;

    // Takes the shared centre's place for as long as this object lives, so code that goes through
    // TransferCenter::shared() reaches the recorder. The destructor clears it again.
    RecordingTransferCenter() { install(this); }
    ~RecordingTransferCenter() override { install(nullptr); }

    // Gives the names in call order with repeats kept, so a test can check both the sequence and
    // the number of calls.
    QStringList operations() const {
        QStringList names;
        for (const Call &call : calls)
            names << call.operation;
        return names;
    }

    // No volume counts as in use, whatever the path.
    bool hasActiveJob(const QString &) override { return false; }
    QCoro::Task<> transfer(QList<QUrl> urls, QUrl folder, bool move) override {
        calls.append({QStringLiteral("transfer"), urls, folder, move, {}});
        // Makes the function a coroutine that is already finished, so an awaiting caller goes
        // straight on.
        co_return;
    }
    QCoro::Task<> moveToTrash(QList<QUrl> urls) override {
        calls.append({QStringLiteral("moveToTrash"), urls, {}, false, {}});
        co_return;
    }
    QCoro::Task<> deleteNow(QList<QUrl> urls) override {
        calls.append({QStringLiteral("deleteNow"), urls, {}, false, {}});
        co_return;
    }
    void duplicate(const QList<QUrl> &urls) override {
        calls.append({QStringLiteral("duplicate"), urls, {}, false, {}});
    }
    void compress(const QList<QUrl> &urls) override {
        calls.append({QStringLiteral("compress"), urls, {}, false, {}});
    }
    Tarsel::Expected<QUrl, Tarsel::RenameError> newFolder(const QUrl &folder) override {
        // Recorded before the answer is fetched, so a call that the test answers with an error is
        // in the list too.
        calls.append({QStringLiteral("newFolder"), {}, folder, false, {}});
        return newFolderAnswer(folder);
    }
    Tarsel::Expected<QUrl, Tarsel::RenameError> rename(const QUrl &url,
                                                       const QString &name) override {
        calls.append({QStringLiteral("rename"), {url}, {}, false, name});
        return renameAnswer(url, name);
    }
    // Finishes without waiting for anyone to dismiss the message. Title and text share one field:
    // "Full" and "No space" are recorded as "Full|No space".
    QCoro::Task<> tell(QString title, QString message) override {
        calls.append({QStringLiteral("tell"), {}, {}, false, title + u'|' + message});
        co_return;
    }
};

} // namespace tarsel::test
