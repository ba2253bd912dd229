#pragma once

#include "engine/storage/DateTime.h"
#include "game/Engine.h"

#include <string>

namespace liftora {

/// A countdown label with a button that does one thing before the time has come and another after. The point in time
/// is kept in the preferences under the object's name.
class UITimeCountDown : public Component {
public:
    Ref<Label> countDownStatus;
    Ref<Button> button;
    bool hideStatusIfNotTime = true;

    Signal<> EventIsNotTime;
    Signal<> EventIsTime;
    Signal<DateTime> OnTime;

    /// What the label shows once the time has come.
    std::string CountDownStatusOnTime() const;
    void SetCountDownStatusOnTime(std::string text);

    DateTime PointTime() const { return pointTime; }
    /// These four are ignored while a point is set.
    void SetPointTime(DateTime value);
    void SetTimeInSeconds(double seconds) { SetPointTime(Clock::Now() + TimeSpan::FromSeconds(seconds)); }
    void SetTimeInMinutes(double minutes) { SetPointTime(Clock::Now() + TimeSpan::FromMinutes(minutes)); }
    void SetTimeInHours(double hours) { SetPointTime(Clock::Now() + TimeSpan::FromHours(hours)); }
    bool IsTime() const { return IsSet() && pointTime <= Clock::Now(); }

    void ResetTime();
    void UpdateStatus();

private:
    void Awake() override;
    void OnEnable() override { StartRoutine(CountDown()); }
    void OnDisable() override { StopRoutines(); }
    void OnButtonClick();
    Routine CountDown();
    bool IsSet() const { return pointTime != DateTime(); }

    DateTime pointTime;
};

} // namespace liftora
