#pragma once

#include "engine/ui/Sprite.h"
#include "game/data/assets/BaseAsset.h"

namespace liftora {

using engine::Sprite;

/// A look. `hair`, `clothes` and `beard` count from 1; beard 0 is none.
struct Skin {
    int hair = 1;
    int skinColor = 0; ///< 0 takes the light set of textures and pictures, anything else the dark one.
    int clothes = 1;
    int beard = 0;
};

/// The JSON wrapper of a look import: {"listSkins": [{"hair": ..., "skinColor": ..., ...}, ...]}.
struct ListSkin {
    std::vector<Skin> listSkins;

    static ListSkin Parse(const std::string& text, std::string_view source);
};

struct SkinData : SaveData {
    Skin skin;
};

/// The textures and pictures that looks are made of, and the look of each customer and opponent by position.
class SkinAsset : public BaseAsset<SkinData> {
public:
    std::vector<Sprite> textureSkinWhite, textureSkinBlack; ///< Three each, from soft to sculpted.
    std::vector<Sprite> textureHair, textureBeard, textureClothes;
    Sprite spCharWhite, spCharBlack;
    std::vector<Sprite> iconHair; ///< The two digits after the first "_" of each name number its 3D hair.
    std::vector<Sprite> iconBeard;
    Sprite spCharWhiteCustomer, spCharBlackCustomer;
    std::vector<Sprite> iconHairCustomer, iconBeardCustomer;
    std::string data_skin_Player, data_skin_Boss; ///< JSON of a `ListSkin` each.
    std::vector<Skin> skinsPlayer, skinsBoss;

    Sprite GetTextureHair(const Skin& skin) const { return textureHair.at(skin.hair - 1); }
    Sprite GetTextureClothes(const Skin& skin) const { return textureClothes.at(skin.clothes - 1); }
    Sprite GetTextureBeard(const Skin& skin) const { return textureBeard.at(std::max(skin.beard - 1, 0)); }
    Sprite GetTextureSkinMat(const Skin& skin, int lvMucle) const;
    int GetIndex3DHair(const Skin& skin) const;

    Sprite GetThumbnail(const Skin& skin) const { return skin.skinColor != 0 ? spCharBlack : spCharWhite; }
    Sprite GetThumbnailCustomer(const Skin& skin) const
    {
        return skin.skinColor != 0 ? spCharBlackCustomer : spCharWhiteCustomer;
    }
    Sprite GetIconHair(const Skin& skin) const { return iconHair.at(skin.hair - 1); }
    Sprite GetIconHairCustomer(const Skin& skin) const { return iconHairCustomer.at(skin.hair - 1); }
    /// Empty without a beard.
    Sprite GetIconBeard(const Skin& skin) const { return skin.beard < 1 ? Sprite() : iconBeard.at(skin.beard - 1); }
    Sprite GetIconBeardCustomer(const Skin& skin) const
    {
        return skin.beard < 1 ? Sprite() : iconBeardCustomer.at(skin.beard - 1);
    }

    Skin GetSkinPlayer(int index) const { return skinsPlayer.at(index); }
    Skin GetSkinBoss(int index) const { return skinsBoss.at(index); }

    void AddAll();
    void ResetData() override;
};

/// The last step of a picture's path.
std::string_view PictureName(const Sprite& picture);

} // namespace liftora
