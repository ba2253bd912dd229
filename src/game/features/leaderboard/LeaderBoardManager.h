#pragma once

#include "game/framework/util/Stored.h"
#include "game/services/online/LeaderBoardData.h"

namespace liftora {

class LoginController;

/// Keeps the player's weekly season: it folds earnings into the season's total, pushes that to the backend, and
/// notices when a new season has begun. It lives for the whole run, and starts the login.
class LeaderBoardManager : public Component {
public:
    static constexpr int DefaultRank = 101; ///< One past the places that the board shows.

    static inline Ref<LeaderBoardManager> Instance;

    static constexpr Stored<float> TotalDollarEarnedInSeasons{"TOTAL_DOLLAR_EARNED_IN_SEASONS"};
    static constexpr Stored<int> CurrentVersionLeaderBoard{"CURRENT_VERSION_LEADER_BOARD"};
    static constexpr Stored<bool> IsFirstTimeOpenLeaderBoard{"IS_FIRST_TIME_OPEN_LEADER_BOARD", true};
    static constexpr Stored<bool> IsFirstRankLastSeasons{"IS_FIRST_RANK_LAST_SEASONS"};
    static constexpr Stored<bool> IsSecondRankLastSeasons{"IS_SECOND_RANK_LAST_SEASONS"};
    static constexpr Stored<bool> IsThirdRankLastSeasons{"IS_THIRD_RANK_LAST_SEASONS"};
    /// The three above, by place.
    static constexpr std::array LastSeasonsPodium{
        IsFirstRankLastSeasons, IsSecondRankLastSeasons, IsThirdRankLastSeasons};
    /// Won from seasons and not yet exchanged.
    static constexpr Stored<int> TotalGold{"TOTAL_GOLD"};

    Ref<LoginController> loginController;
    std::string NAME_OF_LEADER_BOARD = "WEEKLY CASH EARN";

    double totalDollarEarnedThisSession = 0; ///< Since the last fold.
    LeaderBoardData leaderBoardData;
    std::vector<std::string> lsNameTemplate;
    bool isFakeData = false; ///< The board that is shown is a substitute.
    int fakeRank = 0; ///< The player's position on it, from 0.

    /// The player's last known place, from 1.
    static int CurrentRankLeaderBoard();
    static void SetCurrentRankLeaderBoard(int place);
    static void SetDollar(float dollar) { TotalDollarEarnedInSeasons.Add(dollar); }
    /// Runs `action` in the first frame, this one included, in which `condition` holds.
    static Routine StartAction(Action action, std::function<bool()> condition);

    /// Loads the substitute names.
    void GetPlayerName();
    /// One of them at random.
    std::string DrawName() const;

    /// Adds the unfolded dollars to the season's total and sends that. A failed push loses nothing.
    void FoldAndPush(Action onPushed);
    /// The season check: another version than the stored one ends the stored season.
    void GetVersion(int ver);
    /// Takes a version for the running season, without any reset.
    void SetVersion(int ver);
    void ResetData();

private:
    void Awake() override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void PushAndReadRank();
};

} // namespace liftora
