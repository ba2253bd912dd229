#include "game/services/online/LeaderBoardData.h"

#include "engine/device/Device.h"
#include "engine/storage/Json.h"
#include "game/data/save/UseProfile.h"
#include "game/services/online/GConnection.h"
#include "game/services/online/LoginController.h"

#include <nlohmann/json.hpp>

namespace liftora {

void LeaderBoardData::InitData()
{
    linkedId = UseProfile::LinkedId();
    playerName = UseProfile::PlayerName();
    linkAvatar = UseProfile::AvatarLink();
    flagLink = UseProfile::FlagLink();
}

std::string LeaderBoardData::ToJson() const
{
    // The record is public, and the linked id is what logs in as this player.
    return WriteJson({{"linkedId", ""}, {"playerName", playerName}, {"linkAvatar", linkAvatar}, {"flagLink", flagLink},
        {"NamePlayer", NamePlayer}, {"NameChampion", NameChampion}});
}

void LeaderBoardData::SaveData(Action onSuccess, Action onFail, bool isFromDisk, bool isForce)
{
    constexpr float Timeout = 5; // Seconds of real time.
    Log::Info("Save Player Data");
    if (!ThisDevice().isOnline || !*LoginController::IsConnected) {
        onFail();
        return;
    }
    if (isFromDisk)
        InitData();
    const auto failed = GConnection::Failure::Unowned([onFail](const OnlineError& error) {
        Log::Error("{}", error.Report());
        onFail();
    });
    GConnection::UpdateDataTableBackground(
        GDataTable::PlayerData, std::move(onSuccess), failed, Timeout, isForce, false);
}

} // namespace liftora
