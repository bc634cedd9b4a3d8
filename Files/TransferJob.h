// The observable record of one long file operation: a copy, a move, a phone import or a
// compression. The transfer centre lists it, the code doing the work drives it, and the transfer
// panel shows its title, progress and status line. Main thread only; the one thing shared with
// the worker is its TransferControl.
#pragma once

#include "Files/Transfers/CopyEngine.h"
#include "Files/Transfers/TransferControl.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tarsel {

class TransferJob : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the transfer operations")
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount WRITE setItemCount NOTIFY itemCountChanged)
    Q_PROPERTY(QString destinationName READ destinationName CONSTANT)
    Q_PROPERTY(QUrl destination READ destination CONSTANT)
    Q_PROPERTY(StateKind state READ stateKind NOTIFY stateChanged)
    // The kind and the state by name ("copy", "compress"; "running", "failed"), for the views.
    Q_PROPERTY(QString kindName READ kindName CONSTANT)
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(bool isPaused READ isPaused WRITE setPaused NOTIFY isPausedChanged)
    Q_PROPERTY(qint64 totalBytes READ totalBytes WRITE setTotalBytes NOTIFY totalBytesChanged)
    Q_PROPERTY(qint64 doneBytes READ doneBytes WRITE setDoneBytes NOTIFY doneBytesChanged)
    Q_PROPERTY(int filesDone READ filesDone WRITE setFilesDone NOTIFY filesDoneChanged)
    Q_PROPERTY(double bytesPerSecond READ bytesPerSecond NOTIFY bytesPerSecondChanged)
    Q_PROPERTY(qint64 checkedBytes READ checkedBytes NOTIFY checkedBytesChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    Q_PROPERTY(QList<QUrl> resultURLs READ resultURLs WRITE setResultURLs NOTIFY resultURLsChanged)
    Q_PROPERTY(QString note READ noteText NOTIFY noteChanged)
    // Computed from the above; they change with any of them.
    Q_PROPERTY(QString title READ title NOTIFY displayChanged)
    Q_PROPERTY(double progress READ progress NOTIFY displayChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY displayChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY displayChanged)

public:
    enum class Kind { copy, move, importMedia, compress };
    Q_ENUM(Kind)
    enum class StateKind { failed, preparing, running, finished, cancelled };
    Q_ENUM(StateKind)

    // A life-cycle state; a failure carries its message.
    struct State {
        StateKind kind = StateKind::preparing;
        QString message; // a failure's message

        State(StateKind kind = StateKind::preparing, QString message = {})
            : kind(kind), message(std::move(message)) {}
        static State failed(QString message) { return {StateKind::failed, std::move(message)}; }
        bool operator==(const State &) const = default;
    };

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    TransferJob(Kind kind, int itemCount, QString destinationName, QUrl destination,
                QObject *parent = nullptr);
    // A job owned by shared pointers that QML may still show for a moment after the last one is
    // dropped: it is deleted on the next turn of its thread's event loop.
    static std::shared_ptr<TransferJob> make(Kind kind, int itemCount, QString destinationName,
                                             QUrl destination);

    const QUuid &id() const { return id_; }
    QString idText() const { return id_.toString(QUuid::WithoutBraces); }
    Kind kind() const { return kind_; }
    int itemCount() const { return itemCount_; }
    void setItemCount(int count);
    const QString &destinationName() const { return destinationName_; }
    const QUrl &destination() const { return destination_; }
    // The flags shared with the worker.
    const std::shared_ptr<TransferControl> &control() const { return control_; }

    // Root URLs of the volumes the job reads from or writes to.
    QList<QUrl> volumes;
    // The job reads every copy back: the work counted is doubled.
    bool checks = false;
    // The time the speed is sampled by; the steady clock unless a test sets its own.
    Clock clock;

    const State &state() const { return state_; }
    StateKind stateKind() const { return state_.kind; }
    QString kindName() const;
    QString stateName() const;
    QString failureMessage() const { return state_.message; }
    void setState(State state);
    bool isPaused() const { return isPaused_; }
    // Also writes the control's flag, every time.
    void setPaused(bool paused);
    qint64 totalBytes() const { return totalBytes_; }
    void setTotalBytes(qint64 bytes);
    qint64 doneBytes() const { return doneBytes_; }
    void setDoneBytes(qint64 bytes);
    int filesDone() const { return filesDone_; }
    void setFilesDone(int files);
    double bytesPerSecond() const { return bytesPerSecond_; }
    qint64 checkedBytes() const { return checkedBytes_; }
    bool checking() const { return checking_; }
    const QList<QUrl> &resultURLs() const { return resultURLs_; }
    void setResultURLs(QList<QUrl> urls);
    const std::optional<QString> &note() const { return note_; }
    QString noteText() const { return note_.value_or(QString()); }
    void setNote(std::optional<QString> note);

    QString title() const;
    double progress() const;
    bool isActive() const;
    QString statusLine() const;

    // One progress report of the copy engine.
    void update(const CopyEngine::Progress &progress);
    // The counts after a successful run.
    void setDone(qint64 bytes, int files);
    // Resamples the speed from the byte counts (at most every 0.5 s).
    void sampleSpeed();

signals:
    void itemCountChanged();
    void stateChanged();
    void isPausedChanged();
    void totalBytesChanged();
    void doneBytesChanged();
    void filesDoneChanged();
    void bytesPerSecondChanged();
    void checkedBytesChanged();
    void checkingChanged();
    void resultURLsChanged();
    void noteChanged();
    void displayChanged();

private:
    struct Sample {
        std::chrono::steady_clock::time_point time;
        int64_t bytes = 0;
    };
    std::chrono::steady_clock::time_point now() const;
    int64_t workTotal() const;

    const QUuid id_;
    const Kind kind_;
    int itemCount_;
    const QString destinationName_;
    const QUrl destination_;
    const std::shared_ptr<TransferControl> control_;
    State state_;
    bool isPaused_ = false;
    qint64 totalBytes_ = 0;
    qint64 doneBytes_ = 0;
    int filesDone_ = 0;
    double bytesPerSecond_ = 0;
    qint64 checkedBytes_ = 0;
    bool checking_ = false;
    QList<QUrl> resultURLs_;
    std::optional<QString> note_;
    std::optional<Sample> lastSample_;
};

// "a few seconds left", "about 12 seconds left", "about a minute left", "about 5 minutes left",
// "about 1.5 hours left".
QString timeLeftText(double seconds);

} // namespace Tarsel
