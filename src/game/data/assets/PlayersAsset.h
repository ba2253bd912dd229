#pragma once

#include "game/data/assets/PlayerData.h"

namespace liftora {

struct NameCharacter {
    std::string nameCharacter;
};

/// The JSON wrapper of the name import: {"listNameCharacters": [{"nameCharacter": ...}, ...]}.
struct ListNameCharacter {
    std::vector<NameCharacter> listNameCharacters;

    static ListNameCharacter Parse(const std::string& text);
};

struct DataCharacterWeight {
    std::vector<DataWeight> dataWeights;
};

/// The JSON wrapper of the weight import: {"dataCharacterWeights": [{"dataWeights": [...]}, ...]}.
struct ListDataCharacterWeight {
    std::vector<DataCharacterWeight> dataCharacterWeights;

    static ListDataCharacterWeight Parse(const std::string& text);
};

/// The customers, in the order in which they unlock.
class PlayersAsset : public BaseAsset<PlayerData> {
public:
    std::shared_ptr<ExercisesAsset> exercisesAsset;
    std::shared_ptr<SkinAsset> skinAsset;
    std::string data_name; ///< JSON of a `ListNameCharacter`.
    std::string data_Weight; ///< JSON of a `ListDataCharacterWeight`.
    std::vector<NameCharacter> listNameCharacters;
    std::vector<DataCharacterWeight> dataCharacterWeights;

    // Of the first customer, and what each later customer and each step of training adds.
    float baseRate = 0.35f; ///< Attacks a second.
    float basePlus = 0.01f;
    int baseDamege = 370;
    int baseDamegePlus = 3;
    int baseHP = 3000;
    int baseHPPlus = 60;

    /// Unlocks the customer that directly follows the newest champion.
    void UnlockNextPlayer();
    /// The sum of the unlocked customers' incomes, which most rewards are measured in.
    double SummedIncome() const;

    std::vector<PlayerSaveData> itemSaveList() const;
    void ConvertToData(const std::vector<PlayerSaveData>& records);

    void AddAll();
    void ResetData() override;
};

} // namespace liftora
