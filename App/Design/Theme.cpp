/*
 * Builds the app's fonts, animation tokens and Qt palette from the constants held in the Theme
 * class. Font sizes are given in device-independent pixels and pass through Theme::pointSize
 * before they reach a QFont, so the fixed fonts and the ones made on request are scaled alike.
 * Animation tokens turn seconds into whole milliseconds, and a spring takes its length from its
 * settling time. The palette reads its colours from a temporary Theme.
 */
#include "App/Design/Theme.h"

#include "App/Design/Springs.h"
#include "Platform/System/OSVersion.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace Tarsel::Design {
namespace {

// One row of the lookup table below: the name a view asks for, and the family and weight under
// which Qt finds that font.
struct NamedFont {
    const char *fontName;
    const char *family;
    QFont::Weight weight;
};

// Qt finds fonts by family and weight, not by PostScript name.
constexpr NamedFont namedFonts[] = {
    {"SpaceGrotesk-Bold", "Space Grotesk", QFont::Bold},
    {"JetBrainsMono-Regular", "JetBrains Mono", QFont::Normal},
    {"JetBrainsMono-Medium", "JetBrains Mono", QFont::Medium},
    {"JetBrainsMono-SemiBold", "JetBrains Mono", QFont::DemiBold},
};

// Starts from the desktop's general font, so its family and other attributes stay, and replaces
// just size and weight. The weight arrives as an int because QML callers pass plain numbers.
QFont makeSystemFont(qreal points, int weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(Theme::pointSize(points));
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace

// Adding 0.5 before the cast rounds to the nearest millisecond instead of cutting off: 0.16 s
// gives 160.5, stored as 160.
AnimationToken AnimationToken::easeOut(double seconds) {
    return {int(seconds * 1000 + 0.5), easeOutCurve(), false};
}

AnimationToken AnimationToken::easeInOut(double seconds) {
    return {int(seconds * 1000 + 0.5), easeInOutCurve(), false};
}

AnimationToken AnimationToken::linear(double seconds) {
    return {int(seconds * 1000 + 0.5), QEasingCurve(QEasingCurve::Linear), false};
}

// The duration is the spring's settling time, not `response`, so the curve and the run length must
// come from the same Spring.
AnimationToken AnimationToken::makeSpring(double response, double dampingFraction) {
    const Spring spring{response, dampingFraction};
    return {int(spring.settlingTime() * 1000 + 0.5), spring.easingCurve(), true};
}

// Sizes are converted here, once, so these fonts keep the resolution the primary screen had at
// construction. Colours and animations come from the initialisers in the class.
Theme::Theme(QObject *parent)
    : QObject(parent), displayFont_(makeSystemFont(44, QFont::Bold)),
      heroFont_(makeSystemFont(32, QFont::Bold)), titleFont_(makeSystemFont(28, QFont::Bold)),
      pageTitleFont_(makeSystemFont(26, QFont::Bold)),
      leadFont_(makeSystemFont(15.5, QFont::Normal)),
      headlineFont_(makeSystemFont(15, QFont::DemiBold)),
      subheadlineFont_(makeSystemFont(14, QFont::DemiBold)),
      bodyFont_(makeSystemFont(13.5, QFont::Normal)),
      captionFont_(makeSystemFont(12.5, QFont::Normal)),
      footnoteFont_(makeSystemFont(11.5, QFont::Normal)),
      footnoteStrongFont_(makeSystemFont(11.5, QFont::DemiBold)) {}

// A point is 1/72 inch, so the result covers the wanted pixels at the screen's logical resolution:
// 44 at 96 dpi gives 33 points. Without a screen, 96 dpi is assumed.
qreal Theme::pointSize(qreal points) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return points * 72.0 / dpi;
}

QFont Theme::systemFont(qreal points, int weight) const {
    return makeSystemFont(points, weight);
}

QFont Theme::namedFont(const QString &fontName, qreal points) const {
    for (const NamedFont &named : namedFonts) {
        if (fontName != QLatin1String(named.fontName))
            continue;
        // Checked first because QFont accepts an unknown family silently and substitutes another.
        // Leaving the loop leads to the same normal-weight system font as an unknown name.
        if (!QFontDatabase::families().contains(QLatin1String(named.family)))
            break;
        QFont font(QString::fromLatin1(named.family));
        font.setPointSizeF(pointSize(points));
        font.setWeight(named.weight);
        return font;
    }
    return makeSystemFont(points, QFont::Normal);
}

// The font is taken by value, so the caller's font keeps its own spacing.
QFont Theme::tracked(QFont font, qreal tracking) const {
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

QString Theme::upperCased(const QString &text, const QString &localeName) const {
    return (localeName.isEmpty() ? QLocale() : QLocale(localeName)).toUpper(text);
}

QString Theme::versionTriple(const QString &versionText) {
    // Splitting an empty text gives one empty part, which would otherwise come out as ".0.0".
    if (versionText.isEmpty())
        return {};
    QStringList parts = versionText.split(QLatin1Char('.'));
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    return parts.mid(0, 3).join(QLatin1Char('.'));
}

QString Theme::macOSVersionText() const {
    return versionTriple(QString::fromStdString(Platform::systemVersionText()));
}

QPalette Theme::palette() {
    // The colours are instance members, so a Theme is needed to read them. Building it makes the
    // fonts too, so the QGuiApplication has to exist before this call.
    const Theme t;
    QPalette p;
    p.setColor(QPalette::Window, t.background_);
    p.setColor(QPalette::WindowText, t.text_);
    p.setColor(QPalette::Base, t.sunken_);
    p.setColor(QPalette::AlternateBase, t.card_);
    p.setColor(QPalette::ToolTipBase, t.raised_);
    p.setColor(QPalette::ToolTipText, t.text_);
    p.setColor(QPalette::PlaceholderText, t.textTertiary_);
    p.setColor(QPalette::Text, t.text_);
    p.setColor(QPalette::Button, t.raised_);
    p.setColor(QPalette::ButtonText, t.text_);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, t.raisedPressed_);
    p.setColor(QPalette::Midlight, t.raisedHover_);
    p.setColor(QPalette::Mid, t.track_);
    p.setColor(QPalette::Dark, t.sunken_);
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, t.accent_);
    p.setColor(QPalette::HighlightedText, t.ink_);
    p.setColor(QPalette::Link, t.accentHover_);
    p.setColor(QPalette::LinkVisited, t.accentHover_);
    // setColor without a group sets every group, so the disabled text colours must be written
    // after the general ones or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, t.textTertiary_);
    return p;
}

} // namespace Tarsel::Design
