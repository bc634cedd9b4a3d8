#include "Phones/PhoneDevice.h"

#include "Platform/Bundle/Localized.h"

#include <QLocale>

namespace Tarsel {

PhoneDevice::PhoneDevice(QString id, QString name, Kind kind, QObject *parent)
    : QObject(parent), id_(std::move(id)), name_(std::move(name)), kind_(kind) {}

void PhoneDevice::setName(QString name) {
    if (name == name_)
        return;
    name_ = std::move(name);
    emit nameChanged();
}

QString PhoneDevice::stateName() const {
    switch (state_) {
    case State::connecting:
        return QStringLiteral("connecting");
    case State::waitingForTrust:
        return QStringLiteral("waitingForTrust");
    case State::loading:
        return QStringLiteral("loading");
    case State::ready:
        return QStringLiteral("ready");
    case State::failed:
        return QStringLiteral("failed");
    }
    return {};
}

void PhoneDevice::setState(State state, QString message) {
    if (state != State::failed)
        message.clear();
    if (state == state_ && message == failureMessage_)
        return;
    state_ = state;
    failureMessage_ = std::move(message);
    emit stateChanged();
    emit sidebarStatusChanged();
}

void PhoneDevice::setMediaCount(int count) {
    if (count == mediaCount_)
        return;
    mediaCount_ = count;
    emit mediaChanged();
    emit sidebarStatusChanged();
}

void PhoneDevice::setImporting(bool importing) {
    if (importing == isImporting_)
        return;
    isImporting_ = importing;
    emit isImportingChanged();
    emit sidebarStatusChanged();
}

QString PhoneDevice::deviceSymbol() const {
    switch (kind_) {
    case Kind::iPad:
        return QStringLiteral("ipad");
    case Kind::iPhone:
        return QStringLiteral("iphone");
    case Kind::camera:
        return QStringLiteral("camera");
    }
    return {};
}

QString PhoneDevice::sidebarStatus() const {
    return phoneSidebarStatus(state_, mediaCount_, isImporting_);
}

bool PhoneDevice::isWorking() const {
    return state_ == State::connecting || state_ == State::waitingForTrust || isImporting_;
}

QString phoneSidebarStatus(PhoneDevice::State state, int mediaCount, bool importing) {
    switch (state) {
    case PhoneDevice::State::connecting:
    case PhoneDevice::State::loading:
        return localized("Reading photos…");
    case PhoneDevice::State::waitingForTrust:
        return localized("Unlock it and tap Trust");
    case PhoneDevice::State::ready:
        if (importing)
            return localized("Importing…");
        return localized("%1 photos and videos").arg(QLocale().toString(mediaCount));
    case PhoneDevice::State::failed:
        return localized("Couldn't connect");
    }
    return {};
}

} // namespace Tarsel
