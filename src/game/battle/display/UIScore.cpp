/*
 * Writes the score and the combo into their labels whenever the statistics manager signals a
 * change, animates them, and announces a record score.
 */
#include "game/battle/display/UIScore.h"

#include "game/battle/ladder/GameStatisticsManager.h"
#include "game/data/save/DataManager.h"
#include "game/framework/ui/ToastManager.h"
#include "game/framework/util/QualityManager.h"
#include "game/framework/util/TransformTween.h"

namespace liftora {
namespace {

constexpr int LeastRecord = 50;
constexpr float PulseScale = 1.15f;
constexpr float PulseTime = 0.25f;

} // namespace

void UIScore::OnEnable()
{
    Subscribe(*GameStatisticsManager::OnScoreChanged, &UIScore::OnScoreChanged);
    Subscribe(*GameStatisticsManager::OnPerfectChanged, &UIScore::OnPerfectChanged);
}

void UIScore::OnScoreChanged(int score)
{
    scoreText->SetText(std::to_string(score));
    if (score > 0 && QualityManager::QualityInt() > 0)
        TransformTween::DoScale(scoreText->Owner(), 1, PulseScale, PulseTime, 0, true);
    // Both limits must be beaten: with a stored score of 20 the toast comes from 51, with 80 from
    // 81. The flag is touched only on a record, so each component shows the toast once.
    const bool isRecord = score > LeastRecord && score > DataManager::CurrentStage()->score;
    if (isRecord && !std::exchange(hasAnnouncedRecord, true))
        ToastManager::Show("high score");
}

void UIScore::OnPerfectChanged(int combo)
{
    // A combo of 1 is written but scaled down to nothing; it is visible from 2.
    const bool shown = combo > 1;
    comboText->SetText(combo > 0 ? std::to_string(combo) : "-");
    tween::Kill(comboText->Owner());
    tween::Scale(comboText->Owner(), shown ? 1.0f : 0.0f, PulseTime);
}

} // namespace liftora
