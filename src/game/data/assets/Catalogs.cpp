/*
 * Builds the whole set of catalogs on the first call to Get in a run and hands out that same set
 * afterwards. Each entry of Sources pairs a JSON file with its reader, and Read runs them one by
 * one into a single Catalogs object, so a later reader can look up what an earlier one stored.
 */
#include "game/data/assets/Catalogs.h"

#include "game/data/assets/CatalogReaders.h"

namespace liftora {
namespace {

engine::PerRun<std::unique_ptr<Catalogs>> loaded;

struct Source {
    const char* file;
    void (*read)(const engine::JsonField& file, Catalogs& catalogs);
};

// Each may rely on those before it.
constexpr Source Sources[] = {
    {"tuning", catalog::ReadTuning},
    {"skins", catalog::ReadSkins},
    {"exercises", catalog::ReadExercises},
    {"customers", catalog::ReadCustomers},
    {"opponents", catalog::ReadOpponents},
    {"tournaments", catalog::ReadTournaments},
    {"ranks", catalog::ReadRanks},
    {"stages", catalog::ReadStages},
    {"quests", catalog::ReadQuests},
    {"equipment", catalog::ReadEquipment},
    {"quiz", catalog::ReadQuiz},
    {"story", catalog::ReadStory},
    {"shop", catalog::ReadShop},
    {"offers", catalog::ReadOffers},
};

void Read(const Source& source, Catalogs& catalogs)
{
    const std::string path = std::string("catalogs/") + source.file + ".json";
    try {
        source.read(engine::JsonField::FromAsset(path), catalogs);
    } catch (const std::runtime_error& error) {
        // An import knows the name of its source table, but not of the file that held it.
        if (std::string_view(error.what()).find(path) != std::string_view::npos)
            throw;
        // An error from "shop" that lacks the path comes out with "catalogs/shop.json: " in front;
        // one that has it passes unchanged.
        throw std::runtime_error(path + ": " + error.what());
    }
}

} // namespace

Catalogs& Catalogs::Get()
{
    if (!*loaded) {
        // Filled as a local and moved into `loaded` only after the last reader. A throw therefore
        // leaves `loaded` empty and the next call starts over. Readers must use the `catalogs`
        // they are given, since Get would begin a second load.
        auto catalogs = std::make_unique<Catalogs>();
        for (const Source& source : Sources)
            Read(source, *catalogs);
        *loaded = std::move(catalogs);
    }
    return **loaded;
}

void Catalogs::ResetData() const
{
    // The method can be const because only the pointers are; the assets behind them do change.
    stagesAsset->ResetData();
    stagesAsset->UpdateCost(UnlockType::Star);
    bossesAsset->ResetData();
    playersAsset->ResetData();
    questAsset->ResetData();
}

} // namespace liftora
