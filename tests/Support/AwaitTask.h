// Waits for a QCoro task in a test, running the calling thread's event loop meanwhile; works for
// results without a default value (such as Expected).
#pragma once

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace tarsel::test {

template <class T> T awaitTask(QCoro::Task<T> task) {
    std::optional<T> result;
    QCoro::waitFor([](QCoro::Task<T> running, std::optional<T> &out) -> QCoro::Task<> {
        T value = co_await running;
        out.emplace(std::move(value));
    }(std::move(task), result));
    return std::move(*result);
}

} // namespace tarsel::test
