#pragma once

#include "game/Engine.h"

namespace liftora {

/// One-shot tweens of an object, on game time. `autoRevese` makes one go there and back.
class TransformTween {
public:
    /// Without `autoRevese` it neither waits for the delay nor stops earlier tweens.
    static void DoScale(
        Ref<Object> transform, float scaleFrom, float scaleTo, float timeAnimation, float delayTime, bool autoRevese);
    static void DoMoveZ(Ref<Object> transform, float from, float to, float timeAnimation, float delayTime,
        bool autoRevese, Action onDone = {});
    static void DoRotateZ(Ref<Object> transform, float to, float timeAnimation, float delayTime, Action onDone = {});
    static void DoShakeScreen(
        Object& transform, float timeAnimation, float strength, float timeDelay, Action onDone = {});
    /// `loop` full turns clockwise.
    static void DoRotate(Ref<Object> transform, float timeAnimation, int loop, Action onAnimationDone = {});
    static void DoJump(Ref<Object> transform, float timeAnimation, int loop, float detalY, Action onAnimationDone = {});
};

/// Colour and alpha of anything drawn, in the interface or as a text in the world.
namespace ColorUIExtend {

inline Color GetColor(const Graphic& obj)
{
    return obj.color;
}
inline Color SetColor(Graphic& obj, Color color)
{
    return obj.color = color;
}
inline Color SetAlpha(Graphic& obj, float alpha)
{
    return SetColor(obj, obj.color.WithAlpha(alpha));
}

} // namespace ColorUIExtend

} // namespace liftora
