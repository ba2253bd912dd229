#include "support/Gym.h"

#include "engine/storage/Files.h"
#include "engine/storage/JsonField.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/main/GameUIManager.h"

namespace liftora {
namespace {

class LinkRecorder : public Device {
public:
    std::string opened;

private:
    void OpenCheckedUrl(const std::string& url) override { opened = url; }
};

TEST(Rating, FiveStarsOpenTheStore)
{
    const auto device = std::make_shared<LinkRecorder>();
    Driver game = InGym({}, {.prepare = [device](Application& application) { application.Provide<Device>(device); }});
    GameUIManager::TestRate();
    ASSERT_TAP(game, "RateStarBtn[4]");
    EXPECT_EQ(game.Count("starImg"), 5);
    ASSERT_TAP(game, "rateBtn");
    EXPECT_TRUE(device->opened.starts_with("market://details?id="));
    EXPECT_TRUE(DailyLoginManager::IsShowRateDone());
}

TEST(Rating, FewerStarsAskForFeedbackWhichIsStoredAsDataWhateverItHolds)
{
    Driver game = InGym();
    GameUIManager::TestRate();
    ASSERT_TAP(game, "rateBtn");
    ASSERT_TAP(game, "closeFeedbackBtn");
    EXPECT_FALSE(DailyLoginManager::IsShowRateDone());

    const std::string text = "\"}\n{\"name\":\"forged\\ {0} <b>é";
    GameUIManager::TestRate();
    ASSERT_TAP(game, "RateStarBtn[2]");
    ASSERT_TAP(game, "rateBtn");
    ASSERT_TAP(game, "feedbackField");
    ASSERT_TRUE(game.Type(text));
    ASSERT_TAP(game, "sendBtn");
    EXPECT_TRUE(DailyLoginManager::IsShowRateDone());

    const std::string file = *ReadFile(game.DataFolder() + "/analytics.jsonl");
    const std::string lastLine = file.substr(file.rfind('\n', file.size() - 2));
    EXPECT_EQ(JsonField::Parse(lastLine, "the last line")["name"].Text(), "Feedback: " + text);
}

} // namespace
} // namespace liftora
