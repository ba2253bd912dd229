/*
 * Taps through the rating popup and a row of further games, then checks the traces they leave: the
 * link that reaches the device, the flag that the player has been asked, and the last line of the
 * analytics file. Where a link may open, a recording device takes the place of the platform's, so
 * the link ends in a string that the test can read.
 */
#include "support/Gym.h"

#include "engine/storage/Files.h"
#include "engine/storage/JsonField.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/settings/UISetting.h"

namespace liftora {
namespace {

// Remembers the last link that got as far as OpenCheckedUrl. A link refused before that point
// leaves the earlier value in place.
class LinkRecorder : public Device {
public:
    std::string opened;

private:
    void OpenCheckedUrl(const std::string& url) override { opened = url; }
};

TEST(Rating, IsAskedForWithTheSecondCustomerAndFiveStarsOpenTheStore)
{
    const auto device = std::make_shared<LinkRecorder>();
    // The lambda copies the shared_ptr, so the test and the application own the same recorder and
    // it can still be read after the taps.
    Driver game = InGym({.isChampion = true},
        {.remoteJson = R"({"KEY_REMOTE_POPUP_RATE": true, "openAds_ShowOnStart": false, "inter_unlock_level": 999})",
            .prepare = [device](Application& application) { application.Provide<Device>(device); }});
    // Indices count from zero: ItemCustomer[1] is the second customer and RateStarBtn[4] the fifth
    // star, hence five star images below.
    for (const char* target : {"charBtn", "ItemCustomer[1]/selectBtn", "UICustomer/okBtn", "RateStarBtn[4]/btn"})
        ASSERT_TAP(game, target);
    EXPECT_EQ(game.Count("starImg"), 5);
    ASSERT_TAP(game, "rateBtn");
    EXPECT_TRUE(device->opened.starts_with("market://details?id="));
    EXPECT_TRUE(DailyLoginManager::IsShowRateDone());
}

TEST(MoreGames, ARowOpensItsLinkAndSurvivesOneThatIsRefused)
{
    const auto device = std::make_shared<LinkRecorder>();
    Driver stage = EmptyStage({.prepare = [device](Application& application) { application.Provide<Device>(device); }});
    auto& row = AddCanvas().Add<ItemMoreGame>();
    for (const char* link : {"market://details?id=another", "file:///etc/passwd"}) {
        row.linkStoreAndroid = link;
        row.Btn_Install_Click();
        // Both passes expect the first link. The refused file link must neither replace it nor
        // throw out of the click.
        EXPECT_EQ(device->opened, "market://details?id=another");
    }
}

TEST(Rating, FewerStarsAskForFeedbackWhichIsStoredAsDataWhateverItHolds)
{
    Driver game = InGym();
    GameUIManager::TestRate();
    // With no star chosen the button leads to the feedback form, and closing that form unsent must
    // leave the flag unset.
    ASSERT_TAP(game, "rateBtn");
    ASSERT_TAP(game, "closeFeedbackBtn");
    EXPECT_FALSE(DailyLoginManager::IsShowRateDone());

    // Quote, brace, line break, backslash, placeholder, tag and a non-ASCII letter: pasted
    // unescaped, the first few would end the JSON string or split the line in two.
    const std::string text = "\"}\n{\"name\":\"forged\\ {0} <b>é";
    GameUIManager::TestRate();
    ASSERT_TAP(game, "RateStarBtn[2]");
    ASSERT_TAP(game, "rateBtn");
    ASSERT_TAP(game, "feedbackField");
    ASSERT_TRUE(game.Type(text));
    ASSERT_TAP(game, "sendBtn");
    EXPECT_TRUE(DailyLoginManager::IsShowRateDone());

    const std::string file = *ReadFile(game.DataFolder() + "/analytics.jsonl");
    // The search starts before the final line break, so it finds the one in front of the last
    // line. That break stays in the substring, where JSON takes it as white space. The file needs
    // at least two lines, or substr throws.
    const std::string lastLine = file.substr(file.rfind('\n', file.size() - 2));
    EXPECT_EQ(JsonField::Parse(lastLine, "the last line")["name"].Text(), "Feedback: " + text);
}

} // namespace
} // namespace liftora
