#pragma once

#include "engine/world/ParticleSystem.h"
#include "game/Engine.h"

/// The particle effects. Each makes `object` into one and returns its outermost system, whose `Play` starts all of it
/// and which is the last to stop. All run on real time unless they say otherwise.
namespace liftora::effects {

// For the interface, in canvas units. These wait for `Play`.

/// A ring and stars around a button. Drawn for a scale of 35.
ParticleSystem& UpgradeBurst(Object& object);
/// A few bills that hop up and flutter away.
ParticleSystem& Bills(Object& object, int count = 5);
/// Dull bills that tumble down: money lost.
ParticleSystem& LostBills(Object& object);
/// A small twinkle.
ParticleSystem& Sparkle(Object& object);

// For the interface too, but these play whenever they are enabled.

/// One shower that bursts from the object and falls down the screen.
ParticleSystem& Confetti(Object& object);

// For the world. These play whenever they are enabled.

/// Where a finger came down, 13 units before a camera of 60 degrees. Nothing hides it.
ParticleSystem& TapMark(Object& object);
/// Streaks at the edges of the view, without end. For a child of a camera of 60 degrees; it places the object.
ParticleSystem& SpeedLines(Object& object);
/// The flash of a punch, on game time. Drawn for a scale of 5.
ParticleSystem& HitSparks(Object& object, Color color);
/// Flames around a figure whose feet are at the object, without end.
ParticleSystem& FinisherAura(Object& object, Color color = Color::Hex(0xffc533));
/// A few seconds of rockets, within 3 units of the object.
ParticleSystem& Fireworks(Object& object);
/// Photographers at work within a box about the object, so many times a second, without end.
ParticleSystem& CameraFlashes(Object& object, Vec3 box, float rate);
/// Flakes over an area whose middle, on the floor, is the object, without end.
ParticleSystem& Snow(Object& object, Vec3 area);

} // namespace liftora::effects
