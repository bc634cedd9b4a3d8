// Start-up of the design system: call Tarsel::Design::install() once, after the QGuiApplication
// exists and before QML loads. The QML module is imported as `Tarsel.Design`.
#pragma once

class QGuiApplication;
class QQmlEngine;

namespace Tarsel::Design {

// Registers the fonts the app ships, sets the dark palette for what Qt draws itself and the app's
// window icon.
void install(QGuiApplication &app);
// Adds the module's import path to `engine`.
void addImportPath(QQmlEngine &engine);

// Registers the shipped fonts (Space Grotesk, when the build embedded it); returns whether Space
// Grotesk is now available. Done by install().
bool registerShippedFonts();
// Withdraws what registerShippedFonts() registered, so the wordmark draws its substitute. For
// tests.
void unregisterShippedFontsForTesting();
// Whether this build carries Space Grotesk.
bool buildShipsSpaceGrotesk();

} // namespace Tarsel::Design
