/*
 * Turns the JSON of the tuning, quest, equipment, quiz, story, shop and offer catalogs into their
 * structs, checking counts, ranges and numbering along the way. A failed check throws, which ends
 * the load. The quest and equipment readers take the number of customers from `playersAsset`, so
 * the customers must be read before them. The list readers append to lists that start empty, so
 * each is meant to run once on a given Catalogs object.
 */
#include "game/data/assets/CatalogReaders.h"

namespace liftora::catalog {
namespace {

// A minimum, so `multilValues` may be longer. The two pack counts below are exact.
constexpr int WheelSectors = 4;
constexpr int ShopPacks = 6;
constexpr int OfferPacks = 6;

/// Reads a number that must count up along its list.
int Numbered(const JsonField& field, std::size_t expected)
{
    // Rows that are swapped, repeated or left out fail here, so code may take a row's number for
    // its position.
    field.Require(field.Int() == int(expected), fmt::format("must be {}", expected));
    return field.Int();
}

} // namespace

void ReadTuning(const JsonField& file, Catalogs& catalogs)
{
    GameConfig& config = catalogs.configAsset.gameConfig;
    file.Read("speedAnimTap", config.speedAnimTap);
    file.Read("speedX2Speed", config.speedX2Speed);
    ReadPositive(file, "intervalIncome", config.intervalIncome);
    ReadPositive(file, "delayAfterTap", config.delayAfterTap);
    file.Read("LvUnlockFighting", config.LvUnlockFighting);
    ReadPositive(file, "maxHp", config.maxHp);
    ReadPositive(file, "maxDmg", config.maxDmg);
    ReadPositive(file, "maxSpeed", config.maxSpeed);
    config.multilValues = AtLeast(WheelSectors, file["multilValues"]).Map(Positive<float>);
    ReadPositive(file, "timeCountRewardCustomer", config.timeCountRewardCustomer);
    ReadPositive(file, "xIcomeRewardCustomer", config.xIcomeRewardCustomer);
    ReadPositive(file, "timeShowAdsMoney", config.timeShowAdsMoney);
    ReadPositive(file, "xAdsMoney", config.xAdsMoney);
    ReadPositive(file, "timeUseAutotap", config.timeUseAutotap);
    ReadPositive(file, "timeUseSpeed", config.timeUseSpeed);
    ReadPositive(file, "timeUseX2Icome", config.timeUseX2Icome);
    file.Read("levelUnlockOffline", config.levelUnlockOffline);
    ReadPositive(file, "maxTimeOffline", config.maxTimeOffline);
    file.Read("minTimeOffline", config.minTimeOffline);
    config.SetGoldByAds(file["goldByAds"].Int());
    config.SetGoldPerBoss(file["goldPerBoss"].Int());
    ReadPositive(file, "bossInRank", config.bossInRank);
    file.Read("bossDefaultHealth", config.bossDefaultHealth);
    file.Read("bossDefaultDamage", config.bossDefaultDamage);
    file.Read("bossRankPowScale", config.bossRankPowScale);
    auto& keys = config.bossScaleCurve.keys;
    keys = file["bossScaleCurve"].Map([](const JsonField& key) {
        return Curve::Key{key["time"].Float(), key["value"].Float()};
    });
    // Equal times pass: 0, 1, 1, 3 is in order, while 0, 2, 1 is not. The keys are already stored
    // by now, but a throw discards the whole set being loaded.
    file["bossScaleCurve"].Require(std::ranges::is_sorted(keys, {}, &Curve::Key::time), "must be in order of time");
}

void ReadQuests(const JsonField& file, Catalogs& catalogs)
{
    const auto rows = Exactly(QuestAsset::PositionCount, file["data_quest"]["DataQuest"]).Items();
    for (const JsonField& row : rows) {
        // Three targets need at least three rewards, so that each target has one at its own
        // position. Extra rewards are accepted.
        const auto targets = AtLeast(1, row["NumberOfAction"]).Map(Positive<int>);
        AtLeast(int(targets.size()), row["RewardAmount"]);
    }
    // This quest needs a target for every customer: with eight customers, at least eight.
    AtLeast(catalogs.playersAsset->Count(), rows[QuestAsset::ReachLevel]["NumberOfAction"]);
    // The text is stored only after the checks above, and before AddAll, which is given no rows of
    // its own.
    catalogs.questAsset->data_quest = file["data_quest"].Dump();
    catalogs.questAsset->AddAll();
}

void ReadEquipment(const JsonField& file, Catalogs& catalogs)
{
    std::vector<EquipmentPiecesRequire> requirements;
    // The level is the size of the list before the push, so the rows become levels 0 to 10. That
    // makes one more than MaxLevel.
    for (const int pieces : Exactly(EquipmentData::MaxLevel + 1, file["requirePieces"]).Map(Positive<int>))
        requirements.push_back({int(requirements.size()), pieces});

    auto& types = catalogs.equipmentData.listEquipmentByTypes;
    for (const JsonField& row : Exactly(EquipmentData::TypeCount, file["listEquipmentByTypes"]).Items()) {
        // The number must equal the count of types read so far, 0 to 4, so the cast always lands
        // on an enumerator.
        EquipmentByType type{EquipmentType(Numbered(row["type"], types.size())), {}};
        for (const JsonField& item : Exactly(catalogs.playersAsset->Count(), row["listEquipments"]).Items()) {
            // The position in the row is the customer's position, so the items must be listed in
            // the order of the customers. The name comes from there, and each item gets its own
            // copy of the requirements.
            const int id = int(type.listEquipments.size());
            type.listEquipments.push_back({id, item["name"].Text(), catalogs.playersAsset->At(id).name,
                item["texture"].Text(), item["icon"].Text(), requirements});
        }
        types.push_back(std::move(type));
    }
}

void ReadQuiz(const JsonField& file, Catalogs& catalogs)
{
    auto& questions = catalogs.quiz.listQuizInformation;
    for (const JsonField& row : AtLeast(1, file["listQuizInformation"]).Items()) {
        // Question ids count from 1, unlike the equipment types, which count from 0.
        QuizInformation question{Numbered(row["id"], questions.size() + 1), row["quiz"].Text(), {}};
        for (const JsonField& answer : Exactly(QuizData::AnswersPerQuestion, row["answers"]).Items())
            question.listAnswers.push_back({answer.Text(), answer.Text() == row["correct"].Text()});
        // Answers are marked by comparing texts. A correct text that is missing from the list
        // gives a count of 0, and one listed twice gives 2; both are refused.
        row["correct"].Require(std::ranges::count_if(question.listAnswers, &AnswerInformation::isCorrect) == 1,
            "must be exactly one of the answers");
        questions.push_back(std::move(question));
    }
}

void ReadStory(const JsonField& file, Catalogs& catalogs)
{
    catalogs.story.listStoryData = file["listStoryData"].Map([](const JsonField& row) {
        return StoryData{
            row["storyType"].As<StoryType>(), AtLeast(1, row["listPagePath"]).As<std::vector<std::string>>()};
    });
    // Checked after the assignment because the lookup searches the stored list.
    file["listStoryData"].Require(
        catalogs.story.GetStoryDataByType(StoryType::FirstOpenStory), "must have the opening story, of type 0");
}

void ReadShop(const JsonField& file, Catalogs& catalogs)
{
    ShopIAPData& shop = catalogs.shop;
    ReadPositive(file, "totalTime", shop.totalTime);
    ReadPositive(file, "maxCountFreeDollar", shop.maxCountFreeDollar);
    ReadPositive(file, "deltaFreeDollar", shop.deltaFreeDollar);
    // Pack ids run from 1 to 6 in file order.
    for (const JsonField& row : Exactly(ShopPacks, file["listPackData"]).Items()) {
        shop.listPackData.push_back({Numbered(row["id"], shop.listPackData.size() + 1), row["packName"].Text(),
            Positive<float>(row["xIncome"]), row["percentBonus"].Float()});
    }
}

void ReadOffers(const JsonField& file, Catalogs& catalogs)
{
    SpecialOfferConfig& offers = catalogs.offers;
    file.Read("IntervalTime", offers.IntervalTime);
    file.Read("UnlockLevel", offers.UnlockLevel);
    // Here the numbers start at 0, since each is cast to the offer type, so the rows must follow
    // the order of that enum.
    for (const JsonField& row : Exactly(OfferPacks, file["ListSpecial"]).Items()) {
        offers.ListSpecial.push_back(
            {SpecialOfferType(Numbered(row["type"], offers.ListSpecial.size())), Positive<int>(row["xIncome"])});
    }
}

} // namespace liftora::catalog
