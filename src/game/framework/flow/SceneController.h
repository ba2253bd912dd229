#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

namespace liftora {

namespace AllSceneName {

inline constexpr const char* Test = "Test";
inline constexpr const char* First = "Start";
inline constexpr const char* Loading = "EventScene";
inline constexpr const char* OpeningFight = "StrongBeginning";
inline constexpr const char* Comic = "StoryTelling";
inline constexpr const char* Gym = "1_Main_UI";
inline constexpr const char* Battle = "3_Battle";

} // namespace AllSceneName

/// Opens a scene and scenes beside it, each at most once.
class SceneController {
public:
    static inline PerRun<std::string> CurrentScene{AllSceneName::Test};
    static inline PerRun<std::vector<std::string>> ListCurrentSubScene;

    static void OpenScene(const std::string& name);
    static void OpenSubScene(const std::string& name);
    static void CloseSubScene(const std::string& name);
};

/// Swaps the second open scene for the idle or the play scene.
class SceneHelper : public Component {
public:
    static inline Ref<SceneHelper> instance;
    static inline PerRun<bool> isLoaded; ///< From the frame after a load until the next load or unload.
    static inline PerRun<bool> doneLoadScene;

    std::string idleScene = "Level_1";
    std::string playScene = "Level_2";

    Routine LoadIdleScene() { return SwapIn(idleScene); }
    Routine LoadPlayScene() { return SwapIn(playScene); }

private:
    static Routine SwapIn(std::string name);
    static Routine MarkLoaded();

    void Awake() override;
};

} // namespace liftora
