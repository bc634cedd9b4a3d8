// A phone or camera plugged in: its name, how far connecting got, how many photos and videos it
// holds and whether an import runs. Main thread only.
#pragma once

#include <QObject>
#include <QString>

namespace Tarsel {

class PhoneDevice : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(int mediaCount READ mediaCount NOTIFY mediaChanged)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)
    Q_PROPERTY(QString deviceSymbol READ deviceSymbol CONSTANT)
    Q_PROPERTY(QString sidebarStatus READ sidebarStatus NOTIFY sidebarStatusChanged)
    // True while the sidebar shows a spinner for it: connecting, waiting for trust or importing.
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY sidebarStatusChanged)

public:
    enum class State { connecting, waitingForTrust, loading, ready, failed };
    enum class Kind { iPad, iPhone, camera };

    PhoneDevice(QString id, QString name, Kind kind, QObject *parent = nullptr);

    QString id() const { return id_; }
    QString name() const { return name_; }
    void setName(QString name);
    State state() const { return state_; }
    QString stateName() const;
    QString failureMessage() const { return failureMessage_; }
    // `message` is kept only for `failed`.
    void setState(State state, QString message = {});
    int mediaCount() const { return mediaCount_; }
    void setMediaCount(int count);
    bool isImporting() const { return isImporting_; }
    void setImporting(bool importing);
    Kind kind() const { return kind_; }
    QString deviceSymbol() const;
    QString sidebarStatus() const;
    bool isWorking() const;

signals:
    void nameChanged();
    void stateChanged();
    void mediaChanged();
    void isImportingChanged();
    void sidebarStatusChanged();

private:
    QString id_;
    QString name_;
    Kind kind_;
    State state_ = State::connecting;
    QString failureMessage_;
    int mediaCount_ = 0;
    bool isImporting_ = false;
};

// The sidebar's status line of a phone; the count is written with the locale's grouping.
QString phoneSidebarStatus(PhoneDevice::State state, int mediaCount, bool importing);

} // namespace Tarsel
