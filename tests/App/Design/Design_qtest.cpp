// The design system's C++ side, and its components read through what a screen reader sees
// (QAccessible), in a real Qt Quick window.
#include "App/Design/ContinuousCorners.h"
#include "App/Design/Design.h"
#include "App/Design/Springs.h"
#include "App/Design/Symbols.h"
#include "App/Design/Theme.h"
#include "Platform/Accessibility/ReduceMotion.h"

#include <QAccessible>
#include <QAnimationDriver>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <numbers>

// Pulls the statically linked QML module into this executable. Nothing else here refers to the
// plugin class, and without it the scenes' import of Tarsel.Design could fail.
Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)

using namespace Tarsel::Design;

namespace {

// A snapshot of one accessible node: role, name and description are copied when collected and
// don't follow later changes, while iface points at the live object. That pointer isn't owned and
// must not be used once the view is gone.
struct Element {
    QAccessible::Role role;
    QString name;
    QString description;
    QAccessibleInterface *iface;
};

// Walks the tree depth first and appends a parent before its children, so among nodes of the same
// name the outermost comes first. A null interface, which Qt may return for a child, ends that
// branch.
void collect(QAccessibleInterface *iface, QList<Element> &out) {
    if (!iface)
        return;
    out.append({iface->role(), iface->text(QAccessible::Name),
                iface->text(QAccessible::Description), iface});
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out);
}

// Drives Qt's animations by a clock the test moves, so that timings are checked exactly whatever
// the machine's load.
class SteppedAnimationDriver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return now; }
    // The clock has to move before advance(), because advance() makes the running animations read
    // elapsed() and set their values from it.
    void step(qint64 ms) {
        now += ms;
        advance();
    }

private:
    qint64 now = 0;
};

} // namespace

class DesignTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> show(const QByteArray &qml) {
        auto view = std::make_unique<QQuickView>();
        // The engine must know the import path before setData compiles the scene, since the
        // scene's second line imports the module.
        addImportPath(*view->engine());
        view->setColor(Qt::black);
        QQmlComponent component(view->engine());
        component.setData("import QtQuick\nimport Tarsel.Design\n" + qml, QUrl());
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root)
            qWarning() << component.errors();
        view->setContent(QUrl(), &component, root);
        view->show();
        // Waits until the window is really on screen, so callers inspect a scene that is being
        // shown. Null means it was not exposed in time, and callers check for that before touching
        // the root object.
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase() {
        install(*qGuiApp);
        // Pins the setting for the whole run, so that a machine set to reduce motion can't alter
        // the animations measured below.
        Platform::ReduceMotion::shared().setEnabledForTesting(false);
    }

    // Each row gives the response in seconds and the damping ratio. The first three are below 1
    // and overshoot; the last is exactly 1, where the spring reaches its target without passing
    // it.
    void spring_data() {
        QTest::addColumn<double>("response");
        QTest::addColumn<double>("damping");
        QTest::newRow("snappy") << 0.3 << 0.72;
        QTest::newRow("soft") << 0.4 << 0.82;
        QTest::newRow("root view") << 0.36 << 0.86;
        QTest::newRow("critical") << 0.3 << 1.0;
    }
    void spring() {
        QFETCH(double, response);
        QFETCH(double, damping);
        const Spring spring{response, damping};
        const QEasingCurve curve = spring.easingCurve();
        // The easing curve spreads the motion over this time: progress 0 is the release and
        // progress 1 the settling time, in seconds.
        const double total = spring.settlingTime();
        QCOMPARE(curve.valueForProgress(0), 0.0);
        QCOMPARE(curve.valueForProgress(1), 1.0);
        // The overshoot of a damped oscillator released from rest: e^(-πζ/√(1-ζ²)).
        double peak = 0;
        // Reads the curve at 1,001 evenly spaced points. The true top may fall between two of
        // them, which is one reason the comparison below allows 0.002.
        for (int i = 0; i <= 1000; ++i)
            peak = std::max(peak, curve.valueForProgress(i / 1000.0));
        // For a damping of 0.72 the exponent is -π · 0.72 / √(1 - 0.5184) ≈ -3.26, so the
        // overshoot is about 0.038 and the peak about 1.038. At a damping of 1 the root is zero
        // and the formula would divide by it, hence the separate case.
        const double overshoot =
            damping < 1 ? std::exp(-std::numbers::pi * damping / std::sqrt(1 - damping * damping))
                        : 0;
        QVERIFY2(std::abs(peak - (1 + overshoot)) < 2e-3, qPrintable(QString::number(peak)));
        // Settled: within a thousandth from the settling time on.
        for (double t = total; t < 2 * total; t += total / 50)
            QVERIFY(std::abs(spring.position(t) - 1) <= 1.001e-3);
        QVERIFY(std::abs(spring.position(0.8 * total) - 1) > 0 || damping >= 1);
        // The animation token lasts as long as the spring takes to settle.
        QCOMPARE(AnimationToken::makeSpring(response, damping).duration, int(total * 1000 + 0.5));
    }

    void easeCurves() {
        const QEasingCurve out = easeOutCurve();
        const QEasingCurve inOut = easeInOutCurve();
        QCOMPARE(out.valueForProgress(0), 0.0);
        QCOMPARE(out.valueForProgress(1), 1.0);
        QVERIFY(std::abs(inOut.valueForProgress(0.5) - 0.5) < 1e-6);
        // Ease-out starts fast and ends slowly; ease-in-out is symmetric.
        QVERIFY(out.valueForProgress(0.25) > 0.25 + 0.1);
        QVERIFY(std::abs(inOut.valueForProgress(0.2) + inOut.valueForProgress(0.8) - 1) < 1e-6);
        double last = 0;
        // Each of the hundred samples must be at least as large as the one before, so the curve
        // never runs backwards; the comparison starts from 0.
        for (int i = 1; i <= 100; ++i) {
            const double v = out.valueForProgress(i / 100.0);
            QVERIFY(v >= last);
            last = v;
        }
    }

    // Each row gives a rectangle's size and corner radius, a point measured from its top left
    // corner, and whether that point lies within the rounded shape.
    void continuousCorners_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("centre") << 100.0 << 34.0 << 10.0 << QPointF(50, 17) << true;
        QTest::newRow("corner pixel") << 100.0 << 34.0 << 10.0 << QPointF(0.5, 0.5) << false;
        QTest::newRow("far corner") << 100.0 << 34.0 << 10.0 << QPointF(99.5, 33.5) << false;
        QTest::newRow("flat edge") << 100.0 << 34.0 << 10.0 << QPointF(0.5, 17) << true;
        QTest::newRow("top edge") << 100.0 << 34.0 << 10.0 << QPointF(50, 0.5) << true;
        // Inside a circular corner of the same radius (whose edge is straight from 10 on), but
        // outside the continuous one, which leaves the edge earlier and more gently.
        QTest::newRow("not circular") << 100.0 << 34.0 << 10.0 << QPointF(9, 0.1) << false;
        // Pairs with the row above. At x = 9 a circle of radius 10 has its edge 10 - √99 ≈ 0.05
        // below the top, so 0.1 would be inside it. At x = 12 a point 0.6 down must be inside,
        // which limits how far the continuous curve may dip there.
        QTest::newRow("leaves the edge gently")
            << 100.0 << 34.0 << 10.0 << QPointF(12, 0.6) << true;
        QTest::newRow("circle of a small capsule") << 6.0 << 6.0 << 3.0 << QPointF(3, 3) << true;
        // A radius of half the side makes the shape a circle about (3, 3). This point is 2.6 away
        // on both axes, about 3.68 in all, which is beyond the radius of 3.
        QTest::newRow("outside a small capsule") << 6.0 << 6.0 << 3.0 << QPointF(0.4, 0.4) << false;
        // A radius of 30 is more than half of either side. The shape must still be usable, with
        // its centre inside.
        QTest::newRow("radius beyond the sides") << 40.0 << 24.0 << 30.0 << QPointF(20, 12) << true;
        QTest::newRow("square corners") << 10.0 << 10.0 << 0.0 << QPointF(0.1, 0.1) << true;
    }
    void continuousCorners() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, radius);
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        ContinuousCorners corners;
        QCOMPARE(corners.contains(width, height, radius, point.x(), point.y()), inside);
    }

    void continuousCornersStayInsideTheirBounds() {
        for (const QRectF &rect :
             {QRectF(0, 0, 100, 34), QRectF(0, 0, 6, 6), QRectF(0, 0, 300, 52)}) {
            const QPainterPath path = continuousRectangle(rect, 14);
            // The margin of a millionth absorbs floating-point rounding. The radius of 14 is
            // larger than half the 6 by 6 rectangle, so this also covers a corner that has to be
            // cut down to fit.
            QVERIFY(rect.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(path.boundingRect()));
            // Staying inside isn't enough, as a path that shrank would pass too; it must also span
            // the full width.
            QVERIFY(path.boundingRect().width() > rect.width() - 1e-6);
        }
        // A rectangle without width has no outline: the painter path is empty, and so is the SVG
        // text.
        QVERIFY(continuousRectangle(QRectF(0, 0, 0, 10), 4).isEmpty());
        QVERIFY(ContinuousCorners().svgPath(0, 10, 4).isEmpty());
    }

    // Kept shapes are told apart by every argument, and still right after the store fills up.
    void continuousCornersKeptPathsMatchFreshOnes() {
        ContinuousCorners kept;
        // The second round asks the same object for the same 300 shapes again, so answers kept
        // from the first are compared as well. The reference is a new object each time and has
        // nothing kept.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 300; ++i) {
                // The width alone makes the 300 shapes distinct, while the others cycle: i = 7
                // gives width 107, height 32, radius 5 and inset 0.
                const qreal width = 100 + i, height = 30 + i % 5, radius = 4 + i % 3;
                const qreal inset = i % 2 ? 0 : 1;
                QCOMPARE(kept.svgPath(width, height, radius, inset),
                         ContinuousCorners().svgPath(width, height, radius, inset));
            }
    }

    void everySymbolHasAGlyph() {
        // Loading the file directly tests this font alone. An ordinary QFont could take a missing
        // glyph from another font and hide the gap.
        const QRawFont font(
            QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/"
                           "MaterialIcons-Regular.ttf"),
            16);
        QVERIFY(font.isValid());
        for (const QString &name : Symbols::names())
            QVERIFY2(font.supportsCharacter(QChar(Symbols::codePoint(name))), qPrintable(name));
        QVERIFY(font.supportsCharacter(QChar(Symbols::fallbackGlyph)));
        Symbols symbols;
        // The font is found by its family, at the size asked for.
        const QFontInfo info(symbols.font(16));
        QCOMPARE(info.family(), QStringLiteral("Material Icons"));
        QCOMPARE(symbols.glyph(QStringLiteral("no.such.symbol")),
                 QString(QChar(Symbols::fallbackGlyph)));
    }

    void everySymbolNameInTheAppsQmlIsInTheTable() {
        // Symbol { name: "..." } and the components' symbol: "..." fields.
        const QRegularExpression symbolItem(
            QStringLiteral("Symbol\\s*\\{[^}]*?\\bname:\\s*\"([^\"]+)\\\""));
        // Only a string literal right after the colon matches: symbol: "gearshape" yields
        // gearshape, while a binding that starts with an expression is not picked up.
        const QRegularExpression symbolField(QStringLiteral("\\bsymbol:\\s*\"([^\"]+)\\\""));
        QDirIterator files(QStringLiteral(TARSEL_SOURCE_DIR), {QStringLiteral("*.qml")},
                           QDir::Files, QDirIterator::Subdirectories);
        int seen = 0;
        Symbols symbols;
        while (files.hasNext()) {
            const QString path = files.next();
            // Build folders can hold copies of the QML files. The test is on the whole path, so
            // any folder whose name starts with "build" is left out, including one above the
            // source folder.
            if (path.contains(QLatin1String("/build")) || path.contains(QLatin1String("/.git/")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpression &re : {symbolItem, symbolField}) {
                auto it = re.globalMatch(text);
                while (it.hasNext()) {
                    const QString name = it.next().captured(1);
                    ++seen;
                    QVERIFY2(symbols.has(name), qPrintable(path + ": " + name));
                }
            }
        }
        // Without a minimum the test would pass when the folder or the patterns matched nothing at
        // all.
        QVERIFY(seen >= 2); // at least the write-access switch's lock and pencil
    }

    void themeFonts() {
        Theme theme;
        const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        // Theme sizes are in pixels and QFont's in points of 1/72 inch, so the screen's density
        // converts them: at 96 dots per inch, 13.5 becomes 13.5 · 72 / 96 = 10.125 points.
        QCOMPARE(theme.bodyFont().pointSizeF(), 13.5 * 72 / dpi);
        // 13.5 points are 13.5 device-independent pixels on screen.
        QCOMPARE(QFontInfo(theme.bodyFont()).pixelSize(), 14);
        QCOMPARE(theme.footnoteStrongFont().weight(), QFont::DemiBold);
        QCOMPARE(theme.heroFont().weight(), QFont::Bold);
        const QString system =
            QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
        QCOMPARE(QFontInfo(theme.captionFont()).family(), system);

        // The name joins family and style. The theme has to split it into the family "JetBrains
        // Mono" and the weight SemiBold, which Qt calls DemiBold; the font must be installed for
        // the match to succeed.
        const QFont mono = theme.namedFont(QStringLiteral("JetBrainsMono-SemiBold"), 12);
        QCOMPARE(QFontInfo(mono).family(), QStringLiteral("JetBrains Mono"));
        QCOMPARE(QFontInfo(mono).weight(), int(QFont::DemiBold));
        // An unknown font name falls back to the system family.
        QCOMPARE(QFontInfo(theme.namedFont(QStringLiteral("NoSuch-Font"), 12)).family(), system);
    }

    // Missing parts are filled with zeros, so "12" becomes "12.0.0", but an empty release stays
    // empty and doesn't turn into "0.0.0".
    void versionText_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("shown");
        QTest::newRow("major and minor") << "12.11"
                                         << "12.11.0";
        QTest::newRow("major") << "12"
                               << "12.0.0";
        QTest::newRow("full") << "26.4.1"
                              << "26.4.1";
        QTest::newRow("unknown") << ""
                                 << "";
    }
    void versionText() {
        QFETCH(QString, release);
        QFETCH(QString, shown);
        QCOMPARE(Theme::versionTriple(release), shown);
    }

    // Shows the same scene with the shipped fonts registered and then without them. Each block
    // destroys its view before the registration changes, so the second view resolves its font
    // anew.
    void wordmarkFonts() {
        if (!buildShipsSpaceGrotesk())
            QSKIP("this build carries no Space Grotesk (scripts/bootstrap fetches it)");
        const QByteArray scene = "Wordmark { size: 40 }";
        {
            QVERIFY(registerShippedFonts());
            auto view = show(scene);
            QVERIFY(view);
            const QFont lead = view->rootObject()->property("leadFont").value<QFont>();
            QCOMPARE(QFontInfo(lead).family(), QStringLiteral("Space Grotesk"));
            QCOMPARE(QFontInfo(lead).weight(), int(QFont::Bold));
        }
        unregisterShippedFontsForTesting();
        {
            auto view = show(scene);
            QVERIFY(view);
            const QFont lead = view->rootObject()->property("leadFont").value<QFont>();
            QCOMPARE(QFontInfo(lead).family(),
                     QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
        }
        // Puts the fonts back, since the registration belongs to the process and later tests share
        // it.
        QVERIFY(registerShippedFonts());
    }

    void accessibilityTree() {
        // Ids are not visible outside their QML document, so the root's two aliases are what lets
        // the test reach the switches from C++.
        auto view =
            show("\n"
                 "Column {\n"
                 "    property alias orange: orange\n"
                 "    property alias disabledOrange: disabledOrange\n"
                 "    Wordmark { size: 30 }\n"
                 "    SectionLabel { text: \"general\" }\n"
                 "    PageTitle { width: 300; text: \"Drives\" }\n"
                 "    UsageBar { width: 200; height: 6; fraction: 0.5 }\n"
                 "    Spinner { size: 20 }\n"
                 "    IndeterminateBar { width: 200; height: 4 }\n"
                 "    AccessSwitch { width: 300 }\n"
                 "    OrangeSwitchStyle { id: orange; text: \"Open at login\" }\n"
                 "    OrangeSwitchStyle { id: disabledOrange; text: \"Automatic write access\"; "
                 "enabled: false }\n"
                 "    SymbolTile { symbol: \"gearshape\"; size: 40 }\n"
                 "    StatusDot { glow: true }\n"
                 "    SettingRow { width: 300; title: \"Row title\"; symbol: \"gearshape\" }\n"
                 "}\n"
                 "");
        QVERIFY(view);
        QList<Element> elements;
        collect(QAccessible::queryAccessibleInterface(view.get()), elements);
        // Returns the first node with that name, or null. The result points into elements, so the
        // list must not grow while such pointers are in use.
        const auto find = [&](const QString &name) -> const Element * {
            for (const Element &e : elements)
                if (e.name == name)
                    return &e;
            return nullptr;
        };
        const auto count = [&](const QString &name) {
            return std::count_if(elements.begin(), elements.end(),
                                 [&](const Element &e) { return e.name == name; });
        };
        // The name must be read once as a whole, without its pieces "Tars" and "el" turning up as
        // nodes of their own.
        QCOMPARE(count(QStringLiteral("Tarsel")), 1);
        QCOMPARE(count(QStringLiteral("Tars")), 0);
        QCOMPARE(count(QStringLiteral("el")), 0);
        QCOMPARE(find(QStringLiteral("Tarsel"))->iface->childCount(), 0);

        // The label was given "general"; the screen reader gets the capitals that the label shows.
        const Element *heading = find(QStringLiteral("GENERAL"));
        QVERIFY(heading);
        QCOMPARE(heading->role, QAccessible::Heading);
        QVERIFY(find(QStringLiteral("Drives")));
        QCOMPARE(find(QStringLiteral("Drives"))->role, QAccessible::Heading);

        const Element *usage = find(QStringLiteral("Storage used"));
        QVERIFY(usage);
        QCOMPARE(usage->description, QStringLiteral("50 percent"));
        QCOMPARE(usage->iface->childCount(), 0);
        QVERIFY(find(QStringLiteral("Working")));
        QVERIFY(find(QStringLiteral("Switching")));

        const Element *access = find(QStringLiteral("Write access"));
        QVERIFY(access);
        QCOMPARE(access->role, QAccessible::Button);
        // The state is carried by the description, as the role is that of a plain button.
        QCOMPARE(access->description, QStringLiteral("Read only"));
        QCOMPARE(access->iface->childCount(), 0);

        const Element *orange = find(QStringLiteral("Open at login"));
        QVERIFY(orange);
        QCOMPARE(orange->role, QAccessible::Button);
        QCOMPARE(orange->description, QStringLiteral("Off"));
        QCOMPARE(orange->iface->childCount(), 0);

        // No symbol glyph (a private-use character) reaches the screen reader.
        for (const Element &e : elements)
            for (const QChar c : e.name)
                QVERIFY2(c.category() != QChar::Other_PrivateUse, qPrintable(e.name));

        // The accessibility action flips an enabled switch and leaves a disabled one alone.
        QObject *root = view->rootObject();
        auto *enabledSwitch = root->property("orange").value<QObject *>();
        auto *disabledSwitch = root->property("disabledOrange").value<QObject *>();
        const Element *disabled = find(QStringLiteral("Automatic write access"));
        QVERIFY(disabled && disabled->iface->actionInterface());
        const QStringList actions = orange->iface->actionInterface()->actionNames();
        QVERIFY2(actions.contains(QAccessibleActionInterface::pressAction()),
                 qPrintable(actions.join(',')));
        // Tries every action the enabled switch offers on the disabled one, so that none of them
        // is a way round the disabled state.
        for (const QString &action : actions)
            disabled->iface->actionInterface()->doAction(action);
        QCOMPARE(disabledSwitch->property("checked").toBool(), false);
        orange->iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Read from the QML property, because the description copied into the element still says
        // "Off".
        QCOMPARE(enabledSwitch->property("checked").toBool(), true);
    }

    void revealTimings() {
        SteppedAnimationDriver driver;
        // Has to come before show(): the reveals begin with the scene and must already run on the
        // stepped clock.
        driver.install();
        auto view = show("\n"
                         "Column {\n"
                         "    property var parts: [p0, p1, p2, p3, p4]\n"
                         "    Reveal { id: p0; order: 0; width: 10; height: 10 }\n"
                         "    Reveal { id: p1; order: 1; width: 10; height: 10 }\n"
                         "    Reveal { id: p2; order: 2; width: 10; height: 10 }\n"
                         "    Reveal { id: p3; order: 3; width: 10; height: 10 }\n"
                         "    Reveal { id: p4; order: 4; width: 10; height: 10 }\n"
                         "}\n"
                         "");
        QVERIFY(view);
        const QVariantList parts = view->rootObject()->property("parts").toList();
        const auto opacity = [&](int i) {
            return parts[i].value<QObject *>()->property("contentOpacity").toDouble();
        };
        const auto offset = [&](int i) {
            return parts[i].value<QObject *>()->property("offset").toDouble();
        };
        driver.step(1);
        // The clock now stands at 191 ms. Part 4 begins at 200 ms, so it is still invisible and at
        // its full offset of 10, while part 0 is past half its opacity.
        driver.step(190);
        QCOMPARE(opacity(4), 0.0);
        QCOMPARE(offset(4), 10.0);
        QVERIFY(opacity(0) > 0.5);
        driver.step(30); // 221 ms: part 4 has begun, 21 ms into its 0.4 s rise
        QVERIFY(opacity(4) > 0 && opacity(4) < 0.5);
        QVERIFY(offset(4) < 10 && offset(4) > 5);
        // Ten steps of 50 ms bring the clock from 221 to 721 ms, past the 600 ms at which part 4,
        // begun at 200 ms, ends its 0.4 s rise.
        for (int i = 0; i < 10; ++i)
            driver.step(50);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(opacity(i), 1.0);
            QCOMPARE(offset(i), 0.0);
        }
        // Gives animations back to Qt's own clock before the local driver is destroyed; later
        // animations would otherwise have no moving time.
        driver.uninstall();
    }
};

QTEST_MAIN(DesignTest)
#include "Design_qtest.moc"
