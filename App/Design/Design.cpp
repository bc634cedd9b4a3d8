/*
 * Registers the embedded font, sets palette and window icon, and makes the QML modules in the
 * resources importable. The ids of registered fonts sit in one static list, which both prevents a
 * second registration and tells the withdrawal what to remove.
 */
#include "App/Design/Design.h"

#include "App/Design/Theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <vector>

namespace Tarsel::Design {
namespace {

constexpr auto spaceGroteskResource = ":/tarsel/fonts/SpaceGrotesk_700Bold.ttf";
constexpr auto appIconResource = ":/qt/qml/Tarsel/Design/images/com.tarsel.app.png";

std::vector<int> &registeredFonts() {
    static std::vector<int> ids;
    return ids;
}

} // namespace

bool buildShipsSpaceGrotesk() {
    return QFile::exists(QString::fromLatin1(spaceGroteskResource));
}

bool registerShippedFonts() {
    if (registeredFonts().empty() && buildShipsSpaceGrotesk()) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(spaceGroteskResource));
        // A negative id means that Qt could not load the font; nothing is kept, so a later call
        // tries again.
        if (id >= 0)
            registeredFonts().push_back(id);
    }
    // Asks the font database, so a copy installed on the system counts too.
    return QFontDatabase::families().contains(QStringLiteral("Space Grotesk"));
}

void unregisterShippedFontsForTesting() {
    for (int id : registeredFonts())
        QFontDatabase::removeApplicationFont(id);
    registeredFonts().clear();
}

void install(QGuiApplication &app) {
    registerShippedFonts();
    app.setPalette(Theme::palette());
    app.setWindowIcon(QIcon(QString::fromLatin1(appIconResource)));
}

void addImportPath(QQmlEngine &engine) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace Tarsel::Design
