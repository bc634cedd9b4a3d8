// The current row's value of a QtTest data column, for use inside an expression (QFETCH only
// declares a variable).
#pragma once

#include <QTest>

namespace Tarsel::test {

template <class T> const T &fetched(const char *column) {
    return *static_cast<T *>(QTest::qData(column, qMetaTypeId<T>()));
}

} // namespace Tarsel::test
