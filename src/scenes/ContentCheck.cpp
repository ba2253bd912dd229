/*
 * Walks the JSON content files and requires that the names in them resolve to a known picture,
 * motion, page, model or machine. CheckNamedContent first reads what play would otherwise open
 * late, then runs one checker per file from a table of paths. The checkers work on JsonField
 * rather than on plain values, so that a failed Require can point at the field that holds the bad
 * name. Pages and models are looked up as templates, which is why the templates must be registered
 * before this runs.
 */
#include "scenes/ContentCheck.h"

#include "engine/core/Template.h"
#include "engine/storage/Assets.h"
#include "engine/storage/JsonField.h"
#include "engine/ui/Sprite.h"
#include "game/data/assets/Catalogs.h"
#include "game/data/assets/MachineOverall.h"
#include "game/data/assets/StoryTellingData.h"
#include "game/framework/util/LocalizedManager.h"
#include "scenes/figure/clips/Exercises.h"
#include "scenes/room/LivingGym.h"
#include "scenes/start/Managers.h"

#include <algorithm>

namespace liftora {
namespace {

using engine::JsonField;

void RequirePicture(const JsonField& field)
{
    // An empty name is refused first, so that it gets a message of its own instead of being looked
    // up as a sprite.
    field.Require(!field.Text().empty(), "must name a picture");
    field.Require(Sprite(field.Text()).Exists(), "names no picture");
}

void RequirePictures(const JsonField& list)
{
    for (const JsonField& item : list.Items())
        RequirePicture(item);
}

void RequireMotion(const JsonField& field)
{
    const std::string id = field.Text();
    field.Require(
        std::ranges::any_of(ExerciseMotions(), [&id](const ExerciseMotion& motion) { return motion.Id() == id; }),
        "names no motion");
}

void CheckSkins(const JsonField& file)
{
    for (const char* list : {"textureSkinWhite", "textureSkinBlack", "textureHair", "textureBeard", "textureClothes",
             "iconHair", "iconHairCustomer", "iconBeard", "iconBeardCustomer"})
        RequirePictures(file[list]);
    for (const char* portrait : {"spCharWhite", "spCharBlack", "spCharWhiteCustomer", "spCharBlackCustomer"})
        RequirePicture(file[portrait]);
}

// The clip lists name motions while the two icon lists name pictures, so they go through different
// checks. An empty list passes, as there is nothing in it to resolve.
void CheckExercises(const JsonField& file)
{
    for (const char* list : {"allArmAnim", "allLegAnim", "allBodyAnim"}) {
        for (const JsonField& clip : file[list].Items())
            RequireMotion(clip);
    }
    RequirePictures(file["spritesIconEx"]);
    RequirePictures(file["spritesIconExMax"]);
}

void CheckRanks(const JsonField& file)
{
    RequirePictures(file["iconRanks"]);
}

void CheckEquipment(const JsonField& file)
{
    for (const JsonField& type : file["listEquipmentByTypes"].Items()) {
        for (const JsonField& item : type["listEquipments"].Items()) {
            RequirePicture(item["icon"]);
            RequirePicture(item["texture"]);
        }
    }
}

void CheckStory(const JsonField& file)
{
    for (const JsonField& story : file["listStoryData"].Items()) {
        // The range is settled before the pages are visited, because the number is cast to a
        // StoryType to build each page's path. With three folders, 0 to 2 would pass and 3 would
        // be refused.
        const int type = story["storyType"].Int();
        story["storyType"].Require(
            type >= 0 && type < std::ssize(StoryFolders), fmt::format("must be 0 to {}", StoryFolders.size() - 1));
        for (const JsonField& page : story["listPagePath"].Items()) {
            page.Require(!page.Text().empty(), "must name a page");
            page.Require(Template(PagePath(StoryType(type), page.Text())).Exists(), "names no page");
        }
    }
}

// Checks in two directions: each exercise in the catalogue needs a machine whose nameAni equals
// its id, and each machine in the file needs a known motion and existing models.
void CheckMachines(const JsonField& file)
{
    const std::vector<Machine>& machines = MachineOverall::Instance().listMachine;
    // A missing machine has no field of its own to point at, so the failure is put on the whole
    // list and the exercise's id goes into the message.
    for (const auto& exercise : Catalogs::Get().exercisesAsset->list)
        file["listMachine"].Require(std::ranges::find(machines, exercise->id, &Machine::nameAni) != machines.end(),
            "has no machine for " + exercise->id);
    for (const JsonField& machine : file["listMachine"].Items()) {
        RequireMotion(machine["nameAni"]);
        for (const JsonField& item : machine["listMachineItem"].Items())
            item["nameAsset"].Require(Template("Machine/Model/" + item["nameAsset"].Text()).Exists(), "names no model");
    }
}

/// The texts of "settings.json" that the game reads.
constexpr const char* GameSettings[] = {"productName", "packageId", "sdkKey", "feedbackEmail", "privacyPolicyUrl",
    "termsOfUseUrl", "adsKey", "interstitialAdUnit", "rewardedAdUnit", "appOpenAdUnit", "bannerAdUnit",
    "remoteValuesFile", "sheetDocumentId", "sheetAddressTemplate"};

/// The files that are read only in play, after the launch.
void CheckReadLater()
{
    // The results here and below are dropped, since reading the values is itself the check.
    for (const char* key : GameSettings)
        Setting(key);
    for (const bool isGirl : {false, true})
        TrainerTalk(isGirl);
    for (const char* file : ReminderFiles)
        Assets::ReadTextList(file);
    LocalizedManager::CheckTables();
}

} // namespace

void CheckNamedContent()
{
    CheckReadLater();
    // The first check to fail throws out of the loop, so this order decides which fault is
    // reported when several files are bad.
    const struct {
        const char* path;
        void (*check)(const JsonField& file);
    } files[] = {
        {"catalogs/skins.json", CheckSkins},
        {"catalogs/exercises.json", CheckExercises},
        {"catalogs/ranks.json", CheckRanks},
        {"catalogs/equipment.json", CheckEquipment},
        {"catalogs/story.json", CheckStory},
        {"Machine/MachineOverall.json", CheckMachines},
    };
    for (const auto& [path, check] : files)
        check(JsonField::FromAsset(path));
}

} // namespace liftora
