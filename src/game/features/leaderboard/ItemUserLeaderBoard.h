#pragma once

#include "game/Engine.h"

namespace liftora {

struct PlayFabLeaderboardMember;

/// What a row of the leaderboard shows.
struct ItemUserData {
    std::string playerName;
    std::string playFabId; ///< Empty on a substitute board.
    int rank = 0; ///< The first place is 0.
    double dollar = 0;
};

enum class UserType { Player, Competitor };

/// A row of the leaderboard's list, or the player's own row beneath it. Showing the player's place also stores it.
class ItemUserLeaderBoard : public Component {
public:
    UserType type = UserType::Competitor;
    Ref<Image> bgImg;
    Ref<Image> medalImg; ///< For the player's place in the last season.
    Sprite normalUserSprite; ///< The player's background.
    Sprite otherUserSprite;
    Sprite firstUserSprite, secondUserSprite, thirdUserSprite;
    Sprite firstMedalSprite, secondMedalSprite, thirdMedalSprite;
    Ref<Label> rankTxt;
    Ref<Label> nameTxt;
    Ref<Label> dollarTxt;
    Ref<Object> firstNumber, secondNumber, thirdNumber;

    void InitState(const ItemUserData& userData);
    void SetInfoRank(int rank, double dollar);
    /// Reads the player's own entry and shows it.
    void InitStateProfileMe(const std::string& leadBroadName);
    void SetInfoRankOnlyPlayer(int rank, double dollar);
    /// Reads another account's record, and only logs what is missing from it.
    static void GetOtherUserData(const std::string& playFabId);

private:
    void ShowOwnEntry(const PlayFabLeaderboardMember* own);
    void ShowName(const std::string& name);
    void ShowMedal();
};

} // namespace liftora
