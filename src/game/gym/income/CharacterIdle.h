#pragma once

#include "game/gym/income/GymStates.h"
#include "game/gym/room/Exerciser.h"

namespace liftora {

struct ExerciseData;
struct MessengerBooster;

/// The customer who trains in the gym, and the heart of the economy. Every frame it sets the time scale from taps,
/// boosters and the income-speed upgrade, and counts down to the next income tick, which it sends to the register or
/// straight to the wallet.
class CharacterIdle : public Exerciser {
public:
    CharacterIdle()
        : Exerciser(SpeedExtend)
    {
    }

    static constexpr float speedTimeScale = 2; ///< What each source of speed adds to the time scale.
    static constexpr float speedIncomeTap = 0.02f; ///< Seconds that each takes off the countdown, every frame.

    static inline Ref<CharacterIdle> Instance;
    // Which boosters run.
    static inline PerRun<bool> isAutoTap, isX2Speed, isX2Income;

    double finalIncome = 0; ///< Dollars of the last tick, which many rewards are measured in.
    int incomeSpeedLv = 0;
    double incomeSpeedBonus = 1; ///< What the length of a tick is multiplied by.
    int dollarIncomeLv = 0;
    double dollarIncomeBonus = 0; ///< Dollars a tick. Only `ValidateDollarIncomeBonus` brings it up to date.

    static float SpeedExtendTimeScale() { return SpeedTerm(speedTimeScale, speedTimeScale); }
    static float SpeedExtendIncome() { return SpeedTerm(speedIncomeTap, speedIncomeTap); }
    static float SpeedExtend();
    static bool IsExPlay() { return Instance->isExPlay(); }
    bool isExPlay() const { return !dynamic_cast<IdleGymFiniteState*>(CurrentState()); }

    void ValidateIncomeSpeed();
    void ValidateDollarIncomeBonus();

private:
    static float SpeedTerm(float whileTapping, float whileDoubleSpeed);
    static double BoostedIncome();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnChangeExerciseHandle(ExerciseData& exercise);
    void OnTapScreenHandle();
    void OnUseBoosterHandle(const MessengerBooster& message);
    Routine DelayAnimTap();
    void Tick();

    static inline PerRun<bool> _isTap;

    Task tapRoutine;
    bool _isPlayIdle = false;
    float _tempSpeedIncome = 0; ///< Seconds to the next tick.
};

} // namespace liftora
