/*
 * Counts down to a stored point in time and raises events around it. A default `DateTime` means
 * that no point is set. `CountDown` calls `UpdateStatus` once a second, which writes the remaining
 * time or, when none is left, stops the routine and raises `OnTime`; a click after that clears the
 * point.
 */
#include "game/framework/ui/UITimeCountDown.h"

#include "game/framework/util/Stored.h"
#include "game/framework/util/Util.h"

namespace liftora {
namespace {

constexpr std::string_view DefaultOnTimeText = "NOW Action!";
constexpr Stored<std::string> OnTimeText{"countDownStatusOnTime"};

} // namespace

void UITimeCountDown::Awake()
{
    OnTime.Add(this, [](DateTime) { Log::Info("NOW is the time! Do something!"); });
    button->onClick.Clear();
    button->onClick.Add(this, &UITimeCountDown::OnButtonClick);
    // Text that does not parse as a time leaves the point unset.
    if (const auto stored = DateTime::Parse(Prefs().GetString(Owner().Name()))) {
        pointTime = *stored;
        Log::Info("{}", pointTime.ToString());
    }
    UpdateStatus();
}

std::string UITimeCountDown::CountDownStatusOnTime() const
{
    // An empty text counts as none, so setting one brings the default back.
    const std::string stored = OnTimeText();
    return stored.empty() ? std::string(DefaultOnTimeText) : stored;
}

void UITimeCountDown::SetCountDownStatusOnTime(std::string text)
{
    OnTimeText.Set(std::move(text));
}

void UITimeCountDown::SetPointTime(DateTime value)
{
    // A point that has passed still counts as set until `ResetTime` clears it.
    if (IsSet() || value == pointTime)
        return;
    pointTime = value;
    // Ends the old routine first, so that only one is ticking.
    StopRoutines();
    StartRoutine(CountDown());
    Stored<std::string>(Owner().Name()).Set(pointTime.ToString());
}

void UITimeCountDown::ResetTime()
{
    StopRoutines();
    pointTime = {};
    // Or the spent time would come back at the next launch.
    Prefs().Delete(Owner().Name());
    UpdateStatus();
}

void UITimeCountDown::UpdateStatus()
{
    if (const std::string status = DateTimeConverter::ToCountDown(pointTime); !status.empty()) {
        countDownStatus->SetText("-" + status);
        return;
    }
    StopRoutines();
    if (IsSet()) {
        countDownStatus->SetText(CountDownStatusOnTime());
        // Raised on each call that finds the point passed, so listeners must cope with hearing it
        // more than once.
        OnTime(pointTime);
    } else {
        countDownStatus->SetText("--");
        if (hideStatusIfNotTime)
            countDownStatus->SetActive(false);
    }
}

void UITimeCountDown::OnButtonClick()
{
    // Also taken when no point is set.
    if (!IsTime()) {
        EventIsNotTime();
        return;
    }
    // Resets before the event, so that a listener can set the next point right away;
    // `SetPointTime` would ignore it otherwise.
    ResetTime();
    EventIsTime();
}

// `UpdateStatus` ends it once the time has come.
Routine UITimeCountDown::CountDown()
{
    countDownStatus->SetActive(true);
    for (;;) {
        // Read before the update. Were it read afterwards, the time could come in between, and the
        // loop would end without showing it. With no point set it is true at once, which gives a
        // single update.
        const bool isLast = pointTime <= Clock::Now();
        UpdateStatus();
        if (isLast)
            co_return;
        co_await Seconds(1);
    }
}

} // namespace liftora
