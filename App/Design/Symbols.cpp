/*
 * Maps symbol names to single characters of an icon font through a constant table sorted by name.
 * glyph(), codePoint() and has() share one binary search and differ in how they treat an unknown
 * name: a fallback character, zero or false. font() supplies the font for drawing the characters,
 * so its result and that of glyph() belong together.
 */
#include "App/Design/Symbols.h"

#include "App/Design/Theme.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <string_view>

namespace Tarsel::Design {
namespace {

// Names point at string literals, which live as long as the program, so an Entry owns nothing.
struct Entry {
    std::string_view name;
    // One UTF-16 unit, so a code point must lie at or below U+FFFF to fit the single QChar that
    // glyph() builds. Names may share a value: "eject" and "eject.fill" are both 0xe8fb, so a
    // character does not lead back to one name.
    char16_t codePoint;
};

// Sorted by name. Each comment names the Material icon the code point belongs to.
constexpr Entry table[] = {
    {"arrow.down.circle", 0xf181},                // arrow_circle_down
    {"arrow.down.right.and.arrow.up.left", 0xe5d1}, // fullscreen_exit
    {"arrow.left", 0xe5c4},                       // arrow_back
    {"arrow.right", 0xe5c8},                      // arrow_forward
    {"arrow.triangle.2.circlepath", 0xe627},      // sync
    {"arrow.up", 0xe5d8},                         // arrow_upward
    {"arrow.up.forward.app", 0xe89e},             // open_in_new
    {"arrow.up.left.and.arrow.down.right", 0xe5d0}, // fullscreen
    {"camera", 0xe412},                           // photo_camera
    {"checkmark", 0xe5ca},                        // check
    {"checkmark.circle.fill", 0xe86c},            // check_circle
    {"checkmark.shield", 0xe8e8},                 // verified_user
    {"checkmark.square.fill", 0xe834},            // check_box
    {"chevron.down", 0xe5cf},                     // expand_more
    {"chevron.left", 0xe5cb},                     // chevron_left
    {"chevron.right", 0xe5cc},                    // chevron_right
    {"chevron.up", 0xe5ce},                       // expand_less
    {"chevron.up.chevron.down", 0xe5d7},          // unfold_more
    {"circle", 0xe836},                           // radio_button_unchecked
    {"cursorarrow", 0xe323},                      // mouse
    {"doc", 0xe873},                              // description
    {"doc.on.clipboard", 0xe14f},                 // content_paste
    {"doc.on.doc", 0xe14d},                       // content_copy
    {"doc.zipper", 0xeb2c},                       // folder_zip
    {"eject", 0xe8fb},                            // eject
    {"eject.fill", 0xe8fb},                       // eject
    {"eraser", 0xf0ff},                           // cleaning_services
    {"exclamationmark.lock", 0xe641},             // no_encryption
    {"exclamationmark.triangle", 0xf083},         // warning_amber
    {"exclamationmark.triangle.fill", 0xe002},    // warning
    {"exclamationmark.triangle.fill", 0xe002},    // warning
    {"externaldrive", 0xe1db},                    // storage
    {"externaldrive.badge.xmark", 0xe4fa},        // usb_off
    {"externaldrive.fill", 0xe1db},               // storage
    {"folder", 0xe2c8},                           // folder_open
    {"folder.badge.plus", 0xe2cc},                // create_new_folder
    {"folder.fill", 0xe2c7},                      // folder
    {"gauge.with.dots.needle.67percent", 0xe9e4}, // speed
    {"gearshape", 0xe8b8},                        // settings
    {"heart.text.square", 0xeaa2},                // monitor_heart
    {"info.circle", 0xe88f},                      // info_outline
    {"internaldrive", 0xe875},                    // dns
    {"ipad", 0xe331},                             // tablet_mac
    {"iphone", 0xe325},                           // phone_iphone
    {"iphone.and.arrow.forward", 0xe0e7},         // mobile_screen_share
    {"laptopcomputer", 0xe31e},                   // laptop
    {"largecircle.fill.circle", 0xe837},          // radio_button_checked
    {"list.bullet", 0xe241},                      // format_list_bulleted
    {"lock.fill", 0xe897},                        // lock
    {"macwindow", 0xe069},                        // web_asset
    {"magnifyingglass", 0xe8b6},                  // search
    {"menubar.dock.rectangle", 0xe069},           // web_asset
    {"menubar.rectangle", 0xe069},                // web_asset
    {"pause.fill", 0xe034},                       // pause
    {"pencil", 0xe3c9},                           // edit
    {"play.fill", 0xe037},                        // play_arrow
    {"power", 0xe8ac},                            // power_settings_new
    {"questionmark.circle", 0xe8fd},              // help_outline
    {"rectangle.split.2x1", 0xe949},              // vertical_split
    {"restart", 0xf053},                          // restart_alt
    {"sdcard", 0xe623},                           // sd_card
    {"slider.horizontal.3", 0xe429},              // tune
    {"sparkles", 0xe65f},                         // auto_awesome
    {"square", 0xe835},                           // check_box_outline_blank
    {"square.grid.2x2", 0xe9b0},                  // grid_view
    {"square.stack.3d.up", 0xe53b},               // layers
    {"stethoscope", 0xf109},                      // medical_services
    {"switch.2", 0xe9f6},                         // toggle_on
    {"wrench.and.screwdriver", 0xe869},           // build
    {"xmark", 0xe5cd},                            // close
    {"xmark.circle.fill", 0xe5c9},                // cancel
};

// find() halves its way through the table and could miss entries that are out of order, so a
// misplaced one stops the build. The order is by bytes: a dot sorts before letters, and a name
// before its own extensions, as "folder" before "folder.fill". Equal neighbours pass, and the
// search then takes the first.
static_assert(std::is_sorted(std::begin(table), std::end(table),
                             [](const Entry &a, const Entry &b) { return a.name < b.name; }));

const Entry *find(const QString &name) {
    const QByteArray key = name.toUtf8();
    // A view into `key`, which has to stay alive until the search is done.
    const std::string_view wanted(key.constData(), size_t(key.size()));
    const auto it = std::lower_bound(std::begin(table), std::end(table), wanted,
                                     [](const Entry &e, std::string_view n) { return e.name < n; });
    // lower_bound() gives the first name not less than the wanted one, which need not be equal.
    // "folder.open" lands on "gauge.with.dots.needle.67percent" and "zoom" on the end, which must
    // not be dereferenced; both yield null.
    return it != std::end(table) && it->name == wanted ? it : nullptr;
}

} // namespace

char16_t Symbols::codePoint(const QString &name) {
    const Entry *entry = find(name);
    // Zero stands for an unknown name; no entry uses it, and no warning is logged here.
    return entry ? entry->codePoint : 0;
}

QString Symbols::glyph(const QString &name) const {
    if (const Entry *entry = find(name))
        return QString(QChar(entry->codePoint));
    // One set for the whole process, so a binding that keeps asking for the same unknown name logs
    // it once. An empty name gets the fallback without a warning.
    static QSet<QString> reported;
    if (!name.isEmpty() && !reported.contains(name)) {
        reported.insert(name);
        qWarning("Symbols: no symbol named \"%s\"", qPrintable(name));
    }
    return QString(QChar(fallbackGlyph));
}

bool Symbols::has(const QString &name) const {
    return find(name) != nullptr;
}

QFont Symbols::font(qreal points) const {
    QFont f{QString::fromLatin1(fontFamily)};
    f.setPointSizeF(Theme::pointSize(points));
    // The table's code points lie in Unicode's private use area, where each font puts its own
    // pictures. Without merging, Qt does not take a missing one from another font, which could
    // show something unrelated.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QStringList Symbols::names() {
    QStringList list;
    // The length is passed along because a string_view does not promise a closing zero.
    for (const Entry &e : table)
        list << QString::fromUtf8(e.name.data(), qsizetype(e.name.size()));
    return list;
}

} // namespace Tarsel::Design
