// Another program to drag files from, offering only Copy: a small window at a given place on
// the screen that starts a drag of the given files when the mouse is pressed and moved on it.
// It says on its standard output when it is shown ("ready"), when its drag starts ("dragging")
// and how the drag ended ("done copy", "done move" or "done none").
//
//   files_views_copy_source X Y FILE...
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

void say(const char *line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class SourceWindow final : public QRasterWindow {
public:
    explicit SourceWindow(QList<QUrl> urls) : urls_(std::move(urls)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), QColor(0x30, 0x60, 0x90));
    }
    void exposeEvent(QExposeEvent *event) override {
        QRasterWindow::exposeEvent(event);
        if (isExposed() && !shown_) {
            shown_ = true;
            say("ready");
        }
    }
    void mousePressEvent(QMouseEvent *event) override {
        pressed_ = true;
        pressedAt_ = event->position();
    }
    void mouseMoveEvent(QMouseEvent *event) override {
        if (!pressed_ || dragging_ || (event->position() - pressedAt_).manhattanLength() < 6)
            return;
        dragging_ = true;
        // Out of the mouse handler first, as the views do.
        QTimer::singleShot(0, this, [this] {
            auto *drag = new QDrag(this);
            auto *data = new QMimeData;
            data->setUrls(urls_);
            drag->setMimeData(data);
            say("dragging");
            const Qt::DropAction done = drag->exec(Qt::CopyAction, Qt::CopyAction);
            say(done == Qt::CopyAction ? "done copy"
                : done == Qt::MoveAction ? "done move"
                                         : "done none");
            QCoreApplication::quit();
        });
    }
    void mouseReleaseEvent(QMouseEvent *) override { pressed_ = false; }

private:
    QList<QUrl> urls_;
    QPointF pressedAt_;
    bool shown_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
};

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4)
        return 2;
    QList<QUrl> urls;
    for (const QString &path : arguments.mid(3))
        urls.append(QUrl::fromLocalFile(path));
    SourceWindow window(urls);
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry(arguments.at(1).toInt(), arguments.at(2).toInt(), 200, 120);
    window.show();
    return app.exec();
}
