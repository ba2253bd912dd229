/*
 * Puts together what is drawn over a fight: the health corners, the tap gauge, the hit markers and
 * banners, the countdown and the intro. BuildDisplay makes the UIInGame component first, and the
 * helpers then build nodes beneath it and store the parts in its fields. The hit effects take
 * another path: AddHitEffects gives FightingEffect the names of templates, and RegisterHitEffects
 * files the recipes under the same names. RegisterBattle does that before it registers the scenes.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "game/battle/display/FighterPanels.h"
#include "game/battle/display/FightingEffect.h"
#include "game/battle/display/RoundFight.h"
#include "game/battle/display/UIInGame.h"
#include "game/battle/display/UIInfo.h"
#include "game/battle/display/UIIntroFighting.h"
#include "game/data/save/DataManager.h"
#include "game/framework/effects/AutoHide.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/AutoTween.h"
#include "game/framework/ui/SafeArea.h"
#include "game/framework/ui/UISlider.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/effects/Effects.h"

namespace liftora::battle {
namespace {

using namespace kit;

constexpr const char* RedHit = "Battle/HitRed";
constexpr const char* BlueHit = "Battle/HitBlue";
constexpr const char* DamageLabel = "Battle/MinusHP";
constexpr const char* DamageDigit = "Battle/Digit";

constexpr float GaugeHeight = 110; ///< Of the gauge's middle, above the bottom of the screen.

/// A place that keeps to the fighters on every shape of screen.
Place OverRing(float x, float y, float size = 0)
{
    // RingShare is a quarter, so on a display 1280 high the anchor is 320 up, and a marker at y =
    // 460 stands at 780.
    return At({0.5f, RingShare}, {x, y}, Vec2(size));
}

// Carries the parts of one corner that AddHealthBars has to wire to UIInGame and UIInfo. It holds
// references, so it owns nothing and the parts must already exist.
struct Corner {
    InfoFightBatle& panel;
    UISlider& health;
    Label& healthText;
};

/// One fighter's half of the top of the screen. The opponent's is the mirror image of the player's.
Corner AddCorner(Object& parent, TeamType team, const Skin& look, int health)
{
    const bool isRed = team == TeamType::Red;
    // A choice of anchoring function, so that one set of numbers serves both halves: at(214, ...)
    // counts 214 inwards from the left edge for red and from the right edge for blue.
    const auto at = isRed ? TopLeft : TopRight;
    auto& panel = Node(parent, isRed ? "infoFightChar" : "infoFightBoss").Add<InfoFightBatle>();
    Object& corner = panel.Owner();

    const BarParts bar = Bar(corner, "imgHealth", TeamTone(team), at(214, 88, 228, 44));
    // The bar is filled from its corner's outer edge, so lost health drains away from the VS in
    // the middle.
    bar.fill.fill = isRed ? Image::Fill::FromLeft : Image::Fill::FromRight;
    Named(bar.label, isRed ? "txtHealthRed" : "txtHealthBlue").SetText(std::to_string(health));
    auto& slider = Named(bar.object, isRed ? "sliderHealthRed" : "sliderHealthBlue").Add<Slider>();
    slider.interactable = false;
    slider.fill = bar.fill;
    auto& healthBar = bar.object.Add<UISlider>();
    healthBar.autoSaveLoad = false;

    const Portrait portrait = AddPortrait(corner, at(62, 66, 100, 100), team, look);
    panel.icon = portrait.face;
    panel.hair = portrait.hair;
    panel.beard = portrait.beard;
    panel.txtName
        = Text(corner, "txtName", "", isRed ? Outlined(34).Left() : Outlined(34).Right(), at(222, 40, 204, 44));

    Object& stats = Shade(corner, "stats", at(170, 144, 316, 44), Track).Owner();
    panel.txtDmg = Amount(stats, "txtDmg", "icons/fist", "", Left(58, 0, 100, 32), colors::White);
    panel.txtSpeed = Amount(stats, "txtSpeed", "icons/speed", "", Left(168, 0, 112, 32), colors::White);
    panel.txtRound = Amount(stats, "txtRound", "icons/bolt", "", Left(268, 0, 82, 32), Yellow.face);
    return {panel, healthBar, bar.label};
}

// Both health figures come from the current player and the current boss even when a cast is given:
// the cast changes faces, not numbers. Both records must be there before this runs.
void AddHealthBars(UIInGame& display, const std::optional<Cast>& cast)
{
    auto& info = Node(display.Owner(), "uiInfo").Add<UIInfo>();
    // One backing to each corner, so that the arena's medallion shows between them, behind the VS.
    for (const auto at : {TopLeft, TopRight})
        Shade(info.Owner(), "backing", at(166, 68, 336, 216), Ink.WithAlpha(0.86f));
    const Cast looks = cast.value_or(Cast{});
    const Corner red = AddCorner(info.Owner(), TeamType::Red, looks.player, DataManager::CurrentPlayer()->GetHP());
    const Corner blue = AddCorner(info.Owner(), TeamType::Blue, looks.opponent, DataManager::CurrentBossInfo()->HP);
    Text(info.Owner(), "versus", "VS", Outlined(42, Yellow.face), Top(0, 88, 62, 52));

    display.infoFightChar = red.panel;
    display.infoFightBoss = blue.panel;
    info.sliderHealthRed = red.health;
    info.txtHealthRed = red.healthText;
    // One label with two holders: the panel keeps it as txtRound, and UIInfo reaches the same text
    // as txtRoundRed.
    info.txtRoundRed = red.panel.txtRound;
    info.sliderHealthBlue = blue.health;
    info.txtHealthBlue = blue.healthText;
}

/// Fades its object after a knockout, to clear the view of the ring. It stays just visible, as it still takes taps.
class FaintAfterKnockout : public Component {
    // Reacts to either fighter's fall, as it doesn't look at the message. The fade waits 1.5
    // seconds and takes 0.5, so it ends 2 seconds after the knockout; real time keeps it so even
    // if the game's clock is slowed.
    void OnEnable() override
    {
        Listen(this, EventID::OnDeath, [this](const MessageDamage&) {
            tween::Fade(Owner().GetOrAdd<CanvasGroup>(), 0.1f, 0.5f).Delay(1.5f).RealTime();
        });
    }
};

void AddGauge(UIInGame& display)
{
    // The panel is 360 high about a middle at 110, so its lowest 70 units hang below the parent's
    // edge. The arc is drawn in the upper half of its pictures and stays in view.
    display.touchPanel = Node(display.Owner(), "touchPanel", Bottom(0, GaugeHeight, 360, 360));
    Object& panel = *display.touchPanel;
    panel.Add<FaintAfterKnockout>();
    auto& gauge = panel.Add<RoundFight>();
    // Track, fill and needle cover the same square and their pictures share one centre, so they
    // line up without offsets.
    Icon(panel, "track", "battle/gauge_track", Fill());
    gauge.imgFill = Icon(panel, "imgFill", "battle/gauge_fill", Fill());
    gauge.imgFill->fill = Image::Fill::Radial;
    // The arc runs from -90 to 90 degrees. Its stroke is 44 wide at a radius of 146, so a round
    // end reaches about 8.7 degrees further. A margin of 9 on each side clears that: -99 + 198 =
    // 99.
    gauge.imgFill->radialStart = -99; // Wide enough for the round ends.
    gauge.imgFill->radialSweep = 198;
    gauge.tfArrow = Icon(panel, "tfArrow", "battle/needle", Fill()).Owner();
    // 146 is the arc's radius, which puts the sparkle at its right-hand end, where the fill is
    // complete.
    gauge.maxFight = effects::Sparkle(Node(panel, "maxFight", Center(146, 10, 0, 0)));

    // A radius of 98 fits within the arc, whose inner edge is at 146 - 22 = 124.
    const ButtonParts tap = kit::Button(panel, "fightButton", Red, "TAP!", Size(196, 196));
    tap.face.SetSprite("battle/tap");
    tap.label->fontSize = 60;
    display.fightButton = tap;

    // The words hang over the crowd, between the medallion and the fighters' heads, and the hand taps the button.
    Object& tip = Hidden(Node(display.Owner(), "tutSpeedFight", Fill()));
    Tag(Pulse(Node(tip, "hint", Top(0, 300, 0, 0))), "text", Violet, "Tap fast to punch faster!", Size(480, 64));
    TappingHand(tip, "hand", Bottom(60, GaugeHeight - 26, 0, 0));
    display.tutSpeedFight = tip;
}

/// A word on a jagged splash.
Object& Splash(Object& parent, std::string name, std::string word, Color color, float size)
{
    // The word scales with the splash: a size of 140 gives letters of 44.8 in a box of 117.6 by
    // 56. Burst and word are both children, so the one tilt turns them together.
    Object& splash = Node(parent, std::move(name), Size(size, size));
    Icon(splash, "burst", "battle/burst", Fill()).color = color;
    Text(splash, "word", std::move(word), Outlined(size * 0.32f), Size(size * 0.84f, size * 0.4f));
    splash.SetLocalEuler({0, 0, -8});
    return splash;
}

// Makes a controller with a single state, whose clip swells the marker past full size, holds it
// and shrinks it to nothing. As the last scale is 0, a pop that has run out leaves nothing to see.
// The track goes by name, so "marker" here must match the node that AddMarkers creates.
std::shared_ptr<const AnimatorController> HitMarkerController()
{
    AnimationClip pop{0.5f, false, {{"marker"}}};
    for (const float scale : {0.4f, 1.25f, 1.0f, 1.0f, 1.0f, 1.0f, 0.7f, 0.0f})
        pop.tracks[0].scales.emplace_back(scale);
    auto controller = std::make_shared<AnimatorController>();
    // The state gets its own copy of the clip, so the scales have to be in place before this line.
    controller->states = {{.name = "hit", .clips = {std::make_shared<const AnimationClip>(pop)}, .fade = 0}};
    return controller;
}

void AddMarkers(UIInGame& display)
{
    Object& root = display.Owner();
    // The animator sits on objHit and scales the child, so one clip pops whichever splash is
    // showing. HIT! starts switched on and SMASH! off.
    Object& hit = Hidden(Node(root, "objHit", OverRing(266, 460)));
    Object& marker = Node(hit, "marker");
    display.objHit1 = Splash(marker, "objHit1", "HIT!", Red.face, 140);
    display.objHit2 = Hidden(Splash(marker, "objHit2", "SMASH!", Violet.face, 190));
    display.objHit = hit.Add<Animator>();
    display.objHit->controller = HitMarkerController();

    display.objKo = Hidden(Node(root, "objKo", OverRing(-180, 560)));
    Splash(*display.objKo, "splash", "K.O.", Yellow.face, 240);
    display.objYouLose = Hidden(Node(root, "objYouLose", OverRing(0, 610)));
    Tag(*display.objYouLose, "text", Blue, "YOU LOSE", Size(420, 92));
    for (const Ref<Object>& banner : {display.objKo, display.objYouLose})
        banner->Add<AutoTween>(AutoTween::Kind::Pop, 0.0f, 0.35f);
}

UiCountDown& AddCountdown(Object& parent)
{
    auto& countdown = Node(parent, "objCountdown", OverRing(0, 550, 240)).Add<UiCountDown>();
    countdown.timeCountDown = Icon(countdown.Owner(), "timeCountDown", Digit(3), Fill());
    // Clear at first, so that the 3 isn't seen as soon as the display is built.
    countdown.timeCountDown->color = colors::Clear;
    countdown.img1 = Digit(1);
    countdown.img2 = Digit(2);
    countdown.img3 = Digit(3);
    return countdown;
}

// The effect hangs from the scene's root, while its two places are nodes of the screen, laid out
// from the ring as the markers are.
void AddHitEffects(Object& root, Object& screen)
{
    auto& effect = root.AddChild("FightingEffect").Add<FightingEffect>();
    effect.hitRedPrefab = RedHit;
    effect.hitBluePrefab = BlueHit;
    effect.MinusHP = DamageLabel;
    effect.imgIndex = DamageDigit;
    effect.posHpPlayer = Node(screen, "posHpPlayer", OverRing(-150, 470));
    effect.posHpEnemy = Node(screen, "posHpEnemy", OverRing(90, 490));
    effect.sprSubtract = "battle/minus";
    // Slot d gets the picture of the digit d. DefinePictures draws 0 to 9, so sprIndex must not
    // grow past ten.
    for (int digit = 0; digit < int(effect.sprIndex.size()); ++digit)
        effect.sprIndex[digit] = Digit(digit);
}

void BuildHitFlash(Object& root, Color color)
{
    effects::HitSparks(root, color);
    root.Add<ParticleSystemAutoRecycle>();
}

/// Rises, fades and is gone in under a second of game time.
void BuildDamageLabel(Object& root)
{
    constexpr float Lifetime = 0.8f;
    constexpr float Rise = 76;

    Size(0, 0).ApplyTo(root);
    // The gap is negative because the glyphs leave wide margins in their squares: digits 84 wide
    // are set 48 apart. Five of them take 84 + 4 * 48 = 276 of the row's 320.
    Object& digits = Row(root, "digits", Size(320, 84), -36);
    digits.SetLocalScale(0.5f);
    tween::Scale(digits, 1, 0.18f).Eased(Ease::OutBack);
    tween::AnchoredMoveY(digits, Rise, Lifetime);
    // The ease keeps the label nearly solid for much of its life, about 3% faded at 0.4 seconds.
    // Fade, rise and removal share Lifetime, so the label isn't cut off while it can still be
    // seen.
    tween::Fade(root.Add<CanvasGroup>(), 0, Lifetime).Eased(Ease::InExpo);
    root.DestroyAfter(Lifetime);
}

} // namespace

// The UIInGame component must come first, since the helpers attach to its object and fill its
// fields. The countdown is built before the intro because the intro's countDown is set from it.
void BuildDisplay(Object& root, const Models& models, const std::optional<Cast>& cast)
{
    SafeArea& safeArea = Screen(root);
    auto& display = Node(safeArea.Owner(), "UIInGame").Add<UIInGame>();
    display.safeArea = safeArea;
    display.modelPlayer = models.player;
    display.modelBoss = models.opponent;
    // Has no size and starts hidden, so it takes up no room, yet the display has a button to refer
    // to.
    display.completeButton = Hidden(Node(display.Owner(), "completeButton", Size(0, 0)).Add<engine::Button>());

    AddHealthBars(display, cast);
    AddGauge(display);
    AddHitEffects(root, display.Owner());
    AddMarkers(display);
    UiCountDown& countdown = AddCountdown(display.Owner());
    display.objCountdown = countdown.Owner();
    AddIntro(display.Owner(), cast).countDown = countdown;
}

void RegisterHitEffects()
{
    Template::Register(RedHit, [](Object& root) { BuildHitFlash(root, Red.face); });
    // Despite the template's name, this flash is yellow.
    Template::Register(BlueHit, [](Object& root) { BuildHitFlash(root, Yellow.face); });
    Template::Register(DamageLabel, BuildDamageLabel);
    // The gap in BuildDamageLabel counts on this width of 84, so change the two together. The
    // image gets no sprite here.
    Template::Register(DamageDigit, [](Object& root) {
        Size(84, 84).ApplyTo(root);
        root.Add<Image>();
    });
}

} // namespace liftora::battle
