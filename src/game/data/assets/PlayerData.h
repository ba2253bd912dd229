#pragma once

#include "game/data/assets/ExercisesAsset.h"
#include "game/data/assets/SkinAsset.h"

namespace liftora {

/// Opponents on each customer's ladder.
inline constexpr int LadderLength = 5;

/// One level of a customer.
struct DataWeight {
    float Kg = 0;
    std::string Ft; ///< "Yes" where the level brings a fight.

    bool OffersFight() const { return Ft == "Yes"; }
};

/// What the save keeps of a customer.
struct PlayerSaveData : SaveData {
    int level = 0;
    bool isChampion = false;
    bool isNewChar = false; ///< Unlocked and not yet chosen.
    int lvBoss = 0; ///< The next opponent on the ladder, from 0.
    double totalIncome = 0; ///< Dollars a tick.
    double costUpgrade = 0; ///< Upgrade time gathered towards the next level.
    double totalCostUpgrade = 0; ///< All upgrade time so far; it drives fight strength.
    double totalTimeLevelEx = 0;
    float timeCountCustomer = 0; ///< Seconds to a champion's next revenue.
    std::string skinNew;
};

/// A customer of the gym: a weight ladder, a look, and fight strength that grows with training.
struct PlayerData : PlayerSaveData {
    /// Run-time copies, made by `FillDefault`, that list the same entries as the authored catalogs.
    std::shared_ptr<liftora::ExercisesAsset> ExercisesAsset;
    std::shared_ptr<liftora::SkinAsset> SkinAsset;

    int levelMax = 0;
    int baseHP = 0;
    float baseSpeed = 0; ///< Seconds between attacks, untrained.
    float baseDamege = 0;
    int baseHPPlus = 0;
    int baseDamegePlus = 0;
    float basePlus = 0;
    float baseRateSpeed = 0;
    Skin skin;
    std::vector<DataWeight> dataWeights; ///< By level.
    std::shared_ptr<liftora::ExercisesAsset> exercisesAsset;
    std::shared_ptr<liftora::SkinAsset> skinAsset;

    int GetHP() const;
    float GetDmg() const;
    /// Seconds between attacks.
    float GetSpeed() const;
    float GetRound() const { return 1; }

    /// Whether the current level is one that brings a fight.
    bool IsEnoughtFight() const;
    /// Whether the levels so far have brought more fights than have been won.
    bool IsCanFight() const;
    float GetWeightKg(int lv) const;
    /// Also gives the shared entries this customer's caps.
    std::vector<ExerciseData*> ListExercise() const { return exercisesAsset->UpdateListExerciseToScripObject(index); }

    void FillDefault();
    void ResetData();

    Sprite GetTextureHair() const { return skinAsset->GetTextureHair(skin); }
    Sprite GetTextureClothes() const { return skinAsset->GetTextureClothes(skin); }
    Sprite GetTextureBeard() const { return skinAsset->GetTextureBeard(skin); }
    Sprite GetTextureSkinMat() const { return skinAsset->GetTextureSkinMat(skin, level / 2); }
    int GetIndex3DHair() const { return skinAsset->GetIndex3DHair(skin); }
    int GetIndex3DBeard() const { return skin.beard - 1; }

    // A portrait is three layers: the face, the hair and, if there is one, the beard.
    Sprite thumbnail() const { return skinAsset->GetThumbnail(skin); }
    Sprite Hair() const { return skinAsset->GetIconHair(skin); }
    Sprite Beard() const { return skinAsset->GetIconBeard(skin); }
    Sprite thumbnailCustomer() const { return skinAsset->GetThumbnailCustomer(skin); }
    Sprite hairCustomer() const { return skinAsset->GetIconHairCustomer(skin); }
    Sprite beardCustomer() const { return skinAsset->GetIconBeardCustomer(skin); }

private:
    /// From 0, untrained, to 1 with every exercise at its cap.
    float Training() const;
    int LadderSteps() const { return exercisesAsset->highestLevelFightPlayer.at(index); }
};

} // namespace liftora
