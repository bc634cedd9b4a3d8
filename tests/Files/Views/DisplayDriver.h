// Real input on a real display for the views' tests under an X server (run-on-display): xdotool
// commands run one after another, each once the state it waits for holds (a drag of the views
// running or not, a property of an item, a line from a program the test started), so a drag's
// steps keep their order under load without waiting for a time. Steps run from a timer of their
// own, so they go on while a drag runs its own event loop. As the singleton DisplayDriver of
// Tarsel.Files.Views.Testing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QVariantList>

#include <memory>

namespace Tarsel::test {

class DisplayDriver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit DisplayDriver(QObject *parent = nullptr);
    ~DisplayDriver() override;

    // Whether xdotool can be run (the tests skip without it).
    Q_INVOKABLE bool available() const;
    // The drop rule reads the keys the X server has down (as in the app), not the tests' own.
    Q_INVOKABLE void useWindowSystemKeys();
    // Runs `steps`: each a map with "xdotool" (its arguments) and, optionally, what it waits for
    // first: "drag" (true: a drag of the views runs; false: none does), "object" + "property" +
    // "value" (the property has that value), "output" (the started program has written that
    // line). A step that waits longer than 30 s stops the run with an error.
    Q_INVOKABLE void drive(const QVariantList &steps);
    // Starts `program` with `arguments`; its output lines are kept for "output" steps.
    Q_INVOKABLE void startProgram(const QString &program, const QStringList &arguments);
    Q_INVOKABLE QStringList programOutput() const { return output_; }
    // The folder of this test program (its helper programs lie beside it).
    Q_INVOKABLE QString programFolder() const;

    bool running() const { return next_ < steps_.size() || xdotool_; }
    QString error() const { return error_; }

signals:
    void changed();

private:
    void poll();
    bool ready(const QVariantMap &step) const;
    void fail(const QString &error);

    QVariantList steps_;
    qsizetype next_ = 0;
    QTimer timer_;
    int waited_ = 0;
    QPointer<QProcess> xdotool_;
    std::unique_ptr<QProcess> program_;
    QStringList output_;
    QString error_;
};

} // namespace Tarsel::test
