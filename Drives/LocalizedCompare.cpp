/*
 * Orders names with an ICU collator, either directly through compare() or through sort keys
 * computed once and then compared as bytes. The constructor sets up the collator that both ways
 * share, which is what keeps their orders in agreement. If ICU gives no collator, both fall back
 * to simple case-insensitive rules.
 */
#include "Drives/LocalizedCompare.h"

#include "Setup/AppLanguage.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <cstring>

namespace Tarsel {

struct LocalizedCompare::Collator {
    std::unique_ptr<icu::Collator> icu;
};

LocalizedCompare::LocalizedCompare(const QString &languageCode) : collator_(new Collator) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(languageCode.toLatin1().constData());
    collator_->icu.reset(icu::Collator::createInstance(locale, status));
    // The status must be reset before the second attempt, because ICU functions do nothing when
    // handed a status that already holds a failure.
    if (U_FAILURE(status) || !collator_->icu) {
        status = U_ZERO_ERROR;
        collator_->icu.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (!collator_->icu)
        return;
    // Secondary strength ignores case but not accents: "Resume" equals "resume" and differs from
    // "résumé".
    collator_->icu->setStrength(icu::Collator::SECONDARY);
    status = U_ZERO_ERROR;
    // Digit runs compare by value, so "file2" sorts before "file10".
    collator_->icu->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
}

LocalizedCompare::~LocalizedCompare() = default;

const LocalizedCompare &LocalizedCompare::shared() {
    // Never destroyed: folder listings on worker threads sort with it while the process exits.
    static const auto *instance = new LocalizedCompare(AppLanguage::current().code());
    return *instance;
}

int LocalizedCompare::compare(QStringView a, QStringView b) const {
    if (!collator_->icu)
        return a.compare(b, Qt::CaseInsensitive);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = collator_->icu->compare(
        reinterpret_cast<const UChar *>(a.utf16()), int32_t(a.size()),
        reinterpret_cast<const UChar *>(b.utf16()), int32_t(b.size()), status);
    // ICU's results are -1, 0 and 1, which already fit the sign convention of compare().
    return int(result);
}

QByteArray LocalizedCompare::sortKey(QStringView text) const {
    if (!collator_->icu)
        return text.toString().toCaseFolded().toUtf8();
    const auto *chars = reinterpret_cast<const UChar *>(text.utf16());
    // A first guess that usually avoids a second pass: 5 UTF-16 units give a buffer of 26 bytes.
    QByteArray key(int(text.size()) * 2 + 16, Qt::Uninitialized);
    int32_t length = collator_->icu->getSortKey(
        chars, int32_t(text.size()), reinterpret_cast<uint8_t *>(key.data()), int32_t(key.size()));
    // getSortKey() returns the full length needed even when the buffer was too small, so one retry
    // at that size is enough.
    if (length > key.size()) {
        key.resize(length);
        length = collator_->icu->getSortKey(chars, int32_t(text.size()),
                                            reinterpret_cast<uint8_t *>(key.data()), length);
    }
    // The key ends with its terminating zero byte, which byte order does not need.
    key.resize(length > 0 ? length - 1 : 0);
    // Releases the spare capacity of the guess, which would add up over a long listing.
    key.squeeze();
    return key;
}

int LocalizedCompare::compareKeys(const QByteArray &a, const QByteArray &b) {
    const qsizetype common = std::min(a.size(), b.size());
    // memcmp() compares unsigned bytes, as sort keys require. On an equal common part the shorter
    // key sorts first: {1, 2} comes before {1, 2, 3}.
    const int byBytes = common ? std::memcmp(a.constData(), b.constData(), size_t(common)) : 0;
    if (byBytes != 0)
        return byBytes < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace Tarsel
