// The browser's context menus: one list of entries built from a model and the clicked items (the
// item menu, or the background menu for none), shown by filling a Qt Quick Controls Menu or by
// FileMenuContent.
#pragma once

#include "Files/FileDestination.h"
#include "Files/FileItem.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Tarsel {

class FileBrowserModel;

class FileMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    struct Entry {
        enum class Type { action, submenu, separator };
        Type type = Type::separator;
        QString title;
        std::optional<QString> shortcut; // key signs, as shown: "⇧⌘N"
        bool enabled = true;
        bool destructive = false;
        std::function<void()> run;
        QList<Entry> entries; // of a submenu

        static Entry action(QString title, std::optional<QString> shortcut, bool enabled,
                            std::function<void()> run, bool destructive = false);
        static Entry submenu(QString title, QList<Entry> entries);
        static Entry separator();
    };

    explicit FileMenu(QObject *parent = nullptr) : QObject(parent) {}

    // The item menu for `items`, or the background menu when there are none.
    static QList<Entry> menuEntries(FileBrowserModel &model, const QList<FileItem> &items);
    // Replaces the items of `menu` (a Qt Quick Controls Menu) with `entries`; shortcut texts are
    // shown as key sequences (Ctrl for ⌘), not registered.
    static void fill(QObject *menu, const QList<Entry> &entries, bool showsShortcuts = true);
    // The key sequence of a shortcut text: ⇧ Shift, ⌥ Alt, ⌘ Ctrl, ⌫ Backspace, ↑ Up, the rest
    // its key. "Space" and "↩" give none.
    static std::optional<QKeySequence> keySequence(const QString &shortcut);

    // The destinations of Copy to and Move to; none until the workspace installs its own.
    static std::function<QList<FileDestination>()> destinationProvider;

    // For FileMenuContent: fills `menu` with the entries held by `entries`, shortcuts not shown.
    Q_INVOKABLE void fillContent(QObject *menu, const QVariant &entries);
    static QVariant wrap(const QList<Entry> &entries);
};

// Runs one entry's closure when its menu item is triggered; owned by the item.
class ClosureTarget : public QObject {
    Q_OBJECT
public:
    ClosureTarget(std::function<void()> run, QObject *parent)
        : QObject(parent), run_(std::move(run)) {}
public slots:
    void runAction() {
        if (run_)
            run_();
    }

private:
    std::function<void()> run_;
};

} // namespace Tarsel

Q_DECLARE_METATYPE(QList<Tarsel::FileMenu::Entry>)
