/*
 * Reads the tables for looks, exercises, customers, opponents, tournaments, ranks and stages into
 * `Catalogs`, and rejects data that doesn't fit together. A reader typically stores the source
 * lists in its asset, lets the asset build its entries, and then checks the result. Order matters
 * between readers: skins and exercises come before customers, skins before opponents, and
 * opponents before tournaments, as the later ones use sizes and pictures from the earlier ones.
 */
#include "game/data/assets/CatalogReaders.h"

namespace liftora::catalog {
namespace {

constexpr int BodyTextures = 3;

// A look stores numbers, so each is checked against the texture lists, which must be loaded by
// now. Hair and clothes count from 1, so 12 hair textures allow 1 to 12. A beard may also be 0,
// which means none.
void CheckSkin(const JsonField& row, const SkinAsset& skins)
{
    const auto requireWithin = [&row](const char* name, int lowest, std::size_t highest) {
        const int value = row[name].Int();
        row[name].Require(value >= lowest && value <= int(highest), fmt::format("must be {} to {}", lowest, highest));
    };
    requireWithin("hair", 1, skins.textureHair.size());
    requireWithin("clothes", 1, skins.textureClothes.size());
    requireWithin("beard", 0, skins.textureBeard.size());
}

/// The table is written in bands of levels that take the same time.
DataTimeUpgradeEx ReadUpgradeTimes(const JsonField& table)
{
    DataTimeUpgradeEx times;
    // With 10 levels a band and the times 5 and 8, the list gets ten entries of 5 followed by ten
    // of 8.
    const int levelsPerBand = Positive<int>(table["levelsPerBand"]);
    for (const double time : table["TimeEx"].Map(Positive<double>))
        times.dataTime.insert(times.dataTime.end(), levelsPerBand, {time});
    return times;
}

/// A customer trains the first exercises of the catalog, one for each cap. Each but the last unlocks the next.
ExerciseInfoData ReadExerciseRows(const JsonField& customer, const ExercisesAsset& exercises)
{
    constexpr int UnlocksNothing = 0;

    const int lvUnlockNext = Positive<int>(customer["lvUnlockNext"]);
    ExerciseInfoData rows;
    for (const JsonField& cap : AtLeast(1, customer["lvMax"]).Items()) {
        // The number of rows before the append is this cap's exercise. Caps of 20, 30 and 25 with
        // `lvUnlockNext` 10 give the rows (0, 20, 10), (1, 30, 10) and (2, 25, 0), the last one
        // adjusted after the loop.
        const int idEx = int(rows.ExerciseInfo.size());
        cap.Require(idEx < exercises.Count(), "has no exercise");
        // A cap below the unlock level would stop the exercise short of opening the next one.
        cap.Require(cap.Int() >= lvUnlockNext, "must be at least lvUnlockNext");
        cap.Require(cap.Int() <= int(exercises.dataTimeUpgradeEx[idEx].dataTime.size()), "is past the upgrade times");
        rows.ExerciseInfo.push_back({idEx, cap.Int(), lvUnlockNext});
    }
    rows.ExerciseInfo.back().lvUnlockNext = UnlocksNothing;
    return rows;
}

} // namespace

void ReadSkins(const JsonField& file, Catalogs& catalogs)
{
    SkinAsset& skins = *catalogs.skinAsset;
    const auto pictures = [](const JsonField& list) { return list.As<std::vector<Sprite>>(); };
    skins.textureSkinWhite = pictures(Exactly(BodyTextures, file["textureSkinWhite"]));
    skins.textureSkinBlack = pictures(Exactly(BodyTextures, file["textureSkinBlack"]));
    skins.textureHair = pictures(AtLeast(1, file["textureHair"]));
    skins.textureBeard = pictures(AtLeast(1, file["textureBeard"]));
    skins.textureClothes = pictures(AtLeast(1, file["textureClothes"]));

    const int hairs = int(skins.textureHair.size());
    const int beards = int(skins.textureBeard.size());
    // An icon list has to match its texture list in length, so that one hair or beard number has a
    // picture in both.
    skins.iconHair = pictures(Exactly(hairs, file["iconHair"]));
    skins.iconHairCustomer = pictures(Exactly(hairs, file["iconHairCustomer"]));
    skins.iconBeard = pictures(Exactly(beards, file["iconBeard"]));
    skins.iconBeardCustomer = pictures(Exactly(beards, file["iconBeardCustomer"]));
    for (const JsonField& icon : file["iconHair"].Items()) {
        const Sprite picture = icon.Text();
        const std::string_view name = PictureName(picture);
        // The first digit must directly follow the first underscore: `hair_01` has them at 5 and 4
        // and passes, while `hair2_01` has its first digit at 4, before the underscore at 5, and
        // fails.
        icon.Require(name.find_first_of("0123456789") == name.find('_') + 1, "must be named like hair_01");
    }
    file.Read("spCharWhite", skins.spCharWhite);
    file.Read("spCharBlack", skins.spCharBlack);
    file.Read("spCharWhiteCustomer", skins.spCharWhiteCustomer);
    file.Read("spCharBlackCustomer", skins.spCharBlackCustomer);

    for (const char* table : {"data_skin_Player", "data_skin_Boss"}) {
        for (const JsonField& row : file[table]["listSkins"].Items())
            CheckSkin(row, skins);
    }
    skins.data_skin_Player = file["data_skin_Player"].Dump();
    skins.data_skin_Boss = file["data_skin_Boss"].Dump();
    skins.AddAll();
}

void ReadExercises(const JsonField& file, Catalogs& catalogs)
{
    ExercisesAsset& exercises = *catalogs.exercisesAsset;
    ReadPositive(file, "maxLevelMachine", exercises.maxLevelMachine);
    file.Read("allArmAnim", exercises.allArmAnim);
    file.Read("allLegAnim", exercises.allLegAnim);
    file.Read("allBodyAnim", exercises.allBodyAnim);
    // Sets the length of the per-exercise lists below: 6 arm, 5 leg and 4 body clips need 15
    // values in each. The two icon lists are not tied to it.
    const int count = int(exercises.allArmAnim.size() + exercises.allLegAnim.size() + exercises.allBodyAnim.size());

    exercises.spritesIconEx = AtLeast(1, file["spritesIconEx"]).As<std::vector<Sprite>>();
    exercises.spritesIconExMax = AtLeast(1, file["spritesIconExMax"]).As<std::vector<Sprite>>();
    exercises.baseIncome = Exactly(count, file["baseIncome"]).Map(Positive<double>);
    exercises.baseCostUpgrade = Exactly(count, file["baseCostUpgrade"]).Map(Positive<double>);
    exercises.baseCostPercent = Exactly(count, file["baseCostPercent"]).Map(Positive<float>);
    exercises.dataTimeUpgradeEx = Exactly(count, file["upgradeTimes"]).Map(ReadUpgradeTimes);
    exercises.AddAllExercises();
    file.Require(exercises.Count() == count, "every exercise needs a clip name");
    // Two entries with one id can't both be the result of the lookup, so one of them fails the
    // comparison.
    for (const auto& exercise : exercises.list)
        file.Require(exercises.FindById(exercise->id) == exercise.get(), exercise->id + " is listed twice");

    for (const JsonField& customer : AtLeast(1, file["customers"]).Items()) {
        // Both lists grow by one for each customer, which keeps a customer's index valid in each.
        // The exercises have to be built first, as the caps are checked against them.
        exercises.listExerciseInfo.push_back(ReadExerciseRows(customer, exercises));
        exercises.highestLevelFightPlayer.push_back(Positive<int>(customer["highestLevelFightPlayer"]));
    }
}

void ReadCustomers(const JsonField& file, Catalogs& catalogs)
{
    PlayersAsset& players = *catalogs.playersAsset;
    players.exercisesAsset = catalogs.exercisesAsset;
    players.skinAsset = catalogs.skinAsset;
    ReadPositive(file, "baseRate", players.baseRate);
    ReadPositive(file, "basePlus", players.basePlus);
    ReadPositive(file, "baseDamege", players.baseDamege);
    ReadPositive(file, "baseDamegePlus", players.baseDamegePlus);
    ReadPositive(file, "baseHP", players.baseHP);
    ReadPositive(file, "baseHPPlus", players.baseHPPlus);
    // `AddAll` parses these texts itself, so they must be set before it runs.
    players.data_name = file["data_name"].Dump();
    players.data_Weight = file["data_Weight"].Dump();
    players.AddAll();

    // The exercise table decides how many customers there are; names, weights and looks have to
    // agree with it.
    const int count = int(catalogs.exercisesAsset->listExerciseInfo.size());
    const auto names = Exactly(count, file["data_name"]["listNameCharacters"]).Items();
    const auto ladders = Exactly(count, file["data_Weight"]["dataCharacterWeights"]).Items();
    file["data_name"].Require(players.Count() == count, "each customer needs a look in skins.json");
    for (const auto& player : players.list) {
        // `IsCanFight` compares the fights won with these rows, so their number has to equal the
        // opponents on the ladder. With fewer than five, the last opponents would never come up.
        ladders[player->index].Require(
            std::ranges::count_if(player->dataWeights, &DataWeight::OffersFight) == LadderLength,
            fmt::format("must have {} rows whose Ft is \"Yes\"", LadderLength));
        // The level quest remembers its claims by searching a text for the customer's name.
        const PlayerData* rival = players.Find([&player](const PlayerData& other) {
            return &other != player.get() && other.name.find(player->name) != std::string::npos;
        });
        // `Ann` fails beside `Anna`, as do two equal names, because a search for the one would
        // also find the other.
        names[player->index].Require(!rival, "must not be a part of another customer's name");
    }
}

void ReadOpponents(const JsonField& file, Catalogs& catalogs)
{
    BossesAsset& bosses = *catalogs.bossesAsset;
    bosses.skinAsset = catalogs.skinAsset;
    bosses.spCharWhite = catalogs.skinAsset->spCharWhite;
    bosses.spCharBlack = catalogs.skinAsset->spCharBlack;
    AtLeast(1, file["data_name"]["listNameCharacters"]);
    const auto rows = file["data_fighting_boss"]["data"].Items();
    for (const JsonField& row : rows) {
        // Called only for the check: the results are dropped here, and the asset gets the values
        // as text further down.
        Positive<int>(row["healthPoint"]);
        Positive<float>(row["attackCD"]);
        row["damageMax"].Require(
            row["damageMax"].Float() >= Positive<float>(row["damageMin"]), "must be at least damageMin");
    }
    bosses.data_name = file["data_name"].Dump();
    bosses.data_fighting_boss = file["data_fighting_boss"].Dump();
    bosses.AddAllBosses();
    file["data_fighting_boss"].Require(bosses.list.size() == rows.size(), "each opponent needs a look in skins.json");
}

void ReadTournaments(const JsonField& file, Catalogs& catalogs)
{
    TournamentAsset& tournaments = *catalogs.tournamentAsset;
    AtLeast(1, file["data_name_tournament"]["nameTournament"]);
    const JsonField matches = file["data_tournament"]["data"];
    // Match ids count from 1, so an id equal to the number of opponents is still valid.
    for (const JsonField& match : matches.Items())
        match["matchID"].Require(Positive<int>(match["matchID"]) <= catalogs.bossesAsset->Count(), "names no opponent");
    tournaments.data_tournament = file["data_tournament"].Dump();
    tournaments.data_name_tournament = file["data_name_tournament"].Dump();
    tournaments.AddAll();
    for (const auto& tournament : tournaments.list) {
        matches.Require(int(tournament->dataBoss.size()) == LadderLength,
            fmt::format("must have {} rows with the id {}", LadderLength, tournament->index + 1));
    }
}

void ReadRanks(const JsonField& file, Catalogs& catalogs)
{
    RankAsset& ranks = *catalogs.rankAsset;
    // Ranks run from 0 to `TopRank`, so a top of 4 takes five badges and five names. `RankAsset`
    // shows any higher rank as the top entry, which therefore has to exist.
    ranks.iconRanks = Exactly(RankAsset::TopRank + 1, file["iconRanks"]).As<std::vector<Sprite>>();
    Exactly(RankAsset::TopRank + 1, file["data_rank"]["dataRankings"]);
    ranks.data_rank = file["data_rank"].Dump();
    ranks.AddAll();
}

void ReadStages(const JsonField& file, Catalogs& catalogs)
{
    catalogs.stagesAsset->allSceneStages = AtLeast(1, file["allSceneStages"]).As<std::vector<std::string>>();
    catalogs.stagesAsset->AddAllStages();
}

} // namespace liftora::catalog
