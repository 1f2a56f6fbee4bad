#pragma once
// A value made once, on first use, by whichever job asks first; the other jobs that ask at
// the same time wait for it. For pictures that several jobs build on (the main menu).

#include <functional>
#include <mutex>
#include <optional>

namespace gen {

template <typename T> class Lazy {
public:
    explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}
    const T& get() {
        std::call_once(once_, [this] { value_.emplace(make_()); });
        return *value_;
    }

private:
    std::function<T()> make_;
    std::once_flag once_;
    std::optional<T> value_;
};

} // namespace gen
