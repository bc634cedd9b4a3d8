// The one comparison of names that the app shows in order (drives, files): case-insensitive,
// accent-sensitive, numbers by value, by the collation rules of the app's interface language.
// It never depends on the process's locale, so a C locale (as on CI) sorts as a German one does.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

namespace Tarsel {

class LocalizedCompare {
public:
    // The comparison for a language code ("en", "de", ...); an unknown code gets the root rules.
    explicit LocalizedCompare(const QString &languageCode);
    ~LocalizedCompare();
    LocalizedCompare(const LocalizedCompare &) = delete;
    LocalizedCompare &operator=(const LocalizedCompare &) = delete;

    // The shared comparison for AppLanguage::current(), made on first use (the language changes
    // only with a relaunch). Safe to use from any thread.
    static const LocalizedCompare &shared();

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    int compare(QStringView a, QStringView b) const;
    // A key whose byte order (memcmp, QByteArray's operator<) is the order of compare().
    QByteArray sortKey(QStringView text) const;
    // The order of two keys made by sortKey().
    static int compareKeys(const QByteArray &a, const QByteArray &b);

private:
    struct Collator;
    std::unique_ptr<Collator> collator_;
};

} // namespace Tarsel
