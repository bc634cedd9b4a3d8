// The icon grid's view state and rules: the column count of a width, the anchor of Shift-click
// ranges, clicks, the arrow keys and the grid's other keys, over one browser. Main thread only.
#pragma once

#include "Files/FileBrowserModel.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class FileGridState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *browser READ browserObject WRITE setBrowser NOTIFY browserChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(QUrl anchor READ anchor NOTIFY anchorChanged)

public:
    static constexpr double tileWidth = 116;
    static constexpr double spacing = 8;
    static constexpr double padding = 16;

    explicit FileGridState(QObject *parent = nullptr) : QObject(parent) {}

    QObject *browserObject() const { return browser_; }
    void setBrowser(QObject *browser);
    int columns() const { return columns_; }
    void setColumns(int columns);
    QUrl anchor() const { return anchor_; }

    // ⌊(width − 32 + spacing) ÷ (tile + spacing)⌋, at least 1.
    static int columnCount(double width);
    Q_INVOKABLE int columnsFor(double width) const { return columnCount(width); }
    // A click on a tile: a double click opens it; else Ctrl toggles it, Shift selects the range
    // from the anchor, a plain click selects it alone.
    Q_INVOKABLE void click(const QUrl &url, int modifiers, int clickCount);
    // A click on empty space: nothing selected, the anchor kept.
    Q_INVOKABLE void clickEmpty();
    // The grid's keys; true when handled (every key it knows, whatever the browser then does).
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    // Moves the selection by `delta` items from the first selected one (clamped).
    Q_INVOKABLE void moveSelection(int delta);
    // The items a menu on that tile applies to: the selection when the tile is in it, else the
    // tile alone (the selection is not changed).
    Q_INVOKABLE QList<QUrl> menuURLs(const QUrl &url) const;

signals:
    void browserChanged();
    void columnsChanged();
    void anchorChanged();

private:
    void setAnchor(const QUrl &url);
    int indexOf(const QUrl &url) const;

    QPointer<FileBrowserModel> browser_;
    int columns_ = 6;
    QUrl anchor_;
};

} // namespace Tarsel
