/*
 * Keeps the player's progress and play counts in step with the game state, and passes on score and
 * combo changes as signals. A win is handled in two states: WaitComplete moves the ladder, and
 * Complete counts the win and the time played.
 */
#include "game/battle/ladder/GameStatisticsManager.h"

#include "game/data/save/DataManager.h"
#include "game/framework/util/Singleton.h"

namespace liftora {
namespace {

void ClimbLadder()
{
    PlayerData& customer = *DataManager::CurrentPlayer();
    // lvBoss counts from 0 and stays on the last rung: with a LadderLength of 5, a win at 3 moves
    // it to 4, and a win at 4 crowns the champion.
    if (customer.lvBoss + 1 < LadderLength) {
        ++customer.lvBoss;
        return;
    }
    customer.isChampion = true;
    customer.timeCountCustomer = float(DataManager::GameConfig().timeCountRewardCustomer);
    DataManager::PlayersAsset().UnlockNextPlayer();
    ++DataManager::UserData()->rank;
}

void CountLoss(UserData& user)
{
    // A loss that ends a winning streak starts the losing streak at 1; otherwise 2 becomes 3.
    if (user.WinStreak() > 0) {
        user.SetLoseStreak(0);
        user.SetWinStreak(0);
    }
    user.SetLoseStreak(user.LoseStreak() + 1);
}

} // namespace

void GameStatisticsManager::Awake()
{
    // Only the instance that is kept listens, or each fight would be counted twice.
    if (KeepFirst(instance, *this))
        GameStateManager::OnStateChanged().Add(this, &GameStatisticsManager::OnStateChanged);
}

void GameStatisticsManager::OnStateChanged(GameState current, GameState, const std::any&)
{
    UserData* user = DataManager::UserData();
    if (!user)
        return;
    switch (current) {
    case GameState::Play:
        user->SetTotalPlay(user->TotalPlay() + 1);
        *TimePlayInGameStart = Clock::Now();
        break;
    case GameState::WaitGameOver:
        CountLoss(*user);
        break;
    case GameState::WaitComplete:
        ClimbLadder();
        break;
    case GameState::Complete:
        user->SetTotalWin(user->TotalWin() + 1);
        [[fallthrough]];
    case GameState::GameOver:
        user->SetTotalTimePlay(user->TotalTimePlay() + TimePlayInGameEnd());
        break;
    default:
        break;
    }
}

void GameStatisticsManager::SetScore(int value)
{
    // The value is stored before the signal, so a listener that reads Score() gets the new one.
    // Setting the same value again signals nothing.
    if (std::exchange(*score, value) != value)
        (*OnScoreChanged)(value);
}

void GameStatisticsManager::SetPerfect(int value)
{
    if (std::exchange(*perfect, value) != value)
        (*OnPerfectChanged)(value);
}

int GameStatisticsManager::TimePlayInGameEnd()
{
    return SaturateToInt((Clock::Now() - *TimePlayInGameStart).TotalSeconds());
}

} // namespace liftora
