/*
 * Builds the daily login reward, the list of video milestones and the small widget that shows a
 * running VIP trial. The two popups are registered through their builders, while AddTrialWidget is
 * called with the gym's manager and puts its widget straight on the main screen. Rewards that
 * exclude each other are built on top of one another, and the classes that receive the parts pick
 * which to show. The week and month icons are shared constants, so a trial looks the same in all
 * three.
 */
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/daily/UIDailyLogin.h"
#include "game/features/daily/UIDailyVideo.h"
#include "game/features/daily/UIVipBenefit.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/framework/ui/PopupFlight.h"
#include "scenes/features/Features.h"
#include "scenes/kit/Rewards.h"

namespace liftora {
namespace {

using namespace kit;

constexpr const char* WeekIcon = "icons/vip_week";
constexpr const char* MonthIcon = "icons/vip_month";

void AddWeekStrip(UIDailyLogin& popup, Object& card)
{
    // The pictures are listed by hand in the order of the days; a change to what a day gives has
    // to be repeated here.
    const std::array icons{
        "icons/dollar_bill", MonthIcon, "icons/dollar", WeekIcon, "icons/dollar_stack", MonthIcon, "icons/dollar_bag"};
    // Seven tiles of 78 with gaps of 6 come to 582, within the 600 that the card leaves between
    // its margins.
    Object& week = Row(card, "week", TopStrip(128, 104, 20), 6);
    // Days count from 1 and the icons from 0. The last tile reads "7+", because it also stands for
    // the days after the seventh.
    for (std::size_t day = 1; day <= icons.size(); ++day) {
        Object& tile = Card(week, "day", Size(78, 104), Sand).Owner();
        // The marks are stored in day order, so day 1 is at index 0. Each is added before the
        // number and the icon, which therefore stay readable on top of it.
        popup.todayMarks.push_back(Hidden(Card(tile, "today", Fill(), Yellow).Owner()));
        Text(tile, "number", fmt::format("{}{}", day, day == icons.size() ? "+" : ""), Plain(24), Top(0, 24, 60, 28));
        Icon(tile, "icon", icons[day - 1], Bottom(0, 42, 52, 52));
    }
}

void BuildDailyLogin(UIDailyLogin& popup)
{
    Object& card = PopupCard(popup, "DAILY REWARD", {640, 800});
    AddWeekStrip(popup, card);
    Rays(card, Top(0, 385, 440, 440));
    popup.dayTxt = Text(card, "dayTxt", "", Outlined(58, Yellow.face), TopStrip(236, 70, 40));
    Object& prize = Bob(Node(card, "prize", Top(0, 390, 200, 200)));
    // The three prizes fill the same bobbing node and all start hidden: unless one is shown, the
    // space stays empty.
    popup.dollarImg = Hidden(Icon(prize, "dollarImg", "icons/dollar_pile", Fill()));
    popup.vipWeekImg = Hidden(Icon(prize, "vipWeekImg", WeekIcon, Fill()));
    popup.vipMonthImg = Hidden(Icon(prize, "vipMonthImg", MonthIcon, Fill()));
    popup.descriptionTxt = Text(card, "descriptionTxt", "", Plain(40).Wrapped(), TopStrip(570, 100, 50));

    popup.claimBtn = kit::Button(card, "claimBtn", Green, "CLAIM", Bottom(-160, 94, 240, 100));
    const ButtonParts doubled = AdButton(card, "adsBtn", "CLAIM x2", Bottom(130, 94, 300, 100));
    AddVipLook(doubled);
    popup.adsBtn = doubled;
    popup.closeBtn = CloseButton(card);

    popup.flight = AddFlight(popup);
    popup.flight->swell = PopupFlight::Swell::Even;
    // The week icon is only a start; a prize of another kind needs a different sprite before the
    // flight.
    popup.fakeIcon = AddFlyingIcon(popup, "fakeIcon", WeekIcon);
}

struct MilestoneLook {
    const char* icon;
    const char* trial;
    const char* trialIcon;
};

void AddMilestone(Object& rows, int id, const MilestoneLook& look)
{
    Object& card = Card(rows, "ItemDaily", Size(604, 136), Sand).Owner();
    auto& row = card.Add<ItemDaily>();
    // The id is the row's position in the list of milestones, counted from 0.
    row.id = id;
    row.iconSprite = look.icon;
    row.iconLockSprite = "icons/lock";
    row.iconImg = Icon(Plate(card, "tile", Left(68, 4, 96, 96)).Owner(), "iconImg", look.icon, Fill(12));

    // Money and VIP time share this place. Both are built for every row, and for a money milestone
    // the VIP text is simply empty.
    const Place reward = Left(272, 30, 284, 46);
    row.dollarObj = Node(card, "dollarObj", reward);
    row.dollarTxt = Amount(*row.dollarObj, "dollarTxt", "icons/dollar", "", Size(284, 46));
    row.vipObj = Node(card, "vipObj", reward);
    Label& trial = Amount(*row.vipObj, "trial", look.trialIcon, look.trial, Size(284, 46), Yellow.face);
    // Both are aligned to the left, so that the amounts start at the same point in every row
    // whatever their length.
    row.dollarTxt->alignment = trial.alignment = anchor::Left;

    const BarParts bar = Bar(card, "fillImg", Blue, Left(272, -22, 284, 38));
    row.fillImg = bar.fill;
    row.requireTxt = Named(bar.label, "requireTxt");
    // Centred at 20 and 46 wide, the mark ends at 43, and the label begins at 48.
    row.iconVideoImg = Icon(bar.object, "iconVideoImg", "icons/ad", Left(20, 0, 46, 46));
    Fill(48, 0, 12, 0).ApplyTo(bar.label.Owner()); // Clear of the mark of a video.

    const ButtonParts claim = kit::Button(card, "claimBtn", Green, "CLAIM", Right(96, 4, 160, 80));
    row.claimBtn = claim;
    row.claimBtnImg = claim.face;
    row.claimSprite = FaceSprite(Green);
    row.claimLockSprite = FaceSprite(Grey);
    // Lies on the same spot as the claim button and takes its place once the reward has been
    // claimed, so the two should not be visible together.
    row.completeImg = Icon(card, "completeImg", "icons/check", Right(96, 4, 80, 80));
}

void BuildDailyVideo(UIDailyVideo& popup)
{
    Object& card = PopupCard(popup, "DAILY VIDEOS", {660, 770});
    Text(card, "hint", "Every video that you watch today counts.", Plain(28, SoftInk), TopStrip(98, 40, 40));
    // Sized by the milestones themselves: a row too many does not compile, but a milestone without
    // a row here gets null pointers for its pictures and text, so extend both together.
    const std::array<MilestoneLook, DailyLoginManager::VideoMilestones.size()> looks{{
        {"icons/dollar", "", WeekIcon},
        {"icons/dollar_stack", "", WeekIcon},
        {"icons/gift", "5 min VIP", WeekIcon},
        {"icons/chest_open", "10 min VIP+", MonthIcon},
    }};
    // Four rows of 136 with three gaps of 12 need 580 of the 600 left in the card. A fifth would
    // not fit.
    Object& rows = Column(card, "rows", Fill(20, 140, 20, 30), 12);
    for (int id = 0; id < std::ssize(looks); ++id)
        AddMilestone(rows, id, looks[id]);
    popup.closeBtn = CloseButton(card);
}

} // namespace

void RegisterDailyPopups()
{
    RegisterPopup(BuildDailyLogin);
    RegisterPopup(BuildDailyVideo);
}

void AddTrialWidget(GameUIManager& gym)
{
    // The main screen must already be set on the manager, as the widget becomes its child.
    Object& root = Node(gym.mainScreen->Owner(), "vipBenefit", TopRight(190, 132, 160, 40));
    auto& widget = root.Add<UIVipBenefit>();
    const BarParts bar = Bar(root, "fillImg", Yellow, Center(12, 0, 136, 36));
    widget.fillImg = bar.fill;
    widget.timeTxt = Named(bar.label, "timeTxt");
    // The bar begins at 24 and the round icon ends at 52, so the inset of 32 starts the time at
    // 56, just beside it.
    Fill(32, 0, 8, 0).ApplyTo(bar.label.Owner());

    widget.iconBgImg = Pill(root, "iconBgImg", Left(24, 0, 56, 56));
    widget.iconVipImg = Icon(root, "iconVipImg", WeekIcon, Left(24, 0, 44, 44));
    widget.vipWeekSprite = WeekIcon;
    widget.vipMonthSprite = MonthIcon;
    widget.vipWeekBgSprite = PillSprite(Violet.face);
    widget.vipMonthBgSprite = PillSprite(Yellow.face);
    // Starts hidden; the manager keeps the reference through which it can be shown.
    gym.vipBenefit = Hidden(widget);
}

} // namespace liftora
