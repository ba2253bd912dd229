#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/gym/boosters/ItemBooster.h"
#include "game/gym/boosters/ItemRewardAds.h"
#include "game/gym/boosters/OfferLane.h"
#include "game/gym/boosters/UiBooster.h"
#include "game/gym/boosters/UiRewardAdsMoney_v2.h"
#include "scenes/gym/GymScene.h"
#include "scenes/kit/Rewards.h"

namespace liftora {

namespace {

using namespace kit;

struct BoosterLook {
    const char* icon;
    const char* caption;
    Tone tone;
};

/// By `TypeBooster`.
constexpr std::array<BoosterLook, 3> Looks{{
    {"icons/hand", "AUTO TAP", Blue},
    {"icons/bolt", "x2 SPEED", Violet},
    {"icons/x2", "x2 INCOME", Green},
}};

Object& Disc(Object& parent, std::string name, float size, Color color)
{
    constexpr float Outline = 5;
    Image& rim = Icon(parent, std::move(name), "ui/disc", Size(size, size));
    rim.color = Ink;
    Icon(rim.Owner(), "face", "ui/disc", Fill(Outline)).color = color;
    return rim.Owner();
}

ItemBooster& AddCountdown(Object& bar, std::string name, TypeBooster type)
{
    const BoosterLook& look = Looks.at(int(type));
    Object& object = Hidden(Disc(bar, std::move(name), 72, Track));
    auto& countdown = object.Add<ItemBooster>();
    countdown.typeBooster = type;
    countdown.imgFill = Icon(object, "imgFill", "ui/disc", Fill(5));
    countdown.imgFill->fill = Image::Fill::Radial;
    countdown.imgFill->color = look.tone.face;
    Icon(object, "icon", look.icon, Center(0, 3, 46, 46));
    countdown.timeTxt = Text(object, "timeTxt", "", Outlined(21), Bottom(0, -2, 86, 26));
    return countdown;
}

constexpr float OfferSide = 100;
constexpr float OfferGlow = 130; ///< The rays behind it.
constexpr float OfferReach = 144; ///< Its widest and tallest, words included, as its wobble tilts it.

/// Between the side columns, below the balance and above the register, less the booster bar, the FIGHT button and the
/// ad button, so that an offer, rays and all, crosses no control and no edge of the screen. Within that the lane keeps
/// the offers clear of the trainee. Until it is laid, the path crosses the middle.
Object& AddFlightPath(Object& parent, std::vector<Ref<Object>> controls)
{
    constexpr float Gap = 4;
    constexpr float BalanceFoot = 128; // The lower edge of the rate under the balance, from the top.
    constexpr float RegisterTop = ExercisePanelHeight + 50 + 46; // From the bottom.
    Object& room = Node(
        parent, "offerRoom", Fill(SideColumnReach + Gap, BalanceFoot + Gap, SideColumnReach + Gap, RegisterTop + Gap));
    auto& lane = room.Add<OfferLane>();
    lane.offerSize = Vec2(OfferReach);
    lane.keepOff = std::move(controls);
    lane.lane = Node(room, "posMoveCanvas");
    for (const Vec2 point : {Vec2{0, 0.5f}, {1, 0.5f}})
        Node(*lane.lane, "point", At(point, {0, 0}, {0, 0}));
    return *lane.lane;
}

ItemRewardAds& AddOffer(Object& parent, TypeBooster type, Object& path, Object& target)
{
    const BoosterLook& look = Looks.at(int(type));
    Object& object = Hidden(Node(parent, fmt::format("offer{}", Name(type)), Size(OfferSide, OfferSide)));
    auto& offer = object.Add<ItemRewardAds>();
    offer.typeItem = type;
    offer.posMoveCanvas = path;
    offer.targetPos = target;
    object.Add<engine::Button>().onClick.Add(&offer, &ItemRewardAds::itemClick);

    Object& body = Wobble(Node(object, "body"));
    Rays(body, Size(OfferGlow, OfferGlow));
    Disc(body, "disc", 92, look.tone.face);
    Icon(body, "icon", look.icon, Center(0, 10, 50, 50));
    Text(body, "caption", look.caption, Outlined(21), Bottom(0, 20, 116, 24));
    offer.txtReward = Text(body, "txtReward", "", Outlined(24, Yellow.face), Bottom(0, -2, 110, 26));
    Icon(body, "ad", "icons/ad", TopRight(10, 12, 38, 38));
    offer.iconVip = Icon(body, "iconVip", "icons/crown", TopRight(10, 10, 52, 52)).Owner();
    offer.handSuggest = Hidden(TappingHand(object, "handSuggest"));
    return offer;
}

void AddAdDollars(GameUIManager& manager, UIMainScreen& main)
{
    Object& holder = Node(main.Owner(), "adsDollar", BottomLeft(103, ExercisePanelHeight + 142, 176, 72));
    auto& dollars = holder.Add<UiRewardAdsMoney_v2>();
    main.adsDollar = holder;
    manager.uiRewardAdsMoney = dollars;

    dollars.adsMoney = Node(holder, "adsMoney", Size(176, 72));
    const ButtonParts button = AdButton(*dollars.adsMoney, "adsBtn", "", Size(176, 72));
    button.button.onClick.Add(&dollars, &UiRewardAdsMoney_v2::Btn_Ads_Money_Click);
    dollars.adsBtn = AddVipLook(button);
    dollars.txtMoneyAds = Named(*button.label, "txtMoneyAds");
    Icon(button.object, "bill", "icons/dollar", TopRight(6, 4, 42, 42));
    dollars.handSuggest = Hidden(TappingHand(*dollars.adsMoney, "handSuggest", Center(50, -10, 0, 0)));
}

} // namespace

void AddBoosters(GameUIManager& manager, UIMainScreen& main)
{
    AddAdDollars(manager, main);

    UIAnimation& panel = Panel(main.Owner(), "uiBooster");
    panel.hideAtStart = false;
    auto& boosters = panel.Owner().Add<UiBooster>();
    main.uiBooster = boosters;
    boosters.uIAnimation = panel;

    Object& bar = Row(panel.Owner(), "bar", Top(8, 180, 300, 72), 22);
    boosters.itemAutotap = AddCountdown(bar, "itemAutotap", TypeBooster::Autotap);
    boosters.itemSpeed = AddCountdown(bar, "itemSpeed", TypeBooster::Speed);
    boosters.itemX2Income = AddCountdown(bar, "itemX2Income", TypeBooster::Income);

    // The countdowns one by one: the bar is empty while no booster runs.
    Object& path = AddFlightPath(panel.Owner(),
        {boosters.itemAutotap->Owner(), boosters.itemSpeed->Owner(), boosters.itemX2Income->Owner(),
            main.fightBtn->Owner(), main.fightSugBtn->Owner(), main.adsDollar});
    for (const TypeBooster type : {TypeBooster::Speed, TypeBooster::Income, TypeBooster::Autotap})
        boosters.rewardAds.emplace_back(AddOffer(panel.Owner(), type, path, bar));
}

} // namespace liftora
