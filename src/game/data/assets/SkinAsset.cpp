/*
 * Turns two JSON texts into the player and boss look lists, and finds the body texture and 3D hair
 * number for a look. AddAll parses both texts, and ResetData calls it after the base reset, so a
 * reset also rebuilds the look lists.
 */
#include "game/data/assets/SkinAsset.h"

#include "engine/storage/JsonField.h"

namespace liftora {
namespace {

using engine::JsonField;

constexpr int TonedFromMuscle = 5;
constexpr int SculptedFromMuscle = 9;

} // namespace

ListSkin ListSkin::Parse(const std::string& text, std::string_view source)
{
    return {JsonField::Parse(text, std::string(source))["listSkins"].Map([](const JsonField& row) {
        return Skin{row["hair"].Int(), row["skinColor"].Int(), row["clothes"].Int(), row["beard"].Int()};
    })};
}

std::string_view PictureName(const Sprite& picture)
{
    const std::string_view path = picture.Path();
    // Without a "/", rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

Sprite SkinAsset::GetTextureSkinMat(const Skin& skin, int lvMucle) const
{
    const auto& textures = skin.skinColor != 0 ? textureSkinBlack : textureSkinWhite;
    if (lvMucle < TonedFromMuscle)
        return textures.at(0);
    return textures.at(lvMucle < SculptedFromMuscle ? 1 : 2);
}

int SkinAsset::GetIndex3DHair(const Skin& skin) const
{
    // A picture named "hair_03" gives "03", then 3, then index 2.
    const std::string_view name = PictureName(iconHair.at(skin.hair - 1));
    return std::stoi(std::string(name.substr(name.find('_') + 1, 2))) - 1;
}

void SkinAsset::AddAll()
{
    list.clear();
    skinsPlayer = ListSkin::Parse(data_skin_Player, "data_skin_Player").listSkins;
    skinsBoss = ListSkin::Parse(data_skin_Boss, "data_skin_Boss").listSkins;
}

void SkinAsset::ResetData()
{
    BaseAsset::ResetData();
    AddAll();
}

} // namespace liftora
