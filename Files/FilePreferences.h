// The browser's stored preferences, each written back as soon as it is set.
#pragma once

#include <QObject>
#include <QString>

namespace Tarsel {

class FilePreferences : public QObject {
    Q_OBJECT
    Q_PROPERTY(ViewMode viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    // The view mode as QML reads it: "list" or "icons".
    Q_PROPERTY(QString mode READ modeName WRITE setModeName NOTIFY viewModeChanged)
    Q_PROPERTY(bool showHidden READ showHidden WRITE setShowHidden NOTIFY showHiddenChanged)
    Q_PROPERTY(bool checkCopies READ checkCopies WRITE setCheckCopies NOTIFY checkCopiesChanged)
public:
    enum class ViewMode { list, icons };
    Q_ENUM(ViewMode)

    static constexpr const char *viewModeKey = "files.viewMode";
    static constexpr const char *showHiddenKey = "files.showHidden";
    static constexpr const char *checkCopiesKey = "files.checkCopies";

    // Read from the app's settings on first use.
    static FilePreferences &shared();
    // Reads the stored values again (for tests that change the settings underneath).
    void reload();

    ViewMode viewMode() const { return viewMode_; }
    bool showHidden() const { return showHidden_; }
    bool checkCopies() const { return checkCopies_; }
    void setViewMode(ViewMode mode);
    QString modeName() const { return viewMode_ == ViewMode::icons ? u"icons"_qs : u"list"_qs; }
    void setModeName(const QString &name) {
        setViewMode(name == u"icons" ? ViewMode::icons : ViewMode::list);
    }
    void setShowHidden(bool show);
    void setCheckCopies(bool check);

signals:
    void viewModeChanged();
    void showHiddenChanged();
    void checkCopiesChanged();

private:
    FilePreferences();

    ViewMode viewMode_ = ViewMode::list;
    bool showHidden_ = false;
    bool checkCopies_ = false;
};

} // namespace Tarsel
