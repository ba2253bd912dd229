#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Keeps the list of every `PerRun`, for the application to reset.
class PerRunBase {
public:
    static void ResetAll();
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

protected:
    PerRunBase();
    virtual ~PerRunBase() = default;

private:
    virtual void Reset() = 0;

    PerRunBase* next;
};

/// Class-wide state that goes back to its first value whenever an `Application` starts or ends, so that one process
/// can quit and relaunch the game. Only for variables with static storage.
///
///     static inline PerRun<float> screenRatio{1.78f};
template <class T>
class PerRun final : PerRunBase {
public:
    PerRun() = default;
    explicit PerRun(T first)
        : restore([first](T* place) { std::construct_at(place, first); })
        , value(std::move(first))
    {
    }

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override
    {
        std::destroy_at(&value);
        restore(&value);
    }

    std::function<void(T*)> restore = [](T* place) { std::construct_at(place); };
    T value{};
};

} // namespace engine
