#pragma once

#include "game/Engine.h"

namespace liftora {

class InfoIntroFighting;
class ProgressRanking;

/// The 3-2-1 before a fight, on real time.
class UiCountDown : public Component {
public:
    Ref<Image> timeCountDown;
    Sprite img1, img2, img3;

    void StartCountDown() { StartRoutine(Count()); }

private:
    Routine Count();
    void Pulse(const Sprite& digit);
};

/// The card that presents the two fighters. It gives way to the countdown after three seconds; in the opening fight,
/// when the player says so.
class UIIntroFighting : public Component {
public:
    Ref<Image> iconRank;
    Ref<Label> txtNameRank;
    Ref<InfoIntroFighting> infoIntroChar, infoIntroBoss;
    Ref<ProgressRanking> progressRanking;
    Ref<UiCountDown> countDown;

    void TapFightStrongBegin();

private:
    void Start() override;
};

} // namespace liftora
