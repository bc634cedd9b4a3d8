// The app's design tokens: every colour, gradient, font and animation the views use, made once and
// shared through the QML singleton `Theme`.
#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QtQml/qqmlregistration.h>

namespace Tarsel::Design {

// A two-stop linear gradient: `start` at the top (or leading) edge, `end` at the bottom (or
// trailing) edge.
class ThemeGradient {
    // A gadget has a meta-object but no QObject identity, so a gradient is copied by value into
    // QML and needs no owner or parent.
    Q_GADGET
    QML_VALUE_TYPE(themeGradient)
    Q_PROPERTY(QColor start MEMBER start CONSTANT)
    Q_PROPERTY(QColor end MEMBER end CONSTANT)
    Q_PROPERTY(bool horizontal MEMBER horizontal CONSTANT)

public:
    // The gradients in Theme are filled by position with braces, so the order start, end,
    // horizontal must stay as it is or the initialisers must change with it.
    QColor start;
    QColor end;
    // Chooses the axis: false runs from top to bottom, true from the leading to the trailing edge.
    bool horizontal = false;
};

// An animation curve: the duration of one run and its easing. A spring runs until it settles.
class AnimationToken {
    // Also a value type: QML gets a copy, and the three fields are meant to be used together,
    // since the duration belongs to the easing beside it.
    Q_GADGET
    QML_VALUE_TYPE(animationToken)
    Q_PROPERTY(int duration MEMBER duration CONSTANT)
    Q_PROPERTY(QEasingCurve easing MEMBER easing CONSTANT)
    Q_PROPERTY(bool spring MEMBER spring CONSTANT)

public:
    // Kept as whole milliseconds, the unit QML animations take, while the factories below accept
    // seconds. The default of 0 leaves no time for a run.
    int duration = 0; // milliseconds
    QEasingCurve easing;
    // True just for tokens from makeSpring, so a view can tell a spring from a plain ease without
    // inspecting the curve.
    bool spring = false;

    // The factories fill the fields by position too: duration, easing, spring. They are static so
    // that the member initialisers of Theme can call them while a Theme is still being built.
    static AnimationToken easeOut(double seconds);
    static AnimationToken easeInOut(double seconds);
    static AnimationToken linear(double seconds);
    // `response` is in seconds and `dampingFraction` is a plain ratio. The resulting duration is
    // worked out from both, so changing either one also changes how long the animation runs.
    static AnimationToken makeSpring(double response, double dampingFraction);
};

// Holds each token as a private member with a read-only property over it. The members are set
// during construction and have no setters, which is what allows the properties to be CONSTANT: a
// QML binding reads them without waiting for a change signal. A token that could change at run
// time would need a NOTIFY signal instead. The invokable methods make fonts and curves for values
// that have no fixed token.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor panel READ panel CONSTANT)
    Q_PROPERTY(QColor card READ card CONSTANT)
    Q_PROPERTY(QColor raised READ raised CONSTANT)
    Q_PROPERTY(QColor raisedHover READ raisedHover CONSTANT)
    Q_PROPERTY(QColor raisedPressed READ raisedPressed CONSTANT)
    Q_PROPERTY(QColor sunken READ sunken CONSTANT)
    Q_PROPERTY(QColor track READ track CONSTANT)
    Q_PROPERTY(QColor separator READ separator CONSTANT)
    Q_PROPERTY(QColor tile READ tile CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor textTertiary READ textTertiary CONSTANT)
    Q_PROPERTY(QColor hairline READ hairline CONSTANT)
    Q_PROPERTY(QColor hairlineStrong READ hairlineStrong CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentLight READ accentLight CONSTANT)
    Q_PROPERTY(QColor accentDark READ accentDark CONSTANT)
    Q_PROPERTY(QColor accentHover READ accentHover CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)

    Q_PROPERTY(Tarsel::Design::ThemeGradient accentGradient READ accentGradient CONSTANT)
    Q_PROPERTY(Tarsel::Design::ThemeGradient accentGradientHorizontal READ accentGradientHorizontal
                   CONSTANT)

    Q_PROPERTY(QFont displayFont READ displayFont CONSTANT)
    Q_PROPERTY(QFont heroFont READ heroFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont pageTitleFont READ pageTitleFont CONSTANT)
    Q_PROPERTY(QFont leadFont READ leadFont CONSTANT)
    Q_PROPERTY(QFont headlineFont READ headlineFont CONSTANT)
    Q_PROPERTY(QFont subheadlineFont READ subheadlineFont CONSTANT)
    Q_PROPERTY(QFont bodyFont READ bodyFont CONSTANT)
    Q_PROPERTY(QFont captionFont READ captionFont CONSTANT)
    Q_PROPERTY(QFont footnoteFont READ footnoteFont CONSTANT)
    Q_PROPERTY(QFont footnoteStrongFont READ footnoteStrongFont CONSTANT)

    Q_PROPERTY(Tarsel::Design::AnimationToken spring READ spring CONSTANT)
    Q_PROPERTY(Tarsel::Design::AnimationToken hoverEase READ hoverEase CONSTANT)
    Q_PROPERTY(Tarsel::Design::AnimationToken snappySpring READ snappySpring CONSTANT)
    Q_PROPERTY(Tarsel::Design::AnimationToken quickEase READ quickEase CONSTANT)
    Q_PROPERTY(Tarsel::Design::AnimationToken softSpring READ softSpring CONSTANT)
    Q_PROPERTY(Tarsel::Design::AnimationToken slowEase READ slowEase CONSTANT)

    Q_PROPERTY(QPalette palette READ palette CONSTANT)

public:
    // The default parent lets the QML engine create the singleton itself, and lets palette() make
    // a short-lived one on the stack.
    explicit Theme(QObject *parent = nullptr);

    // The system font (the desktop's default sans-serif) at `points` and `weight`.
    Q_INVOKABLE QFont systemFont(qreal points, int weight = QFont::Normal) const;
    // A font the app ships, by its font name ("SpaceGrotesk-Bold", "JetBrainsMono-Regular",
    // "JetBrainsMono-Medium", "JetBrainsMono-SemiBold"); the system font of that size where the
    // font is not available.
    Q_INVOKABLE QFont namedFont(const QString &fontName, qreal points) const;
    // `font` with `tracking` points of extra space between letters.
    Q_INVOKABLE QFont tracked(QFont font, qreal tracking) const;
    // `text` in capitals by the rules of the language `localeName` ("tr" keeps the dot on İ); the
    // default locale's rules when it is empty.
    Q_INVOKABLE QString upperCased(const QString &text, const QString &localeName) const;
    // Ease-out, ease-in-out and linear curves of `seconds`, and a spring, for the components'
    // own timings.
    Q_INVOKABLE Tarsel::Design::AnimationToken easeOut(qreal seconds) const {
        // Forwards to the static factory, because QML reaches the methods of the singleton and not
        // the static functions of the value type.
        return AnimationToken::easeOut(seconds);
    }
    Q_INVOKABLE Tarsel::Design::AnimationToken easeInOut(qreal seconds) const {
        return AnimationToken::easeInOut(seconds);
    }
    Q_INVOKABLE Tarsel::Design::AnimationToken linear(qreal seconds) const {
        return AnimationToken::linear(seconds);
    }
    // Every call works the spring out again, so a timing used in many places is cheaper as a fixed
    // token like `spring`.
    Q_INVOKABLE Tarsel::Design::AnimationToken makeSpring(qreal response, qreal damping) const {
        return AnimationToken::makeSpring(response, damping);
    }
    // The running system's version as major.minor.patch ("12.11" gives "12.11.0").
    Q_INVOKABLE QString macOSVersionText() const;
    // Separate from macOSVersionText() and static, so the padding and cutting can be run on any
    // text, whatever system is running. Missing parts become zeros, as in "12" giving "12.0.0",
    // and an empty text stays empty.
    static QString versionTriple(const QString &versionText);

    // The dark palette for what Qt draws itself (tool tips, dialogs).
    static QPalette palette();

    // The getters hand out copies, so a caller that alters a returned colour or font leaves the
    // shared token as it was.
    QColor background() const { return background_; }
    QColor panel() const { return panel_; }
    QColor card() const { return card_; }
    QColor raised() const { return raised_; }
    QColor raisedHover() const { return raisedHover_; }
    QColor raisedPressed() const { return raisedPressed_; }
    QColor sunken() const { return sunken_; }
    QColor track() const { return track_; }
    QColor separator() const { return separator_; }
    QColor tile() const { return tile_; }
    QColor text() const { return text_; }
    QColor textSecondary() const { return textSecondary_; }
    QColor textTertiary() const { return textTertiary_; }
    QColor hairline() const { return hairline_; }
    QColor hairlineStrong() const { return hairlineStrong_; }
    QColor accent() const { return accent_; }
    QColor accentLight() const { return accentLight_; }
    QColor accentDark() const { return accentDark_; }
    QColor accentHover() const { return accentHover_; }
    QColor ink() const { return ink_; }
    QColor green() const { return green_; }
    QColor amber() const { return amber_; }
    QColor red() const { return red_; }
    ThemeGradient accentGradient() const { return accentGradient_; }
    ThemeGradient accentGradientHorizontal() const { return accentGradientHorizontal_; }
    QFont displayFont() const { return displayFont_; }
    QFont heroFont() const { return heroFont_; }
    QFont titleFont() const { return titleFont_; }
    QFont pageTitleFont() const { return pageTitleFont_; }
    QFont leadFont() const { return leadFont_; }
    QFont headlineFont() const { return headlineFont_; }
    QFont subheadlineFont() const { return subheadlineFont_; }
    QFont bodyFont() const { return bodyFont_; }
    QFont captionFont() const { return captionFont_; }
    QFont footnoteFont() const { return footnoteFont_; }
    QFont footnoteStrongFont() const { return footnoteStrongFont_; }
    AnimationToken spring() const { return spring_; }
    AnimationToken hoverEase() const { return hoverEase_; }
    AnimationToken snappySpring() const { return snappySpring_; }
    AnimationToken quickEase() const { return quickEase_; }
    AnimationToken softSpring() const { return softSpring_; }
    AnimationToken slowEase() const { return slowEase_; }

    // Point size for a size in device-independent pixels on the primary screen.
    static qreal pointSize(qreal points);

private:
    // The opaque surface colours are given as red, green and blue bytes. palette() uses this one
    // for the window.
    QColor background_{0x1C, 0x1C, 0x1E};
    QColor panel_{0x25, 0x25, 0x27};
    // Has the same value as panel_ but is a token of its own: palette() takes the alternate row
    // colour from here, and a change to one does not reach the other.
    QColor card_{0x25, 0x25, 0x27};
    // The raised surface brightens with interaction: red goes from 0x2C at rest to 0x2E under the
    // pointer and 0x38 when pressed.
    QColor raised_{0x2C, 0x2C, 0x2E};
    QColor raisedHover_{0x2E, 0x2E, 0x30};
    QColor raisedPressed_{0x38, 0x38, 0x3B};
    // The darkest of the surface colours. palette() uses it behind text in input fields and lists,
    // and for the dark role.
    QColor sunken_{0x16, 0x16, 0x17};
    QColor track_{0x3A, 0x3A, 0x3C};
    // Equal to track_ but independent of it; palette() reads track_ for its mid role and does not
    // use this one.
    QColor separator_{0x3A, 0x3A, 0x3C};
    QColor tile_{0x32, 0x32, 0x34};
    // The three text colours step down in brightness, from 0xF5 through 0xA1 to 0x6E in red. The
    // dimmest also serves placeholder and disabled text in palette().
    QColor text_{0xF5, 0xF5, 0xF7};
    QColor textSecondary_{0xA1, 0xA1, 0xA6};
    QColor textTertiary_{0x6E, 0x6E, 0x73};
    // White with 8% opacity rather than a fixed grey, so the line stays lighter than whatever it
    // is drawn on. Over background_ the red channel goes from 28 to about 46.
    QColor hairline_ = QColor::fromRgbF(1, 1, 1, 0.08f);
    QColor hairlineStrong_ = QColor::fromRgbF(1, 1, 1, 0.14f);
    // The accent family: palette() uses this one for the highlight and accentHover_ for links,
    // while accentLight_ and accentDark_ are the two ends of the gradients below.
    QColor accent_{0xFF, 0x5A, 0x1F};
    QColor accentLight_{0xFF, 0x8F, 0x45};
    QColor accentDark_{0xEE, 0x40, 0x0E};
    QColor accentHover_{0xFF, 0x8A, 0x4C};
    // Near-black, used in palette() for highlighted text, which sits on the bright accent_.
    QColor ink_{0x11, 0x11, 0x10};
    QColor green_{0x30, 0xD1, 0x58};
    QColor amber_{0xFF, 0xB0, 0x20};
    QColor red_{0xFF, 0x7A, 0x6E};

    // Members are initialised in the order they are declared, so both gradients must stay below
    // accentLight_ and accentDark_; placed above, they would copy colours that are not built yet.
    ThemeGradient accentGradient_{accentLight_, accentDark_, false};
    ThemeGradient accentGradientHorizontal_{accentLight_, accentDark_, true};

    // The fonts have no initialiser here because they depend on the screen; the constructor's list
    // fills them. A font added here needs an entry there, in the same order, or it stays a default
    // QFont.
    QFont displayFont_;
    QFont heroFont_;
    QFont titleFont_;
    QFont pageTitleFont_;
    QFont leadFont_;
    QFont headlineFont_;
    QFont subheadlineFont_;
    QFont bodyFont_;
    QFont captionFont_;
    QFont footnoteFont_;
    QFont footnoteStrongFont_;

    // The numbers are response in seconds and damping fraction, so 0.36 is not the duration; that
    // follows from the settling time.
    AnimationToken spring_ = AnimationToken::makeSpring(0.36, 0.86);
    // Runs 160 ms, the shortest of the three fixed eases; quickEase_ takes 200 ms and slowEase_
    // 420 ms.
    AnimationToken hoverEase_ = AnimationToken::easeOut(0.16);
    // Has both the shortest response and the lowest damping fraction of the three springs here:
    // 0.72 against 0.82 and 0.86.
    AnimationToken snappySpring_ = AnimationToken::makeSpring(0.3, 0.72);
    AnimationToken quickEase_ = AnimationToken::easeOut(0.2);
    AnimationToken softSpring_ = AnimationToken::makeSpring(0.4, 0.82);
    AnimationToken slowEase_ = AnimationToken::easeOut(0.42);
};

} // namespace Tarsel::Design
