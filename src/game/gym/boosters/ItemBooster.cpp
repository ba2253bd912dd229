/*
 * Counts a running booster down on its icon and announces its end, and lets a reward ask for a
 * booster with extra time. Both speak through OnUseBooster, whose flag is true to begin and false
 * to end.
 */
#include "game/gym/boosters/ItemBooster.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/Util.h"

namespace liftora {

namespace {

/// A longer frame is a stall or time in the background, which must not use a booster up.
constexpr float LongestCountedFrame = 0.3f;

} // namespace

std::string_view Name(TypeBooster type)
{
    return std::array{"Autotap", "Speed", "Income"}.at(int(type));
}

int BaseLength(TypeBooster type)
{
    const GameConfig& config = DataManager::GameConfig();
    // The lengths must stand in the order of TypeBooster's values; `at` throws for a value beyond
    // them.
    return std::array{config.timeUseAutotap, config.timeUseSpeed, config.timeUseX2Icome}.at(int(type));
}

void ItemBooster::StartCountdownItem(float time)
{
    if (typeBooster == TypeBooster::Speed)
        PostEvent(EventID::OnUpdateQuest, int(QuestAsset::UseSpeedBooster));
    else if (typeBooster == TypeBooster::Income)
        PostEvent(EventID::OnUpdateQuest, int(QuestAsset::UseIncomeBooster));

    // `isUse` protects the time that is left, while `countdown` below keeps a second routine from
    // taking each frame off twice.
    if (!std::exchange(isUse, true))
        _countTime = _totalTime = float(BaseLength(typeBooster)) + time;
    if (!countdown)
        countdown = StartRoutine(UseItem());
}

Routine ItemBooster::UseItem()
{
    ShowTime();
    while (_countTime > 0) {
        co_await EndOfFrame();
        if (Time::RealDelta() <= LongestCountedFrame)
            _countTime = std::max(_countTime - Time::RealDelta(), 0.0f);
        ShowTime();
    }
    // Cleared before the event goes out, so that whoever receives it finds the booster over.
    isUse = false;
    PostEvent(EventID::OnUseBooster, MessengerBooster{typeBooster, false});
}

void ItemBooster::ShowTime()
{
    const int seconds = SaturateToInt(_countTime);
    imgFill->fillAmount = Clamp01(_countTime / _totalTime);
    timeTxt->SetText(fmt::format("{:02} : {:02}", seconds / 60, seconds % 60));
}

void ItemRewardWeight::FillData(int time)
{
    timeReward = time;
    txtReward->SetText(Util::ConvertTime(time));
}

void ItemRewardWeight::UseItem() const
{
    PostEvent(EventID::OnUseBooster, MessengerBooster{typeBooster, true, float(timeReward)});
}

} // namespace liftora
