#pragma once

#include "game/data/assets/PlayerData.h"
#include "game/data/assets/QuestAsset.h"
#include "game/data/assets/StagesAsset.h"
#include "game/data/save/UserData.h"

namespace liftora {

/// One customer's exercises.
struct MultiPlayerDatabase {
    std::string player_id;
    std::vector<ExerciseSaveData> exerciseData;
};

/// The save document.
struct GameData {
    UserData user;
    std::vector<StageSaveData> stages;
    std::vector<ExerciseSaveData> exercises; ///< Always empty, like `bosses` and `players`, but part of the format.
    std::vector<SaveData> bosses;
    std::vector<QuestSaveData> questSaveDatas;
    std::vector<SaveData> players;
    std::vector<PlayerSaveData> savePlayers;
    std::vector<MultiPlayerDatabase> multiPlayers;

    /// Appends an empty entry when that customer has none.
    MultiPlayerDatabase& GetMultiPlayer(const std::string& id)
    {
        const auto found = std::ranges::find(multiPlayers, id, &MultiPlayerDatabase::player_id);
        return found != multiPlayers.end() ? *found : multiPlayers.emplace_back(MultiPlayerDatabase{id, {}});
    }
};

} // namespace liftora
