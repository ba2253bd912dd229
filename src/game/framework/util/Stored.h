#pragma once

#include "engine/storage/Preferences.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <type_traits>

namespace liftora {

/// When a written value reaches storage.
enum class Flush { AtOnce, Later };

/// One value of the preferences: an int, a float, a text, or a bool or enumeration kept as an int. Writing flushes,
/// unless the value is declared with `Flush::Later`.
///
///     static constexpr Stored<int> CurrentDay{"KEY_CURRENT_DAY"};
///     CurrentDay.Set(CurrentDay() + 1);
template <class T>
class Stored {
public:
    using Fallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    /// `key` must outlive this.
    constexpr explicit Stored(std::string_view key, Fallback fallback = {}, Flush flush = Flush::AtOnce)
        : key(key)
        , fallback(fallback)
        , flush(flush)
    {
    }

    constexpr std::string_view Key() const { return key; }
    constexpr Fallback Default() const { return fallback; }

    T operator()() const
    {
        if constexpr (std::is_same_v<T, std::string>)
            return engine::Prefs().GetString(key, fallback);
        else if constexpr (std::is_same_v<T, float>)
            return engine::Prefs().GetFloat(key, fallback);
        else if constexpr (std::is_same_v<T, bool>)
            return engine::Prefs().GetInt(key, fallback) == 1;
        else
            return T(engine::Prefs().GetInt(key, int(fallback)));
    }

    void Set(T value) const
    {
        SetUnflushed(std::move(value));
        if (flush == Flush::AtOnce)
            engine::Prefs().Flush();
    }
    /// A whole number stops at the limits of its type.
    void Add(T amount) const
    {
        if constexpr (std::is_same_v<T, int>)
            Set(int(std::clamp<long long>(0LL + (*this)() + amount, INT_MIN, INT_MAX)));
        else
            Set((*this)() + amount);
    }
    void SetUnflushed(T value) const
    {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, float>)
            engine::Prefs().Set(key, std::move(value));
        else
            engine::Prefs().SetInt(key, int(value));
    }

private:
    std::string_view key;
    Fallback fallback;
    Flush flush;
};

} // namespace liftora
