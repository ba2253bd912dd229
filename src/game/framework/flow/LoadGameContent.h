#pragma once

#include "game/Engine.h"

#include <string_view>

namespace liftora {

/// Leads from the gym into the battle scene, behind the loading panel.
class LoadGameContent : public Component {
public:
    enum class DownloadStatus { FirstTime, TimeOut, NoInternet, Failed };

    static inline Ref<LoadGameContent> instance;

    /// For the data manager's current stage, which the caller has set.
    static void PrepairDataToPlay();
    static std::string_view RandomTip();
    /// Tells the player why a fight's content could not be fetched.
    static void ShowError(DownloadStatus status);

private:
    static Routine Prepare();

    void Awake() override { instance = this; }
};

} // namespace liftora
