/*
 * Runs pooled floating texts and button sparkles, and refreshes a fitter when its text changes.
 * The texts return to Pool when their tween completes; the sparkles come from SCR_Pool, where a
 * copy is free again once it is deactivated.
 */
#include "game/framework/effects/TextEffects.h"

#include "engine/ui/ContentFitter.h"
#include "engine/world/ParticleSystem.h"
#include "game/framework/effects/SCR_Pool.h"
#include "game/framework/util/QualityControl.h"

namespace liftora {

void TextMeshExtend::DoMoveY(
    Label& textMesh, std::string_view text, float yOffset, float timeAnimation, Action actionOnDone)
{
    textMesh.SetText(text);
    tween::MoveY(textMesh.Owner(), yOffset, timeAnimation).OnComplete(std::move(actionOnDone));
}

void TextMeshEffectManager::Start()
{
    Pool::Prepare(textMesh, QualityControl::PoolSize(initialPoolSize));
}

void TextMeshEffectManager::DoAnimation(std::string_view text, Color color, Vec3 startPos, float rise, float duration)
{
    auto& copy = Pool::Spawn<Label>(textMesh, Owner());
    copy.Owner().SetPosition(startPos);
    copy.color = color;
    // DoMoveY takes a final height, not a distance: a start at 2 with a rise of 1 ends at 3.
    TextMeshExtend::DoMoveY(copy, text, startPos.y + rise, duration, {&copy, [&copy] { Pool::Recycle(copy.Owner()); }});
}

void ContentSizeHelper::Start()
{
    contentText->changed.Add(this, [this] {
        if (IsRunning())
            StartRoutine(Refit());
    });
}

Routine ContentSizeHelper::Refit()
{
    co_await EndOfFrame();
    // The fitter stays off until the next frame's end, as switching it back on is what makes it
    // measure again.
    contentSizeFitter->SetEnabled(false);
    co_await EndOfFrame();
    contentSizeFitter->SetEnabled(true);
}

void UIEffectManager::ShowUpgradeButtonEffect(const Object& target, Ref<Object> parent)
{
    constexpr float WorldToCanvasScale = 100;
    Object& effect = SCR_Pool::GetFreeObject(UpgradeButtonEffect);
    // The parent comes first, since a reused copy may hang elsewhere and its position and scale
    // must hold under the new parent.
    effect.SetParent(parent ? *parent : *poolObjectUI);
    effect.SetPosition(target.Position());
    effect.Require<ParticleSystem>().Play();
    effect.SetLocalScale(WorldToCanvasScale);
}

} // namespace liftora
