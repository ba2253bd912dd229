#pragma once

#include "engine/ui/RecyclingList.h"
#include "game/features/leaderboard/ItemUserLeaderBoard.h"
#include "game/services/online/GConnection.h"

namespace liftora {

/// The leaderboard's list: the backend's first hundred places or, while it has too few players, a substitute board.
class LabelLeaderBoard : public Component {
public:
    static constexpr int MAX_RESULTS_COUNT = 100;

    static inline PerRun<bool> isRequesting;
    static inline PerRun<std::vector<ItemUserData>> lsSmartList;

    Ref<ItemUserLeaderBoard> itemMainUser;
    Ref<RecyclingList> scroller; ///< Holds the template of the rows.
    Ref<Object> loadingObj;

    static int GetNumberOfCells() { return int(lsSmartList->size()); }
    static float GetCellViewSize() { return 73.88f; }
    /// Fills a recycled row; null when it is no row of a leaderboard.
    static ItemUserLeaderBoard* GetCellView(Object& row, int dataIndex);

    /// Becomes the list's source.
    void Init();
    /// Empties the list and asks for the page.
    void InitState();
    void GetLeaderBroad(int tryCount);
    void GetLeaderBroadSuccess(const GConnection::Members& lstResult);
    void GetFakeLeaderBoardData();

private:
    void ShowRows();
};

} // namespace liftora
