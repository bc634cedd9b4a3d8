/*
 * Works out the geometry and wording of two panes separated by a divider. The split is kept as a
 * share of the total and not as a width, so it survives a resize of the view; leftWidth applies
 * the limits when laying out, and splitAfterDrag turns a moved divider back into a share.
 */
#include "Files/Views/SideBySideRules.h"

#include "Files/FileItem.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/UserDefaults/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace Tarsel {

double SideBySideRules::split() const {
    bool ok = false;
    const double value =
        UserDefaults::standard().value(QString::fromLatin1(splitKey)).toDouble(&ok);
    // An absent key fails the conversion, while a stored "nan" or "inf" converts and is caught by
    // isfinite.
    return ok && std::isfinite(value) ? value : 0.5;
}

void SideBySideRules::setSplit(double value) {
    if (!std::isfinite(value))
        value = 0.5;
    // An unchanged value is neither written nor announced, so setting 0.5 with nothing stored
    // leaves the key absent.
    if (value == split())
        return;
    UserDefaults::standard().setValue(QString::fromLatin1(splitKey), value);
    emit splitChanged();
}

double SideBySideRules::total(double width) {
    return std::max(1.0, width - 1);
}

double SideBySideRules::leftWidth(double width, double split) {
    const double all = total(width);
    if (all <= 600)
        return all / 2;
    // For a width of 1001 the total is 1000: a split of 0.2 asks for 200 and gets 300, 0.9 asks
    // for 900 and gets 700. Above 600 the two limits can't cross.
    return std::min(all - 300, std::max(300.0, split * all));
}

double SideBySideRules::splitAfterDrag(double width, double startSplit, double dx) {
    const double all = total(width);
    if (all <= 600)
        return 0.5;
    // Starts from the width on screen, not from the raw share. With a total of 1000 and a split of
    // 0.2 the divider stands at 300, so a drag of 50 gives 350 / 1000 = 0.35.
    const double startLeft = leftWidth(width, startSplit);
    return std::clamp(startLeft + dx, 300.0, all - 300) / all;
}

QString SideBySideRules::copyTitle(int count, bool writable, const QString &name) {
    const QString items = countText(count, QStringLiteral("item"));
    if (!name.isEmpty()) {
        if (!writable)
            return Tarsel::localized("%1 is read-only").arg(name);
        return count > 0 ? Tarsel::localized("Copy %1 to %2").arg(items, name)
                         : Tarsel::localized("Copy to %1").arg(name);
    }
    if (!writable)
        return Tarsel::localized("the other side is read-only");
    return count > 0 ? Tarsel::localized("Copy %1 to the other side").arg(items)
                     : Tarsel::localized("Copy to the other side");
}

} // namespace Tarsel
