#pragma once

#include "game/Engine.h"

#include <string_view>

namespace engine {
class ContentFitter;
} // namespace engine

namespace liftora {

namespace TextMeshExtend {

/// Shows `text` and floats it to the world height `yOffset`.
void DoMoveY(Label& textMesh, std::string_view text, float yOffset, float timeAnimation, Action actionOnDone = {});

} // namespace TextMeshExtend

/// Pooled texts that float up in the world.
class TextMeshEffectManager : public Component {
public:
    Template textMesh;
    float moveYOffset = 1;
    float timeAnimation = 0.25f;
    int initialPoolSize = 10;

    void DoAnimation(std::string_view text, Color color, Vec3 startPos)
    {
        DoAnimation(text, color, startPos, moveYOffset, timeAnimation);
    }
    void DoAnimation(std::string_view text, Color color, Vec3 startPos, float rise, float duration);

private:
    void Start() override;
};

/// Makes a fitter measure anew whenever a text changes.
class ContentSizeHelper : public Component {
public:
    Ref<ContentFitter> contentSizeFitter;
    Ref<Label> contentText;

private:
    void Start() override;
    Routine Refit();
};

/// Plays the pooled sparkle of an upgrade button.
class UIEffectManager : public Component {
public:
    static inline Ref<UIEffectManager> Instance;

    Template UpgradeButtonEffect;
    Ref<Object> poolObjectUI; ///< The parent when none is given.

    void ShowUpgradeButtonEffect(const Object& target, Ref<Object> parent = {});

private:
    void Awake() override { Instance = this; }
};

} // namespace liftora
