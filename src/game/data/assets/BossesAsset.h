#pragma once

#include "game/data/assets/PlayersAsset.h"

namespace engine {
struct Material;
} // namespace engine

namespace liftora {

/// An opponent.
struct BossInfoData : SaveData {
    int opponentLevel = 0;
    Skin skin;
    int HP = 0;
    float damegeMin = 0;
    float damegeMax = 0;
    float speed = 0; ///< Seconds between attacks.
    Sprite thumb;
    Sprite hair;
    Sprite beard; ///< Empty without one.
};

/// A row of the opponents' source table.
struct BossFightData {
    int opponentLevel = 0;
    float damageMin = 0;
    float damageMax = 0;
    float attackCD = 0;
    int healthPoint = 0;
};

/// The JSON wrapper of the opponent import: {"data": [...]}.
struct ListBossFightData {
    std::vector<BossFightData> data;

    static ListBossFightData Parse(const std::string& text);
};

/// The materials of one named opponent outfit.
struct BossMaterialData {
    using MaterialRef = std::shared_ptr<engine::Material>;

    std::string name;
    std::vector<MaterialRef> bodyMats;
    std::vector<MaterialRef> outfitMats;

    MaterialRef randomBody() const { return bodyMats.empty() ? nullptr : engine::Random::Pick(bodyMats); }
    MaterialRef randomOutfit() const { return outfitMats.empty() ? nullptr : engine::Random::Pick(outfitMats); }
};

/// Every opponent of the game.
class BossesAsset : public BaseAsset<BossInfoData> {
public:
    Sprite spCharWhite, spCharBlack;
    std::shared_ptr<SkinAsset> skinAsset;
    std::string data_name; ///< JSON of a `ListNameCharacter`. The last row is never used.
    std::string data_fighting_boss; ///< JSON of a `ListBossFightData`.
    std::vector<BossFightData> listBossFightDatas;
    std::vector<NameCharacter> listNameCharacters;

    // The look of the next fight's opponent.
    Sprite GetTextureHair() const;
    Sprite GetTextureClothes() const;
    Sprite GetTextureBeard() const;
    /// The opponent's build follows the customer's level.
    Sprite GetTextureSkinMat() const;
    int GetIndex3DHair() const;
    int GetIndex3DBeard() const;

    void AddAllBosses();
    void ResetData() override;
};

} // namespace liftora
