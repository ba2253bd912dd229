#pragma once

#include "engine/device/OnlineService.h"
#include "game/Engine.h"

namespace liftora {

struct PlayerData;

/// A record that is kept with the backend. A subclass's constructor fills it with `InitData`.
class BaseData {
public:
    bool isSyncData = false; ///< It is known to match the backend's.

    virtual ~BaseData() = default;

    /// Fills it from what the device keeps.
    virtual void InitData() = 0;
    /// After a successful upload.
    virtual void SetLocalData() = 0;
    /// With the text that the backend holds.
    virtual void SetData(const std::string& json) = 0;
    virtual void SaveToCloud(Action onSuccess, Callback<const OnlineError&> onFail, float timeout, bool isForce) = 0;
    virtual std::string ToJson() const = 0;
};

/// The player's public profile. The preferences are its only source: whatever it is given, it reads them again.
class LeaderBoardData final : public BaseData {
public:
    std::string linkedId;
    std::string playerName;
    std::string linkAvatar;
    std::string flagLink;
    std::string NamePlayer;
    std::string NameChampion;

    LeaderBoardData() { InitData(); }

    static bool IsLocalDataNew(const PlayerData&) { return true; }

    void InitData() override;
    void SetLocalData() override { InitData(); }
    void SetData(const std::string& /*json*/) override { InitData(); }
    void SetData(const LeaderBoardData&) { InitData(); }
    void SetDataSync(const LeaderBoardData&) { InitData(); }
    /// Does nothing: `SaveData` uploads this record.
    void SaveToCloud(Action, Callback<const OnlineError&>, float, bool) override { }
    /// With "linkedId" left empty: anybody may read the record, and that id would log them in as the player.
    std::string ToJson() const override;

    void SaveData(Action onSuccess, Action onFail, bool isFromDisk = true, bool isForce = false);
};

} // namespace liftora
