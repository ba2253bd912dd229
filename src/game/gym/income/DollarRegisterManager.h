#pragma once

#include "game/Engine.h"
#include "game/framework/util/Stored.h"

namespace liftora {

class DollarDeposit;

/// The register, on which income ticks pile up until the player taps them; when it is full, the oldest deposit falls
/// off and is lost. It lives for the whole run, while its deposits live with the gym and are rebuilt from the store.
class DollarRegisterManager : public Component {
public:
    static constexpr int MostDeposits = 8;
    static constexpr const char* KEY_CURRENT_TAP_COUNT = "KEY_CURRENT_TAP_COUNT";
    static constexpr const char* KEY_LIST_DOLLAR_DEPOSIT_VALUE = "KEY_LIST_DOLLAR_DEPOSIT_VALUE";
    /// Ticks on the register; always up to date.
    static constexpr Stored<int> CurrentTapCount{KEY_CURRENT_TAP_COUNT};
    /// Each deposit's dollars, as of the last pause, quit or fight.
    static constexpr Stored<std::string> ListDollarDepositValue{KEY_LIST_DOLLAR_DEPOSIT_VALUE};

    static inline Ref<DollarRegisterManager> Instance;

    Template dollarDepositType1, dollarDepositType2; ///< Used in turn.
    std::vector<Ref<DollarDeposit>> listDollarDeposit; ///< Oldest first; all but the last are full.

    /// Stores the trainee's last tick.
    void UpdateDollarDeposit();
    void OnClaimDollar(int id);
    /// Shows the register in the gym and rebuilds its deposits from the store.
    void SpawnDollarDeposit();
    /// Does nothing while the deposits are not in the scene, so that the stored ones stay.
    void SaveDollarDepositValue();
    /// Slides the deposits into place, one after another.
    void StartMove();

private:
    void Awake() override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveDollarDepositValue(); }

    DollarDeposit& ObjDollarDeposit(int index);
    static void DestroyObj(DollarDeposit& deposit);
    DollarDeposit& TakeOff(int id);
    Routine Cascade();

    Ref<Object> loadedUnder; ///< The anchor of the gym whose deposits these are.
    Task cascade;
    bool _swap = false;
};

} // namespace liftora
