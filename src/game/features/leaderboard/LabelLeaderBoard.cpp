/*
 * Fetches the top of the leaderboard and feeds it to a recycling list. InitState empties the
 * shared list and starts GetLeaderBroad, which calls itself again after a failure. A reply fills
 * the list with the backend's entries, or with random scores around the player's own when too few
 * came. Both ways end in ShowRows, which sets the row count and then loads the player's own row.
 */
#include "game/features/leaderboard/LabelLeaderBoard.h"

#include "game/data/save/UseProfile.h"
#include "game/features/leaderboard/LeaderBoardManager.h"

namespace liftora {

namespace {

constexpr int MostRetries = 10;
constexpr int SmallestBoard = 20;
constexpr int LowestSubstituteScore = 50'000, SubstituteScoreLimit = 500'000;

} // namespace

ItemUserLeaderBoard* LabelLeaderBoard::GetCellView(Object& row, int dataIndex)
{
    auto* view = row.Get<ItemUserLeaderBoard>();
    if (view)
        view->InitState(lsSmartList->at(dataIndex));
    return view;
}

void LabelLeaderBoard::Init()
{
    scroller->rowHeight = GetCellViewSize();
    scroller->bindRow = {this, GetCellView};
    lsSmartList->clear();
}

void LabelLeaderBoard::InitState()
{
    scroller->SetOffset(0);
    loadingObj->SetActive(true);
    lsSmartList->clear();
    scroller->SetCount(0);
    GetLeaderBroad(0);
}

// The first call passes 0 and ten retries may follow. The call with 11 lowers isRequesting and
// sends nothing.
void LabelLeaderBoard::GetLeaderBroad(int tryCount)
{
    *isRequesting = tryCount <= MostRetries;
    if (!*isRequesting) {
        Log::Error("Can't Get Leaderboard after 10 times try, abort...");
        return;
    }
    const auto retry = [this, tryCount](const OnlineError&) {
        Log::Error("Retry Get Leaderboard ({})", tryCount);
        GetLeaderBroad(tryCount + 1);
    };
    GConnection::GetLeaderBoard(LeaderBoardManager::Instance->NAME_OF_LEADER_BOARD, 0, MAX_RESULTS_COUNT,
        {this, &LabelLeaderBoard::GetLeaderBroadSuccess}, {this, retry});
}

void LabelLeaderBoard::GetLeaderBroadSuccess(const GConnection::Members& lstResult)
{
    Log::Info("Get Leaderboard Success");
    if (int(lstResult.size()) < SmallestBoard) {
        GetFakeLeaderBoardData();
        return;
    }
    LeaderBoardManager::Instance->isFakeData = false;
    for (const PlayFabLeaderboardMember& member : lstResult)
        lsSmartList->push_back({member.name, member.id, member.position, member.Value()});
    ShowRows();
    Log::Info("GetDone");
}

void LabelLeaderBoard::GetFakeLeaderBoardData()
{
    Log::Error("hii");
    LeaderBoardManager& manager = *LeaderBoardManager::Instance;
    manager.isFakeData = true;

    const double own = LeaderBoardManager::TotalDollarEarnedInSeasons();
    // Nineteen random scores leave room for the player's own, which makes twenty.
    std::vector<double> values(SmallestBoard - 1);
    std::ranges::generate(values, [] { return Random::Range(LowestSubstituteScore, SubstituteScoreLimit); });
    std::ranges::sort(values, std::greater());
    // The number of strictly higher scores is the index at which the player's own keeps the
    // descending order. With 400000 and 300000 above an own total of 250000 it is 2, and a tie
    // puts the player first.
    manager.fakeRank = int(std::ranges::count_if(values, [own](double value) { return value > own; }));
    values.insert(values.begin() + manager.fakeRank, own);

    for (int rank = 0; rank < SmallestBoard; ++rank)
        lsSmartList->push_back(
            {rank == manager.fakeRank ? UseProfile::PlayerName() : manager.DrawName(), {}, rank, values[rank]});
    ShowRows();
}

void LabelLeaderBoard::ShowRows()
{
    *isRequesting = false;
    // The list and isFakeData must be final by now, since a row reads both when it is bound.
    scroller->SetCount(GetNumberOfCells());
    itemMainUser->InitStateProfileMe(LeaderBoardManager::Instance->NAME_OF_LEADER_BOARD);
    loadingObj->SetActive(false);
}

} // namespace liftora
