/*
 * Keeps one domain's settings in a QSettings INI file and converts what it reads back. The setters
 * and remove sync at once instead of leaving the write to a later flush by QSettings; setDate gets
 * this by going through setValue. The readers for booleans and dates take both the type set in
 * this process and the text that a later process loads.
 */
#include "Platform/UserDefaults/UserDefaults.h"

#include <QDir>
#include <QStandardPaths>

namespace Tarsel {

QString UserDefaults::folder() {
    // An empty or relative XDG_CONFIG_HOME is ignored in favour of ~/.config, so the folder
    // doesn't depend on the working directory.
    const QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString root = base.isEmpty() || !QDir::isAbsolutePath(base)
                             ? QDir::homePath() + QStringLiteral("/.config")
                             : base;
    return root + QStringLiteral("/tarsel");
}

UserDefaults::UserDefaults(const QString &domain)
    : domain_(domain),
      settings_(std::make_unique<QSettings>(folder() + '/' + domain + QStringLiteral(".ini"),
                                            QSettings::IniFormat)) {}

UserDefaults &UserDefaults::standard() {
    static UserDefaults defaults(QStringLiteral("com.tarsel.app"));
    return defaults;
}

bool UserDefaults::contains(const QString &key) const {
    return settings_->contains(key);
}

QVariant UserDefaults::value(const QString &key) const {
    return settings_->value(key);
}

std::optional<QString> UserDefaults::string(const QString &key) const {
    const QVariant stored = settings_->value(key);
    // Lists are refused before the conversion test because a QStringList of one element would
    // convert to a QString. QSettings loads an unquoted INI value with commas, such as a,b, as a
    // list, so that gives nullopt too.
    if (!stored.isValid() || stored.typeId() == QMetaType::QVariantList ||
        stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QVariantMap)
        return std::nullopt;
    if (!stored.canConvert<QString>())
        return std::nullopt;
    return stored.toString();
}

bool UserDefaults::boolValue(const QString &key) const {
    const QVariant stored = settings_->value(key);
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    // The match is exact: "TRUE", "1" and a stored number 1 read as false.
    return stored.typeId() == QMetaType::QString && stored.toString() == QStringLiteral("true");
}

std::optional<QDateTime> UserDefaults::date(const QString &key) const {
    const QVariant stored = settings_->value(key);
    if (stored.typeId() == QMetaType::QDateTime && stored.toDateTime().isValid())
        return stored.toDateTime();
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(stored.toString(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

QStringList UserDefaults::keys() const {
    return settings_->allKeys();
}

void UserDefaults::setValue(const QString &key, const QVariant &value) {
    settings_->setValue(key, value);
    settings_->sync();
}

void UserDefaults::setDate(const QString &key, const QDateTime &date) {
    // UTC text ends in Z, so date() recovers the same instant whatever the local time zone is, to
    // the millisecond. An invalid date becomes empty text, which date() answers with nullopt.
    setValue(key, date.toUTC().toString(Qt::ISODateWithMs));
}

void UserDefaults::remove(const QString &key) {
    settings_->remove(key);
    settings_->sync();
}

void UserDefaults::sync() {
    settings_->sync();
}

} // namespace Tarsel
