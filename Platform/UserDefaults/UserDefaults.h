// The app's settings: one INI file per domain under $XDG_CONFIG_HOME/tarsel/ (~/.config/tarsel/
// when the variable is unset), named after the domain ("com.tarsel.app.ini"). Keys are dotted names
// ("install.kind"). Values read back from the file as text in a new process, so the readers accept
// the texts "true" and "false" for booleans and ISO 8601 texts for dates.
#pragma once

#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace Tarsel {

class UserDefaults {
public:
    // The domain's file in the settings folder.
    explicit UserDefaults(const QString &domain);
    // The app's own domain, "com.tarsel.app".
    static UserDefaults &standard();
    // The folder that holds every domain's file.
    static QString folder();

    const QString &domain() const { return domain_; }

    bool contains(const QString &key) const;
    QVariant value(const QString &key) const;
    // The value when it is text (numbers and booleans written by us read back as text too).
    std::optional<QString> string(const QString &key) const;
    // True for a stored true or "true"; false for anything else, nothing stored included.
    bool boolValue(const QString &key) const;
    // A stored date, or an ISO 8601 text of one.
    std::optional<QDateTime> date(const QString &key) const;
    // Every key stored in this domain.
    QStringList keys() const;

    void setValue(const QString &key, const QVariant &value);
    void setDate(const QString &key, const QDateTime &date);
    void remove(const QString &key);
    // Writes pending changes to the file.
    void sync();

private:
    QString domain_;
    std::unique_ptr<QSettings> settings_;
};

} // namespace Tarsel
