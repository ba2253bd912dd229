/*
 * Gives a fighter an `OutfitHelper` and fills it from the table in `Outfits`. Five group objects
 * hang under the skeleton's object, and the loop adds one child to each of them for every outfit,
 * either a garment or an empty object. The garments are also listed in `skin.outfitMeshes`, and
 * the materials to choose from go into the outfit's entry in `bosses`.
 */
#include "scenes/figure/OpponentOutfits.h"

#include "game/battle/fighters/OutfitHelper.h"
#include "game/gym/looks/SkinManager.h"
#include "scenes/figure/FigureModel.h"
#include "scenes/figure/meshes/Meshes.h"

#include <map>

namespace liftora {
namespace {

/// One look of an opponent. The first five are for anybody; the others each belong to the opponent they are named
/// after. His hair is always his own, so that he looks like his portraits.
struct OpponentOutfit {
    const char* name;
    const char* accessory; ///< A garment of `Accessories`, or null.
    bool wearsShirt;
    bool wearsTrunks; ///< Or shorts.
    bool wearsHighTops; ///< Or sneakers.
    // Must hold at least one number, since a shirt takes the first.
    std::vector<int>
        clothes; ///< The clothes textures that his shorts and shoes are drawn from; never the red corner's.
};

// The names serve as mesh keys too, and `at` throws for an outfit whose accessory is not listed
// here.
const std::map<std::string_view, ShapeMaker> Accessories{
    {"Headband", meshes::Headband}, {"KneeBands", meshes::KneeBands}, {"Watch", meshes::Watch}};

const std::vector<OpponentOutfit>& Outfits()
{
    static const std::vector<OpponentOutfit> outfits{
        {"Brawler", "Headband", false, true, false, {4, 10}},
        {"Sailor", nullptr, true, false, false, {4, 8}},
        {"Veteran", "KneeBands", false, true, true, {2, 10}},
        {"Rookie", nullptr, false, false, true, {5, 6, 8}},
        {"Bruiser", "Watch", false, true, true, {10, 7}},
        {"Iron Joe", "KneeBands", false, true, true, {10}},
        {"King Karl", "Headband", false, true, true, {6}},
        {"Steel Stan", "Watch", true, true, false, {4}},
    };
    return outfits;
}

MaterialRef Clothes(int texture)
{
    MaterialRef material = FigureMaterial();
    // Texture 4 becomes "skins/clothes_04" and 10 becomes "skins/clothes_10".
    material->texture = fmt::format("skins/clothes_{:02}", texture);
    return material;
}

} // namespace

void AddOpponentOutfits(Object& root, const FigureModel& model, SkinManager& skin)
{
    auto& helper = root.Add<OutfitHelper>();
    Object& wardrobe = model.skeleton.Owner();
    helper.accessoryTf = wardrobe.AddChild("accessoryTf");
    helper.bodyTf = wardrobe.AddChild("bodyTf");
    helper.hairTf = wardrobe.AddChild("hairTf");
    helper.pantTf = wardrobe.AddChild("pantTf");
    helper.shoeTf = wardrobe.AddChild("shoeTf");
    skin.wearsOutfit = true;

    const auto fitting
        = [&](Object& part, const OpponentOutfit& outfit, const std::string& garment, ShapeMaker shape) -> FigurePart& {
        // `garment` picks the shared mesh, so the same name must go with the same shape each time.
        // The child's own name belongs to this outfit alone, such as "shoeTf Rookie".
        FigurePart& variant = model.WearUnder(part, part.Name() + " " + outfit.name, garment, {std::move(shape)});
        skin.outfitMeshes.emplace_back(variant);
        return variant;
    };
    for (const OpponentOutfit& outfit : Outfits()) {
        helper.bosses.push_back({.name = outfit.name});
        for (const int texture : outfit.clothes)
            helper.bosses.back().outfitMats.push_back(Clothes(texture));
        const std::string bare = std::string(outfit.name) + " bare";

        // An outfit without the piece still gets an empty child, such as "accessoryTf Sailor
        // bare", so that child n of each group belongs to the nth outfit added here.
        if (outfit.accessory)
            fitting(*helper.accessoryTf, outfit, outfit.accessory, Accessories.at(outfit.accessory));
        else
            helper.accessoryTf->AddChild("accessoryTf " + bare);
        if (outfit.wearsShirt)
            fitting(*helper.bodyTf, outfit, "Shirt", meshes::Shirt).materials[0] = Clothes(outfit.clothes[0]);
        else
            helper.bodyTf->AddChild("bodyTf " + bare);
        helper.hairTf->AddChild("hairTf " + bare);
        // These are the names that `FigureModel::AddWardrobe` gives to the same shapes, so both
        // share their meshes.
        fitting(*helper.pantTf, outfit, outfit.wearsTrunks ? "pantMeshNew" : "pantMesh",
            outfit.wearsTrunks ? meshes::Trunks : meshes::Shorts);
        fitting(*helper.shoeTf, outfit, outfit.wearsHighTops ? "shoeMeshNew" : "shoeMesh",
            outfit.wearsHighTops ? meshes::HighTops : meshes::Sneakers);
    }
}

} // namespace liftora
