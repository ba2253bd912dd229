#pragma once

#include "engine/world/Animator.h"
#include "game/Engine.h"
#include "game/framework/events/Messages.h"
#include "game/gym/looks/SkinManager.h"

/// Dressed and animated figures for the scenes. Each is built on `root`, about 2 units tall with its feet on y = 0,
/// and faces `root`'s +z: turn `root` by 180 degrees to face a camera that looks along +z.
namespace liftora {

class Exerciser;

/// How far apart two fighters stand for their punches to land. They look best with red on the camera's left.
inline constexpr float FighterDistance = 1.5f;

/// What the rules hold of a figure.
struct Figure {
    Animator& animator;
    Object& head; ///< The middle of the face.
    SkinManager* skin = nullptr; ///< Null for a bystander.
};

/// The current customer, with the machine of the current exercise. It wires `trainee`'s animator.
Figure AddTrainee(Exerciser& trainee);
/// The current customer (red) or the next opponent (blue) in boxing gloves, with `controllers::Fighter`. It flinches
/// when `root` is the victim of `OnDamage`. Listen to its clip events with `Animator::OnEvent`.
Figure AddFighter(Object& root, TeamType team);
/// The next opponent as `AddFighter` makes him, but in the outfit that his `OutfitHelper` chooses.
Figure AddOutfittedOpponent(Object& root);
/// The current customer showing off his muscles.
Figure AddDisplayFigure(Object& root);
/// One of the gym's two trainers, with `controllers::Trainer`.
Figure AddTrainer(Object& root, bool isGirl);
/// Someone at the ringside, with `controllers::Crowd` and the kinematic bodies of a rag doll. Each `look` is another
/// person.
Figure AddSpectator(Object& root, int look);

/// The figures' textures, portraits and icons, and the templates of the machines, the outfits and "PlayerUnlocked".
void RegisterFigures();

} // namespace liftora
