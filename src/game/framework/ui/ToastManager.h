#pragma once

#include "game/Engine.h"

#include <string_view>

namespace liftora {

/// Shows a short text that fades and removes itself, at most once in 1.5 seconds of real time.
class ToastManager {
public:
    static constexpr const char* pathToast = "Toast/NotificationTxt";

    static void Show(std::string_view tittle, Object& pos);
    /// In the open scene's safe area.
    static void Show(std::string_view tittle);
};

/// One toast.
class ToastMess : public Component {
public:
    Ref<Label> txtOb;
    Ref<Graphic> backing; ///< Optional; it fades with the text.

private:
    void Start() override;
    void OnDisable() override { tween::Kill(*txtOb); }
    void FadeAway();
};

} // namespace liftora
