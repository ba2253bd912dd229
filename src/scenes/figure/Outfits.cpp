/*
 * Registers a template under a path for each garment: numbered series of clothes and hair, and
 * accessories with fixed paths. A template does its work only when it is built. It then puts a new
 * skeleton on its root and one garment on that, with the muscle weight that the garment is cut
 * for.
 */
#include "scenes/figure/Outfits.h"

#include "scenes/figure/FigureModel.h"
#include "scenes/figure/meshes/Meshes.h"

namespace liftora {

namespace {

// Must stay below 10, as the number is appended to stems that already end in 0: 3 gives
// "skins/clothes_03", but 10 would give "skins/clothes_010".
constexpr int VariantsPerSeries = 5;

struct Outfit {
    const char* path;
    Shape (*shape)(const Build&);
    const char* texture;
    float muscle = 0; ///< Of the body that it is cut for, 0 to 100.
};

/// Each variant's number, from 1, ends both its path and its texture.
constexpr Outfit Series[] = {
    {"BoyScrawny/BoyClothes/Outfit_Skin_0_0", meshes::Shorts, "skins/clothes_0"},
    {"BoyScrawny/BoyClothes/Outfit_Skin_07_0", meshes::Shorts, "skins/clothes_0", 30},
    {"BoyScrawny/BoyClothes/Outfit_Muscle_0", meshes::Trunks, "skins/clothes_0", 100},
};

constexpr Outfit Accessories[] = {
    {"BoyFat/Phukien/bangdaunam", meshes::Headband, "skins/clothes_01"},
    {"BoyFat/Phukien/BangGoi_Nam", meshes::KneeBands, "skins/clothes_04"},
    {"BoyFat/Phukien/GangTayNam", meshes::TrainingGloves, "skins/clothes_03"},
    {"BoyFat/Phukien/Giay_Nam", meshes::Sneakers, "skins/clothes_04"},
    {"BoyFat/Phukien/smart_watch", meshes::Watch, "skins/clothes_03"},
    {"BoyFat/Phukien/tocmu_nam", meshes::Cap, "skins/clothes_10"},
};

void Register(const std::string& path, const ShapeMaker& shape, const Sprite& texture, float muscle = 0)
{
    // The capture is by value because `shape` and `texture` refer to objects of the caller that
    // may be gone when the template is built.
    Template::Register(path, [=](Object& root) {
        AddGarment(rig::Skeleton::AddTo(root), root.Name(), {shape}, texture).blendWeights[0] = muscle;
    });
}

} // namespace

void RegisterOutfits()
{
    for (int number = 1; number <= VariantsPerSeries; ++number) {
        const auto numbered = [number](const char* stem) { return fmt::format("{}{}", stem, number); };
        for (const Outfit& outfit : Series)
            Register(numbered(outfit.path), outfit.shape, numbered(outfit.texture), outfit.muscle);
        // Hair models count from 0, so "Hair_01" is model 0.
        const ShapeMaker hair = [number](const Build& build) { return meshes::Hair(build, number - 1); };
        Register(numbered("BoyFat/Hair/Hair_0"), hair, numbered("skins/hair_0"));
    }
    for (const Outfit& outfit : Accessories)
        Register(outfit.path, outfit.shape, outfit.texture);
}

} // namespace liftora
