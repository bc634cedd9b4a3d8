// Where the tray panel opens: beside its anchor, inside the available geometry of the screen.
#include "App/WindowPlacement.h"

#include <QTest>

using Tarsel::trayPanelPosition;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void trayPanel_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QPoint>("position");
        const QRect belowTopPanel(0, 28, 1280, 996); // a panel 28 high along the top
        const QRect aboveBottomPanel(0, 0, 1280, 984);
        // Across, the panel is centred on the icon: 609 less half of 340 is 439. Down, it keeps 4
        // pixels from the top of the available area: 28 + 4 = 32.
        QTest::newRow("below an icon in a top panel")
            << belowTopPanel << QRect(600, 4, 20, 20) << QPoint(439, 32);
        // Measured from the bottom of the available area: 984 - 450 - 4 = 530.
        QTest::newRow("above an icon in a bottom panel")
            << aboveBottomPanel << QRect(600, 994, 20, 20) << QPoint(439, 530);
        // Centring would give 1269 - 170 = 1099, which runs off the screen; the limit is 1280 -
        // 340 - 4 = 936.
        QTest::newRow("an icon at the right edge keeps the panel on the screen")
            << belowTopPanel << QRect(1260, 4, 20, 20) << QPoint(936, 32);
        QTest::newRow("an icon at the left edge")
            << belowTopPanel << QRect(0, 4, 20, 20) << QPoint(4, 32);
        // This area starts at x 1280 and ends at 3200, so the limit is 3200 - 340 - 4 = 2856.
        QTest::newRow("a second screen to the right")
            << QRect(1280, 28, 1920, 1052) << QRect(3180, 4, 20, 20) << QPoint(2856, 32);
        // No edge interferes: 640 - 170 = 470 across, and 4 pixels below the one-pixel anchor, 500
        // + 1 + 4 = 505.
        QTest::newRow("the pointer in the middle of the screen")
            << aboveBottomPanel << QRect(640, 500, 1, 1) << QPoint(470, 505);
    }
    void trayPanel() {
        QFETCH(QRect, available);
        QFETCH(QRect, anchor);
        QFETCH(QPoint, position);
        const QSize panel(340, 450);
        const QPoint at = trayPanelPosition(available, panel, anchor);
        QCOMPARE(at, position);
        // Guards the rows themselves too: an expected position that let the panel stick out would
        // fail here.
        QVERIFY(available.contains(QRect(at, panel)));
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "WindowPlacement_qtest.moc"
