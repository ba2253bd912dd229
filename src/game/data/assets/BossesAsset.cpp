/*
 * Builds the opponents from two JSON tables and answers for the look of the next one. The fight
 * table decides how many there are and how strong, the name table is cycled through, and
 * `skinAsset` supplies skins and icons, so it must be set before an import.
 */
#include "game/data/assets/BossesAsset.h"

#include "engine/storage/JsonField.h"
#include "game/data/save/DataManager.h"

namespace liftora {
namespace {

const Skin& NextOpponentSkin()
{
    return DataManager::CurrentBossInfo()->skin;
}

BossFightData ReadFightRow(const JsonField& row)
{
    // The values are matched by position, so they must keep the field order of `BossFightData`.
    return {row["opponentLevel"].Int(), row["damageMin"].Float(), row["damageMax"].Float(), row["attackCD"].Float(),
        row["healthPoint"].Int()};
}

} // namespace

ListBossFightData ListBossFightData::Parse(const std::string& text)
{
    return {JsonField::Parse(text, "data_fighting_boss")["data"].Map(ReadFightRow)};
}

Sprite BossesAsset::GetTextureHair() const
{
    return skinAsset->GetTextureHair(NextOpponentSkin());
}

Sprite BossesAsset::GetTextureClothes() const
{
    return skinAsset->GetTextureClothes(NextOpponentSkin());
}

Sprite BossesAsset::GetTextureBeard() const
{
    return skinAsset->GetTextureBeard(NextOpponentSkin());
}

Sprite BossesAsset::GetTextureSkinMat() const
{
    // Whole-number division: levels 4 and 5 both ask for build 2.
    return skinAsset->GetTextureSkinMat(NextOpponentSkin(), DataManager::CurrentPlayer()->level / 2);
}

int BossesAsset::GetIndex3DHair() const
{
    return skinAsset->GetIndex3DHair(NextOpponentSkin());
}

int BossesAsset::GetIndex3DBeard() const
{
    // Beards count from 1 and models from 0, so a beard of 0 gives -1.
    return NextOpponentSkin().beard - 1;
}

void BossesAsset::AddAllBosses()
{
    listNameCharacters = ListNameCharacter::Parse(data_name).listNameCharacters;
    listBossFightDatas = ListBossFightData::Parse(data_fighting_boss).data;
    // Eleven names give ten in use, and row 10 starts again at the first. The minimum of 1 keeps
    // the modulo below from dividing by zero.
    const int usedNames = std::max(int(listNameCharacters.size()) - 1, 1);

    Import("AddAllBosses", listBossFightDatas.size(), [&](BossInfoData& boss, int row) {
        const BossFightData& fight = listBossFightDatas[row];
        boss.name = listNameCharacters.at(row % usedNames).nameCharacter;
        boss.id = "id_" + boss.name;
        boss.skin = skinAsset->GetSkinBoss(row);
        boss.thumb = boss.skin.skinColor != 0 ? spCharBlack : spCharWhite;
        boss.hair = skinAsset->GetIconHair(boss.skin);
        boss.beard = skinAsset->GetIconBeard(boss.skin);
        boss.isUnlocked = true;
        boss.opponentLevel = fight.opponentLevel;
        boss.HP = fight.healthPoint;
        boss.damegeMin = fight.damageMin;
        boss.damegeMax = fight.damageMax;
        boss.speed = fight.attackCD;
    });
}

// The base class locks all but the first entry; the import then replaces them with new ones, all
// unlocked.
void BossesAsset::ResetData()
{
    BaseAsset::ResetData();
    AddAllBosses();
}

} // namespace liftora
