#include "scenes/kit/Rewards.h"

#include "game/data/save/DataManager.h"

#include <cmath>

namespace liftora::kit {

namespace {

// The wheel's picture, in its own units.
constexpr Vec2 WheelSize{400, 200};
constexpr float WheelRadius = 192;

/// From the hub, for an angle anticlockwise from straight up.
Vec2 Direction(float degrees)
{
    return {-std::sin(degrees * Pi / 180), std::cos(degrees * Pi / 180)};
}

/// Drawn from the wheel's own sector edges, so that what the needle points at is what is paid.
std::string DrawWheel()
{
    const char* colors[] = {"#3fa9f5", "#4fd675", "#ffc533", "#f0484f"};
    const Vec2 hub{WheelSize.x / 2, WheelSize.y - 4};
    const auto wedge = [hub](float from, float to, float radius) {
        const Vec2 a = hub + Direction(from) * Vec2(radius, -radius), b = hub + Direction(to) * Vec2(radius, -radius);
        return fmt::format("M{0} {1} L{2} {3} A{4} {4} 0 0 1 {5} {6} Z", hub.x, hub.y, a.x, a.y, radius, b.x, b.y);
    };
    std::string fills, lines;
    for (int sector = 0; sector < RoundBonus::SectorCount; ++sector) {
        const float from = RoundBonus::SectorEdges[sector], to = RoundBonus::SectorEdges[sector + 1];
        fills += fmt::format(R"(<path d="{}" fill="{}"/><path d="{}" fill="#fff" fill-opacity="0.28"/>)",
            wedge(from, to, WheelRadius), colors[sector], wedge(from, to, WheelRadius * 0.42f));
        lines += fmt::format(R"(<path d="{}"/>)", wedge(from, to, WheelRadius));
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{})"
                       R"(<g fill="none" stroke="#2b2140" stroke-width="6" stroke-linejoin="round">{}</g></svg>)",
        WheelSize.x, WheelSize.y, fills, lines);
}

} // namespace

AdRewardParts AdRewardButton(Object& parent, std::string name, Place place, bool withAmount)
{
    const ButtonParts button = AdButton(parent, std::move(name), "GET", place);
    AdsBtn& look = AddVipLook(button);
    look.txt = Named(*button.label, "txt");
    if (!withAmount)
        return {button, look, nullptr};

    const float height = place.sizeDelta.y;
    const float split = height * 2.1f;
    Left((height * 0.85f + split) / 2, height * 0.05f, split - height * 0.85f, height * 0.7f)
        .ApplyTo(button.label->Owner());
    return {button, look,
        Text(button.object, "amount", "", Outlined(height * 0.46f), Fill(split, 4, height * 0.16f, height * 0.14f))};
}

AdsBtn& AddVipLook(const ButtonParts& button)
{
    auto& look = button.object.Add<AdsBtn>();
    look.imgIcon = Named(*button.icon, "imgIcon");
    look.spNormal = button.icon->GetSprite();
    look.spVipWeek = "ui/vip_week_mark";
    look.spVipMonth = "ui/vip_month_mark";
    return look;
}

RoundBonus& Wheel(Object& parent, Place place, Label& txtCoinGet)
{
    Sprite::Define("ui/wheel", DrawWheel);
    auto& bonus = Node(parent, "roundBonus").Add<RoundBonus>();
    Object& wheel = Icon(bonus.Owner(), "wheel", "ui/wheel", place).Owner();
    const float scale = place.sizeDelta.x / WheelSize.x;
    for (int sector = 0; sector < RoundBonus::SectorCount; ++sector) {
        const float middle = (RoundBonus::SectorEdges[sector] + RoundBonus::SectorEdges[sector + 1]) / 2;
        Text(wheel, "multiplier", fmt::format("x{}", DataManager::GameConfig().multilValues.at(sector)),
            Outlined(42 * scale), At(anchor::Bottom, Direction(middle) * 142.0f * scale, Vec2(76, 50) * scale));
    }

    bonus.txtCoinGet = Named(txtCoinGet, "txtCoinGet");
    bonus.tfRotate = Node(wheel, "tfRotate", Bottom(0, 4 * scale, 0, 0));
    Icon(*bonus.tfRotate, "needle", "ui/needle", Center(0, 48 * scale, 60 * scale, 156 * scale));
    bonus.minRotate = {0, 0, 84};
    bonus.maxRotate = {0, 0, -84};
    return bonus;
}

UIAnimation& Fading(BaseBox& popup)
{
    popup.Owner().Add<CanvasGroup>();
    auto& animation = popup.Owner().Add<UIAnimation>();
    animation.hideAtStart = false;
    return animation;
}

} // namespace liftora::kit
