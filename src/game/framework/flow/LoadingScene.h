#pragma once

#include "game/framework/ui/UIAnimation.h"

namespace liftora {

/// The splash screen: it has the save loaded, fills its bar, and leads on to the opening story or the gym.
class LoadingScene : public Component {
public:
    static inline Ref<LoadingScene> Instance;
    /// The bar is full and the save is loaded. It outlives the scene.
    static inline PerRun<bool> isDoneLoading;

    Ref<UIAnimation> splashScreen;
    Ref<Image> loadingFill;
    Ref<Image> imgSplash;
    Ref<Image> imgCharSplash;
    float waitTimeForLoadAd = 2.5f; ///< Seconds of game time that the bar takes.
    bool isQuickTest = false; ///< For developers: goes straight to the gym and leaves the state alone.

private:
    void Awake() override;
    void Start() override;
    Routine Load();
    Routine FillBar();
    void Finish();
    void OpenNextScene() const;
};

} // namespace liftora
