// The sides of the window buttons from the desktop's button layout text.
#include "Platform/Desktop/WindowButtonLayout.h"

#include <QTest>

using Platform::Desktop::WindowButtonLayout;
using Sides = WindowButtonLayout::Sides;
// Lets Qt Test keep a Sides value in a data column and fetch it again.
Q_DECLARE_METATYPE(Sides)

class WindowButtonLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The colon parts the left side from the right; each expected value lists the leading buttons
    // first, then the trailing ones.
    void sides_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Sides>("sides");
        const QStringList all{"minimize", "maximize", "close"};
        QTest::newRow("GNOME's default") << "appmenu:close" << Sides{{}, {"close"}};
        QTest::newRow("all on the right") << "appmenu:minimize,maximize,close" << Sides{{}, all};
        QTest::newRow("on the left, as elementary")
            << "close:maximize" << Sides{{"close"}, {"maximize"}};
        QTest::newRow("on the left, in their order")
            << "close,minimize,maximize:" << Sides{{"close", "minimize", "maximize"}, {}};
        // On the left "icon" and "spacer" are dropped and " close " is trimmed; on the right
        // "menu" and the second "minimize" go.
        QTest::newRow("spacers, unknown names and repeats left out")
            << " icon, close ,spacer:menu,minimize,minimize" << Sides{{"close"}, {"minimize"}};
        // Nothing known: close alone on the right.
        QTest::newRow("empty") << "" << Sides{{}, {"close"}};
        // Both names are known, but without a colon they belong to neither side, so the fallback
        // applies.
        QTest::newRow("no colon") << "close,minimize" << Sides{{}, {"close"}};
        QTest::newRow("no buttons") << "appmenu:" << Sides{{}, {"close"}};
    }
    void sides() {
        QFETCH(QString, layout);
        QFETCH(Sides, sides);
        const Sides parsed = WindowButtonLayout::parse(layout);
        QCOMPARE(parsed.leading, sides.leading);
        QCOMPARE(parsed.trailing, sides.trailing);
    }

    void withoutAPortalCloseIsOnTheRight() {
        // No connection of this name was opened, so the object is not connected to a bus and the
        // layout has to start from its fallback.
        WindowButtonLayout layout(QDBusConnection(QStringLiteral("none")));
        QCOMPARE(layout.leading(), QStringList());
        QCOMPARE(layout.trailing(), QStringList{"close"});
    }
};

QTEST_GUILESS_MAIN(WindowButtonLayoutTest)
#include "WindowButtonLayout_qtest.moc"
