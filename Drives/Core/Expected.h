// A value or the error that kept it from being made: the return type of every fallible call in
// the drive services (the app and the helper both use them, and neither lets exceptions travel).
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace Tarsel {

template <class E> struct Unexpected { E error; };

template <class E> Unexpected<std::decay_t<E>> unexpected(E &&error) {
    return {std::forward<E>(error)};
}

template <class T, class E> class [[nodiscard]] Expected {
public:
    Expected(T value) : storage_(std::in_place_index<0>, std::move(value)) {}
    template <class G>
    Expected(Unexpected<G> failure) : storage_(std::in_place_index<1>, std::move(failure.error)) {}

    bool hasValue() const { return storage_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    T &value() & { return std::get<0>(storage_); }
    const T &value() const & { return std::get<0>(storage_); }
    T &&value() && { return std::get<0>(std::move(storage_)); }
    const E &error() const { return std::get<1>(storage_); }

    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }

    template <class U> T valueOr(U &&fallback) const & {
        return hasValue() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

private:
    std::variant<T, E> storage_;
};

} // namespace Tarsel
