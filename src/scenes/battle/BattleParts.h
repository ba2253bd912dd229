#pragma once

#include "game/Engine.h"
#include "game/data/assets/SkinAsset.h"
#include "game/framework/events/Messages.h"
#include "scenes/kit/Kit.h"

/// The pieces that the fight's scenes and popups share.
namespace liftora::battle {

/// The two fighters' models, which the display hides at the end.
struct Models {
    Object& player;
    Object& opponent;
};

/// Who stands in for the two fighters in the opening fight.
struct Cast {
    Skin player;
    Skin opponent;
};

/// The ring, and what is shown over it, keep their distance from this fraction of the display's height.
constexpr float RingShare = 0.25f;

void DefinePictures();
Sprite Digit(int digit);
inline kit::Tone TeamTone(TeamType team)
{
    return team == TeamType::Red ? kit::Red : kit::Blue;
}

/// Everything on the screen during a fight. `cast` is given for the opening fight only.
void BuildDisplay(Object& root, const Models& models, const std::optional<Cast>& cast);
void RegisterHitEffects();
void RegisterPopups();

struct Portrait {
    Image& face;
    Image& hair;
    Image& beard;
};
/// A framed face in three layers.
Portrait AddPortrait(Object& parent, kit::Place place, TeamType team, const Skin& skin = {});

} // namespace liftora::battle

namespace liftora {
class ProgressRanking;
class UIIntroFighting;
} // namespace liftora

namespace liftora::battle {

/// The ladder of five opponents; about 520 x 84.
ProgressRanking& AddLadder(Object& parent, kit::Place place);
UIIntroFighting& AddIntro(Object& parent, const std::optional<Cast>& cast);

} // namespace liftora::battle
