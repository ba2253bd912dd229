/*
 * Lays out the game's own full-screen advertisement and its banner in code, from the kit's
 * widgets. RegisterHouseAds ties each builder to a template name, and a builder fills the root
 * object it is given. The full-screen cards take turns through a running counter, while the
 * banner's content is fixed.
 */
#include "scenes/ads/HouseAdCards.h"

#include "scenes/kit/Kit.h"

namespace liftora {

namespace {

using namespace kit;

struct Campaign {
    const char* headline;
    const char* line;
    const char* icon;
    Tone tone;
};

constexpr std::array<Campaign, 4> Campaigns{{
    {"NEVER SKIP\nLEG DAY", "Every exercise you raise makes each punch harder.", "icons/muscle", Blue},
    {"CHAMPIONS\nKEEP PAYING", "Visit your customers to collect their revenue.", "icons/trophy", Violet},
    {"DRESS\nTO WIN", "Open treasure boxes and craft gear that earns.", "icons/chest_open", Green},
    {"REST DAYS\nPAY TOO", "Your gym earns even while you are away.", "icons/moon", Red},
}};

PerRun<std::size_t> cardsShown;

void BuildFullScreenAd(Object& root)
{
    // The counter is read and then advanced, so counts 0, 1, 2, 3 and 4 give cards 0, 1, 2, 3 and
    // 0 again.
    const Campaign& campaign = Campaigns[(*cardsShown)++ % Campaigns.size()];
    // Both advertisements are in the Overlay layer; 1000 here against the banner's 900 puts the
    // full-screen one on top.
    Layered(root, SortingLayer::Overlay, 1000);
    Backdrop(root, "backdrop", 1).color = Ink;

    Object& poster = Card(root, "poster", Center(0, 10, 640, 940), campaign.tone).Owner();
    poster.Add<engine::Button>();
    Text(poster, "headline", campaign.headline, Outlined(84), Top(0, 150, 560, 200));
    Rays(poster, Center(0, -10, 560, 560), colors::White.WithAlpha(0.35f));
    Pulse(Icon(poster, "picture", campaign.icon, Center(0, -10, 320, 320)).Owner());
    Text(poster, "line", campaign.line, Outlined(38).Wrapped(), Bottom(0, 190, 540, 110));
    Text(poster, "brand", "LIFTORA", Outlined(56, Yellow.face), Bottom(0, 80, 300, 76));

    Text(root, "mark", "AD", Outlined(30, Grey.face), TopLeft(66, 70, 80, 44));
    // A child of the root and not of the poster, which is a button itself, so that closing stays
    // apart from tapping the advertisement.
    IconButton(root, "closeBtn", Red, "icons/close", TopRight(70, 70, 80, 80));
    Text(root, "countdown", "", Outlined(34), Center(0, -510, 620, 50));
    Bar(root, "progress", Yellow, Center(0, -566, 560, 36));
}

/// Keeps its object over the whole of the strip that the safe area leaves free.
class BannerStrip : public Component {
    // The place is worked out at each layout and not just once at building, so the strip follows a
    // change in the banner space.
    void Layout() override { Place{{0, 0}, {1, SafeArea::BannerSpace()}, {0, 0}, {0, 0}}.ApplyTo(Owner()); }
};

void BuildBanner(Object& root)
{
    Layered(root, SortingLayer::Overlay, 900);
    Image& strip = Node(root, "background", BottomStrip(0, 0)).Add<Image>();
    // Keeps a tap on the strip from also reaching what lies beneath it.
    strip.blocksTouches = true;
    strip.Owner().Add<BannerStrip>();
    Node(strip.Owner(), "mount").Add<Image>().color = Ink;
    Object& card = Card(strip.Owner(), "card", Fill(12, 12, 12, 8), Blue).Owner();
    Icon(card, "picture", "icons/dumbbell", Center(-170, 4, 84, 84));
    Text(card, "headline", "LIFTORA", Outlined(44, Yellow.face).Left(), Center(70, 22, 360, 46));
    Text(card, "line", "Train hard. Hit harder.", Outlined(28).Left(), Center(70, -18, 360, 34));
    Text(card, "mark", "AD", Outlined(22), TopRight(42, 28, 50, 28));
}

} // namespace

void RegisterHouseAds()
{
    Template::Register("Ads/FullScreen", BuildFullScreenAd);
    Template::Register("Ads/Banner", BuildBanner);
}

} // namespace liftora
