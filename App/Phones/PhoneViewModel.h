// The phone view's state for QML over one PhoneDevice: the filter, the shown list in rows of
// tiles under month headers, the picks (the device's selection) with click, Shift-click, month
// and select-all picking, the viewer, the copy bar's texts, the destination and its recent list,
// and the copy and move commands. The folder picker and the move confirmation are the view's;
// they come back here with the user's answer. Main thread.
#pragma once

#include "Phones/PhoneDevice.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class PhoneViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *device READ deviceObject WRITE setDeviceObject NOTIFY deviceChanged)
    // "All", "Photos" or "Videos".
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY shownChanged)
    // Tiles per row, from the view's width.
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY shownChanged)
    // The window shows a file browser beside the phone: copies go to its folder.
    Q_PROPERTY(bool sideBySide READ sideBySide WRITE setSideBySide NOTIFY destinationChanged)
    Q_PROPERTY(QUrl secondaryFolder READ secondaryFolder WRITE setSecondaryFolder NOTIFY
                   destinationChanged)
    Q_PROPERTY(bool secondaryWritable MEMBER secondaryWritable_ NOTIFY destinationChanged)
    // Rows of the grid: {section: title, items: [shown indexes]}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY shownChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownChanged)
    // Bumped whenever the picks change, for bindings that ask isPicked().
    Q_PROPERTY(int pickRevision READ pickRevision NOTIFY picksChanged)
    Q_PROPERTY(QString selectAllTitle READ selectAllTitle NOTIFY picksChanged)
    Q_PROPERTY(QString pickedSummary READ pickedSummaryText NOTIFY picksChanged)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY picksChanged)
    Q_PROPERTY(QString copyButtonText READ copyButtonTextNow NOTIFY picksChanged)
    Q_PROPERTY(QString mediaCountText READ mediaCountTextNow NOTIFY shownChanged)
    Q_PROPERTY(QUrl destination READ destination NOTIFY destinationChanged)
    Q_PROPERTY(QString destinationText READ destinationText NOTIFY destinationChanged)
    Q_PROPERTY(
        QVariantList recentDestinations READ recentDestinationsList NOTIFY destinationChanged)
    Q_PROPERTY(bool convertHEIC READ convertHEIC WRITE setConvertHEIC NOTIFY convertHEICChanged)
    Q_PROPERTY(bool canMove READ canMove NOTIFY deviceChanged)
    Q_PROPERTY(QString moveTitle READ moveTitle NOTIFY picksChanged)
    Q_PROPERTY(QString moveMessage READ moveMessage NOTIFY deviceChanged)
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)

public:
    explicit PhoneViewModel(QObject *parent = nullptr);

    QObject *deviceObject() const { return device_.get(); }
    void setDeviceObject(QObject *device);
    void setDevice(std::shared_ptr<PhoneDevice> device);
    QString filter() const { return filter_; }
    void setFilter(const QString &filter);
    int columns() const { return columns_; }
    void setColumns(int columns);
    bool sideBySide() const { return sideBySide_; }
    void setSideBySide(bool sideBySide);
    QUrl secondaryFolder() const { return secondaryFolder_; }
    void setSecondaryFolder(const QUrl &folder);

    // The device's media that the filter shows, newest first.
    std::vector<std::shared_ptr<PhoneMedia>> shown() const;
    QVariantList rows() const;
    int shownCount() const { return static_cast<int>(shown().size()); }
    Q_INVOKABLE QObject *media(int index) const;
    Q_INVOKABLE bool isPicked(int index) const;
    // Whether every item of the month is picked.
    Q_INVOKABLE bool sectionPicked(const QString &title) const;
    int pickRevision() const { return pickRevision_; }
    QString selectAllTitle() const;
    QString pickedSummaryText() const;
    int pickedCount() const;
    QString copyButtonTextNow() const;
    QString mediaCountTextNow() const;

    // Picking; `index` is a position in the shown list.
    Q_INVOKABLE void tap(int index, int clickCount, bool shift);
    Q_INVOKABLE void pick(int index, bool shift);
    Q_INVOKABLE void doubleClick(int index);
    Q_INVOKABLE void openFirstPicked();
    Q_INVOKABLE void toggleSelectAll();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void setSectionPicked(const QString &title, bool picked);
    Q_INVOKABLE void openViewer(int index);
    // A drag from the tile: the picks when it is picked, else the item alone.
    Q_INVOKABLE void startDrag(int index);
    // The tile menu's copies: the item joins the picks.
    Q_INVOKABLE void pickOnly(int index);

    // ---- destinations and copies ----
    QUrl destination() const;
    QString destinationText() const;
    std::vector<QUrl> recentDestinations() const;
    QVariantList recentDestinationsList() const;
    Q_INVOKABLE void rememberDestination(const QUrl &folder);
    bool convertHEIC() const;
    void setConvertHEIC(bool convert);
    bool canMove() const;
    QString moveTitle() const;
    QString moveMessage() const;
    QUrl picturesFolder() const;
    // The destination menu's "Drives" entries, read from the files workspace's destinations when
    // the menu opens: maps of id, title and url.
    Q_INVOKABLE QVariantList driveDestinations() const;
    // The folder of a place on this computer: "desktop", "documents" or "downloads".
    Q_INVOKABLE QUrl placeFolder(const QString &place) const;
    // Copies (or moves) the picks to the destination; without one, asks for a folder
    // (folderWanted) and copies into the folder chosen for this copy.
    Q_INVOKABLE void startCopy(bool move);
    // The folder chosen for a copy that asked for one.
    Q_INVOKABLE void copyTo(const QUrl &folder, bool move);
    // The "Move…" button: the confirmation, after a folder is chosen when there is none.
    Q_INVOKABLE void moveTapped();
    // The folder picker's answer when it was opened to pick a destination only.
    Q_INVOKABLE void folderChosen(const QUrl &folder);

signals:
    void deviceChanged();
    void shownChanged();
    void picksChanged();
    void destinationChanged();
    void convertHEICChanged();
    // The view shows the folder picker; with `thenCopy` the choice continues the copy or move.
    void folderWanted(bool thenCopy, bool move);
    void moveConfirmationWanted();
    void focusWanted();

private:
    void setPicks(QSet<MediaID> picks);
    void importTo(const QUrl &folder, bool move);

    std::shared_ptr<PhoneDevice> device_;
    QString filter_ = QStringLiteral("All");
    int columns_ = 4;
    bool sideBySide_ = false;
    QUrl secondaryFolder_;
    bool secondaryWritable_ = true;
    std::optional<MediaID> lastPicked_;
    int pickRevision_ = 0;
};

} // namespace Tarsel
