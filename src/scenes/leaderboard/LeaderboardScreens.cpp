#include "scenes/leaderboard/LeaderboardScreens.h"

#include "game/features/leaderboard/LabelLeaderBoard.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/features/leaderboard/UILeaderBoard.h"
#include "game/features/leaderboard/UILeaderBoardReward.h"
#include "game/features/leaderboard/UISetPlayerName.h"
#include "game/services/online/LoginController.h"
#include "scenes/effects/Effects.h"
#include "scenes/kit/Kit.h"

namespace liftora {

namespace {

constexpr const char* RowTemplate = "UI/ItemUserLeaderBoard";
constexpr kit::Tone Gold{Color::Hex(0xffe07a), Color::Hex(0xe8ac2a)};
constexpr kit::Tone Silver{Color::Hex(0xe3e8f5), Color::Hex(0xaab2cf)};
constexpr kit::Tone Bronze{Color::Hex(0xf9c9a0), Color::Hex(0xd48f5a)};
constexpr kit::Tone Own{Color::Hex(0xc4e6ff), Color::Hex(0x7fbdf0)};
constexpr Color Earnings = Color::Hex(0x1c7a3a);
constexpr std::array Podium{Gold, Silver, Bronze};
/// What the first three places win and wear.
constexpr std::array Medals{"leaderboard/medal_diamond", "leaderboard/medal_gold", "leaderboard/medal_bronze"};

Object& PlaceBadge(Object& row, const char* name, int place)
{
    Object& badge = kit::Icon(row, name, fmt::format("leaderboard/place{}", place), kit::Left(50, 3, 62, 62)).Owner();
    kit::Text(badge, "number", std::to_string(place), kit::Outlined(32), kit::Center(0, 0, 44, 40));
    return kit::Hidden(badge);
}

ItemUserLeaderBoard& BuildRow(Object& row)
{
    auto& item = row.Add<ItemUserLeaderBoard>();
    item.bgImg = kit::Card(row, "bgImg", kit::Fill(), Own);
    item.normalUserSprite = kit::CardSprite(Own);
    item.otherUserSprite = kit::CardSprite(kit::Cream);
    item.firstUserSprite = kit::CardSprite(Gold);
    item.secondUserSprite = kit::CardSprite(Silver);
    item.thirdUserSprite = kit::CardSprite(Bronze);
    item.firstMedalSprite = Medals[0];
    item.secondMedalSprite = Medals[1];
    item.thirdMedalSprite = Medals[2];

    item.rankTxt = kit::Text(row, "rankTxt", "", kit::Plain(32, kit::SoftInk), kit::Left(50, 3, 76, 44));
    item.firstNumber = PlaceBadge(row, "firstNumber", 1);
    item.secondNumber = PlaceBadge(row, "secondNumber", 2);
    item.thirdNumber = PlaceBadge(row, "thirdNumber", 3);
    item.nameTxt = kit::Text(row, "nameTxt", "", kit::Plain(30).Left(), kit::Strip(anchor::Center, 3, 44, 100, 236));
    item.medalImg = kit::Hidden(kit::Icon(row, "medalImg", Medals[0], kit::Right(206, 3, 52, 52)));
    item.dollarTxt = kit::Text(row, "dollarTxt", "", kit::Plain(32, Earnings).Right(), kit::Right(98, 3, 156, 44));
    return item;
}

LabelLeaderBoard& BuildList(Object& card)
{
    Object& tray = kit::Plate(card, "labelLeaderBoard", kit::Fill(22, 170, 22, 130), kit::Night.face).Owner();
    auto& list = tray.Add<LabelLeaderBoard>();
    Object& view = kit::Node(tray, "scroller", kit::Fill(10));
    view.Add<Mask>();
    list.scroller = view.Add<RecyclingList>();
    list.scroller->content = kit::Node(view, "content");
    list.scroller->content->Rect().DockTop(0);
    list.scroller->row = RowTemplate;
    list.scroller->spacing = 5;

    list.loadingObj = kit::Node(tray, "loadingObj");
    kit::Wobble(kit::Icon(*list.loadingObj, "icon", "icons/dumbbell", kit::Center(0, 40, 120, 120)).Owner(), 20, 0.8f);
    kit::Text(*list.loadingObj, "caption", "Loading...", kit::Outlined(36), kit::Center(0, -60, 400, 50));
    list.itemMainUser = BuildRow(kit::Node(card, "itemMainUser", kit::BottomStrip(74, 88, 32)));
    return list;
}

struct PrizeRow {
    Image& medal;
    Label& place;
    Label& gold;
};

PrizeRow AddPrizeRow(Object& panel, float y, kit::Tone tone, const char* medal, const char* place, const char* goldName)
{
    Object& row = kit::Card(panel, "prize", kit::TopStrip(y, 100, 30), tone).Owner();
    return {kit::Icon(row, "medal", medal, kit::Left(60, 4, 76, 76)),
        kit::Text(row, "place", place, kit::Plain(40).Left(), kit::Left(190, 4, 150, 56)),
        kit::Amount(row, goldName, "icons/gold", "0", kit::Right(125, 4, 220, 60), kit::Yellow.face)};
}

void BuildPrizePanel(UILeaderBoard& popup)
{
    popup.blackBgSeasonReward = kit::Hidden(kit::Backdrop(popup.Owner(), "blackBgSeasonReward", 0.6f)).Owner();
    popup.panelSeasonReward = kit::Hidden(kit::Node(popup.Owner(), "panelSeasonReward"));
    Object& panel = kit::TitledCard(*popup.panelSeasonReward, "card", "SEASON REWARDS", {600, 720}, kit::Yellow);
    popup.closeSeasonRewardBtn = kit::CloseButton(panel, "closeSeasonRewardBtn");
    popup.rewardRank1Txt = AddPrizeRow(panel, 130, Podium[0], Medals[0], "1st", "rewardRank1Txt").gold;
    popup.rewardRank2Txt = AddPrizeRow(panel, 240, Podium[1], Medals[1], "2nd", "rewardRank2Txt").gold;
    popup.rewardRank3Txt = AddPrizeRow(panel, 350, Podium[2], Medals[2], "3rd", "rewardRank3Txt").gold;

    kit::Text(panel, "caption", "Your place", kit::Plain(32), kit::TopStrip(446, 44, 40));
    const PrizeRow own = AddPrizeRow(panel, 526, Own, Medals[0], "", "rewardRankUserTxt");
    popup.userMedalIcon = own.medal;
    popup.userMedal = kit::Named(own.medal, "userMedal").Owner();
    popup.rankUserTxt = kit::Named(own.place, "rankUserTxt");
    popup.rewardRankUserTxt = own.gold;
    popup.diamondSprite = Medals[0];
    popup.goldSprite = Medals[1];
    popup.bronzeSprite = Medals[2];
    kit::Text(panel, "hint", "Gold is paid when the week ends. Exchange it for dollars in the shop.",
        kit::Plain(27, kit::SoftInk).Wrapped(), kit::BottomStrip(78, 80, 50));
}

void BuildLeaderboard(UILeaderBoard& popup)
{
    Object& card = kit::PopupCard(popup, "WEEKLY RANKING", {670, 1000});
    popup.closeBtn = kit::CloseButton(card);
    Object& timer = kit::Pill(card, "timer", kit::TopLeft(226, 116, 380, 58)).Owner();
    kit::Icon(timer, "icon", "icons/clock", kit::Left(22, 0, 66, 66));
    popup.timeCountdownTxt
        = kit::Text(timer, "timeCountdownTxt", "Time left --:--:--", kit::Outlined(29), kit::Fill(60, 8, 18, 8));
    popup.rewardBtn
        = kit::Button(card, "rewardBtn", kit::Yellow, "PRIZES", kit::TopRight(132, 116, 216, 80), "icons/gift");
    popup.labelLeaderBoard = BuildList(card);
    BuildPrizePanel(popup);
}

void BuildSeasonReward(UILeaderBoardReward& popup)
{
    constexpr float OffScreen = 900;
    Object& panel = kit::PopupLayer(popup, 0.88f);
    const auto hiddenNode = [](Object& parent, const char* name, kit::Place place) -> Object& {
        return kit::Hidden(kit::Node(parent, name, place));
    };

    popup.effectCup = hiddenNode(
        kit::Node(panel, "cupPlace", kit::Center(0, 330, 0, 0)), "effectCup", kit::Center(0, OffScreen, 300, 300));
    kit::Rays(*popup.effectCup, kit::Size(680, 680));
    kit::Icon(*popup.effectCup, "cup", "icons/trophy", kit::Fill());

    popup.titleBg = hiddenNode(panel, "titleBg", kit::Center(0, 140, 560, 100));
    effects::Confetti(kit::Node(*popup.titleBg, "confetti"));
    kit::Tag(*popup.titleBg, "title", kit::Violet, "SEASON OVER", kit::Size(560, 100));
    popup.userName = hiddenNode(panel, "userName", kit::Center(0, 34, 560, 72));
    popup.playerNameTxt = kit::Text(*popup.userName, "playerNameTxt", "", kit::Outlined(58), kit::Fill());
    popup.rankTxt = kit::Hidden(kit::Text(panel, "rankTxt", "", kit::Outlined(46), kit::Center(0, -38, 600, 60)));
    popup.rewardTitle = kit::Hidden(
        kit::Text(panel, "rewardTitle", "YOUR REWARD", kit::Outlined(34, kit::Sky), kit::Center(0, -140, 500, 48)))
                            .Owner();

    Object& prizes = kit::Row(panel, "prizes", kit::Center(0, -270, 600, 190), 24);
    popup.medalInfo = hiddenNode(prizes, "medalInfo", kit::Size(180, 180));
    const auto medal = [&](const char* name, int index) -> Object& {
        Object& tile = kit::Card(*popup.medalInfo, name, kit::Fill(), Podium[index]).Owner();
        kit::Icon(tile, "icon", Medals[index], kit::Fill(20, 16, 20, 24));
        return kit::Hidden(tile);
    };
    popup.firstMedal = medal("firstMedal", 0);
    popup.secondMedal = medal("secondMedal", 1);
    popup.thirdMedal = medal("thirdMedal", 2);
    Object& goldPlace = kit::Node(prizes, "goldPlace", kit::Size(180, 180));
    popup.reward = kit::Hidden(kit::Card(goldPlace, "reward", kit::Fill(), kit::Butter)).Owner();
    kit::Icon(*popup.reward, "icon", "icons/gold_bars", kit::Top(0, 68, 112, 112));
    popup.rewardTxt
        = kit::Text(*popup.reward, "rewardTxt", "", kit::Outlined(42, kit::Yellow.face), kit::BottomStrip(40, 50, 12));

    Object& claimPlace = kit::Node(panel, "claimPlace", kit::Center(0, -450, 0, 0));
    popup.claimBtn = kit::Hidden(
        kit::Button(claimPlace, "claimBtn", kit::Green, "CLAIM", kit::Center(0, -OffScreen, 380, 110)).button);
    popup.closeBtn = kit::Hidden(
        kit::IconButton(panel, "closeBtn", kit::Red, "icons/close", kit::Center(290, 520, 76, 76)).button);
}

void BuildNamePopup(UISetPlayerName& popup)
{
    constexpr int LongestTyped = 24; // Past what is accepted, so that the player is told the rule.
    Object& card = kit::PopupCard(popup, "YOUR NAME", {600, 580});
    popup.closeBtn = kit::CloseButton(card);
    kit::Icon(card, "icon", "icons/trophy", kit::Top(0, 130, 120, 120));
    kit::Text(card, "caption", "What should the ranking call you?", kit::Plain(32), kit::TopStrip(220, 44, 36));

    Object& field = kit::Plate(card, "inputName", kit::TopStrip(308, 96, 50), colors::White).Owner();
    popup.inputName = field.Add<TextInput>();
    popup.inputName->characterLimit = LongestTyped;
    popup.inputName->label = kit::Text(field, "text", "", kit::Plain(42), kit::Fill(72, 14, 72, 14));
    popup.inputName->placeholder
        = kit::Text(field, "placeholder", "Tap to type", kit::Plain(36, kit::Grey.face), kit::Fill(72, 14, 72, 14))
              .Owner();
    kit::Icon(field, "pencil", "icons/pencil", kit::Right(42, 0, 52, 52));
    kit::Text(card, "hint", "3 to 15 characters", kit::Plain(26, kit::SoftInk), kit::TopStrip(384, 36, 40));
    popup.okBtn = kit::Button(card, "okBtn", kit::Green, "OK", kit::Bottom(0, 92, 320, 100));
}

} // namespace

void RegisterLeaderboard()
{
    Template::Register(RowTemplate, BuildRow);
    kit::RegisterPopup(BuildLeaderboard);
    kit::RegisterPopup(BuildSeasonReward);
    kit::RegisterPopup(BuildNamePopup);
}

LeaderBoardManager& AddLeaderBoardManager(Object& root)
{
    Object& object = root.AddChild("LeaderBoardManager");
    auto& manager = object.Add<LeaderBoardManager>();
    manager.loginController = object.Add<LoginController>();
    return manager;
}

LoginClone& LaunchFillerScene(Application& application, const LoginClone::Settings& settings)
{
    Scenes::Register("Filler", [settings](Object& root) {
        // Only its names are needed; started, it would log the tool's own device in.
        LeaderBoardManager& manager = AddLeaderBoardManager(root);
        manager.SetEnabled(false);
        manager.GetPlayerName();
        root.AddChild("LoginClone").Add<LoginClone>().settings = settings;
    });
    application.Launch("Filler");
    return *Scenes::Find<LoginClone>();
}

} // namespace liftora
