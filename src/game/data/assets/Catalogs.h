#pragma once

#include "game/data/assets/BossesAsset.h"
#include "game/data/assets/EquipmentData.h"
#include "game/data/assets/QuestAsset.h"
#include "game/data/assets/QuizData.h"
#include "game/data/assets/RankAsset.h"
#include "game/data/assets/ShopIAPData.h"
#include "game/data/assets/SpecialOfferConfig.h"
#include "game/data/assets/StagesAsset.h"
#include "game/data/assets/StoryTellingData.h"
#include "game/data/assets/TournamentAsset.h"
#include "game/data/config/GameConfig.h"

namespace liftora {

/// Everything that is authored under "catalogs/" among the assets. For the catalogs that hold the player's progress,
/// go through `DataManager`.
struct Catalogs {
    /// Reads and checks every file on its first use in a run. Throws, naming the file, the field and what is wrong.
    static Catalogs& Get();
    /// For developers: puts the stages, opponents, customers and quests back as they were designed.
    void ResetData() const;

    ConfigAsset configAsset;
    std::shared_ptr<SkinAsset> skinAsset = std::make_shared<SkinAsset>();
    std::shared_ptr<ExercisesAsset> exercisesAsset = std::make_shared<ExercisesAsset>();
    std::shared_ptr<PlayersAsset> playersAsset = std::make_shared<PlayersAsset>();
    std::shared_ptr<BossesAsset> bossesAsset = std::make_shared<BossesAsset>();
    std::shared_ptr<TournamentAsset> tournamentAsset = std::make_shared<TournamentAsset>();
    std::shared_ptr<RankAsset> rankAsset = std::make_shared<RankAsset>();
    std::shared_ptr<StagesAsset> stagesAsset = std::make_shared<StagesAsset>();
    std::shared_ptr<QuestAsset> questAsset = std::make_shared<QuestAsset>();
    EquipmentData equipmentData;
    QuizData quiz;
    StoryTellingData story;
    ShopIAPData shop;
    SpecialOfferConfig offers;
};

} // namespace liftora
