#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// A stored function with an owner: once the owner is gone, calling it does nothing. So does calling an empty one.
///
///     Callback<> done{this, &Popup::Close};
///     Callback<int> pay{this, [this](int amount) { Pay(amount); }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) { }

    /// `function` is a member function of the owner, or anything callable.
    template <std::derived_from<Entity> Owner, class Function>
    Callback(Owner* owner, Function function)
        : owner(owner)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            call = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        else
            call = std::move(function);
    }

    /// For a function that captures nothing that can die before it.
    static Callback Unowned(std::function<void(Args...)> function)
    {
        Callback callback;
        callback.call = std::move(function);
        return callback;
    }

    explicit operator bool() const { return call && (owner || !owner.WasSet()); }
    bool IsOwnedBy(const Entity* entity) const { return owner.Get() == entity; }

    void operator()(Args... args) const
    {
        if (*this)
            call(std::forward<Args>(args)...);
    }

private:
    Ref<Entity> owner;
    std::function<void(Args...)> call;
};

using Action = Callback<>;

} // namespace engine
