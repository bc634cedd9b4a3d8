// Get Info's measuring of a folder: the walk runs on a thread of its own and is stopped when the
// sheet closes (or this object goes), so a closed sheet leaves no walk holding the drive busy.
// The text: "Calculating…" until the walk ends; the total; "—" when the folder couldn't be read
// at all; the total with "(some items couldn't be read)" when parts of it couldn't.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <stop_token>

namespace Tarsel {

class FolderMeasure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool running READ running NOTIFY resultChanged)
    Q_PROPERTY(QString text READ text NOTIFY resultChanged)
    Q_PROPERTY(double totalBytes READ totalBytes NOTIFY resultChanged)

public:
    explicit FolderMeasure(QObject *parent = nullptr) : QObject(parent) {}
    ~FolderMeasure() override;

    QUrl url() const { return url_; }
    // Starts measuring the folder (stopping a walk of another).
    void setUrl(const QUrl &url);
    bool running() const { return running_; }
    QString text() const { return text_; }
    double totalBytes() const { return double(totalBytes_); }
    // Stops the walk; its result is dropped.
    Q_INVOKABLE void stop();

signals:
    void urlChanged();
    void resultChanged();

private:
    QUrl url_;
    std::shared_ptr<std::stop_source> stop_;
    bool running_ = false;
    QString text_;
    qint64 totalBytes_ = 0;
};

} // namespace Tarsel
