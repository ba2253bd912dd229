#pragma once

#include "engine/storage/DateTime.h"

#include <cstdint>

namespace liftora {

struct UserBase {
    std::string id;
    std::string email;
    std::string name;
};

/// Play statistics. They are not saved: every run starts them at zero. A total ignores a value of 0 or less.
class UserAnalysic : public UserBase {
public:
    int Session() const { return session; }
    void SetSession(int value) { SetTotal(session, value); }
    std::int64_t TotalPlay() const { return totalPlay; }
    void SetTotalPlay(std::int64_t value) { SetTotal(totalPlay, value); }
    int TotalWin() const { return totalWin; }
    void SetTotalWin(int value) { SetTotal(totalWin, value); }
    /// Seconds spent in fights.
    std::int64_t TotalTimePlay() const { return totalTimePlay; }
    void SetTotalTimePlay(std::int64_t value) { SetTotal(totalTimePlay, value); }
    std::int64_t TotalAdInterstitial() const { return totalAdInterstitial; }
    void SetTotalAdInterstitial(std::int64_t value) { SetTotal(totalAdInterstitial, value); }
    std::int64_t TotalAdRewarded() const { return totalAdRewarded; }
    void SetTotalAdRewarded(std::int64_t value) { SetTotal(totalAdRewarded, value); }

    int WinStreak() const { return winStreak; }
    void SetWinStreak(int value) { winStreak = value; }
    int LoseStreak() const { return loseStreak; }
    void SetLoseStreak(int value) { loseStreak = value; }

    /// The test group: drawn on the first read, and fixed once it is set.
    const std::string& ABTesting();
    void SetABTesting(std::string value);
    const std::string& Source() const { return source; }
    void SetSource(std::string value);

private:
    template <class Number>
    static void SetTotal(Number& total, Number value)
    {
        if (value > 0)
            total = value;
    }

    int session = 0;
    std::int64_t totalPlay = 0;
    int totalWin = 0;
    int winStreak = 0;
    int loseStreak = 0;
    std::int64_t totalTimePlay = 0;
    std::int64_t totalAdInterstitial = 0;
    std::int64_t totalAdRewarded = 0;
    std::string abTesting;
    std::string source;
};

/// The player's own record in the save.
class UserData : public UserAnalysic {
public:
    int level = 0;
    int rank = 0; ///< Championships won, which picks the tournament.
    int tutorialStep = 0;
    double fightReward = 0; ///< Won in a fight and not yet paid.
    std::string lastTimeUpdate = engine::DateTime(1999, 1, 1).ToString(); ///< Local time of the last save.
    double coin = 0;
    int diamond = 0;
    int star = 0;

    engine::DateTime LastTimeUpdate() const;
    void SetLastTimeUpdate(engine::DateTime time) { lastTimeUpdate = time.ToString(); }
    double totalCoin() const { return coin; }
    void SetTotalCoin(double value) { coin = value; }
    int totalDiamond() const { return diamond; }
    void SetTotalDiamond(int value) { diamond = value; }
    /// Counted from the stages while it is 0.
    int totalStar();
    void SetTotalStar(int value) { star = value; }
};

} // namespace liftora
