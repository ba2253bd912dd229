/*
 * Builds the versus screen that opens a fight, along with two pieces that are used elsewhere too:
 * the layered portrait, which the health corners show, and the ladder, which the preview popup
 * shows. AddIntro lays out one sheet and stores its parts in UIIntroFighting. The countdown isn't
 * made here: BuildDisplay sets it on the component that AddIntro returns.
 */
#include "game/battle/display/FighterPanels.h"
#include "game/battle/display/UIIntroFighting.h"
#include "game/battle/ladder/ProgressRanking.h"
#include "game/data/assets/Catalogs.h"
#include "game/framework/ui/AutoTween.h"
#include "scenes/battle/BattleParts.h"

namespace liftora::battle {
namespace {

using namespace kit;

Image& AddStatBar(Object& card, const char* name, Sprite icon, Tone tone, float x, float y)
{
    // x is the middle of icon and bar together: the icon starts at x - 186, the bar ends at x +
    // 182, and 4 units part them.
    Image& fill = Bar(card, name, tone, Center(x + 22, y, 320, 34)).fill;
    Icon(card, "icon", std::move(icon), Center(x - 164, y, 44, 44));
    return fill;
}

/// Slides in from its fighter's side.
InfoIntroFighting& AddIntroCard(Object& parent, TeamType team, const Skin& look)
{
    constexpr float SlideTime = 0.45f;

    // The sign does the mirroring. Red's card starts at x = -900 and y = 145, blue's at 900 and
    // -205. At that distance a card 660 wide is wholly outside the sheet, and the tween brings it
    // to within 10 of the middle.
    const float side = team == TeamType::Red ? -1 : 1;
    Object& card = Card(parent, team == TeamType::Red ? "infoIntroChar" : "infoIntroBoss",
        Center(side * 900, -side * 175 - 30, 660, 260), TeamTone(team))
                       .Owner();
    tween::AnchoredMoveX(card, side * 10, SlideTime).Eased(Ease::OutBack);

    auto& panel = card.Add<InfoIntroFighting>();
    const Portrait portrait = AddPortrait(card, Center(side * 204, 4, 204, 204), team, look);
    panel.icon = portrait.face;
    panel.hair = portrait.hair;
    panel.beard = portrait.beard;
    // Name and bars take the side opposite the portrait: for red the portrait is at -204 and these
    // are centred on 108.
    const float x = -side * 108;
    panel.txtName = Text(card, "txtName", "", Outlined(52), Center(x, 78, 370, 60));
    panel.imgFillHp = AddStatBar(card, "imgFillHp", "icons/heart", Green, x, 20);
    panel.imgFillDmg = AddStatBar(card, "imgFillDmg", "icons/fist", Yellow, x, -28);
    panel.imgFillSpeed = AddStatBar(card, "imgFillSpeed", "icons/speed", Cream, x, -76);
    return panel;
}

} // namespace

Portrait AddPortrait(Object& parent, Place place, TeamType team, const Skin& skin)
{
    const SkinAsset& skins = *Catalogs::Get().skinAsset;
    const Color tint = team == TeamType::Red ? Color::Hex(0xffd9d6) : Sky;
    Object& frame = Plate(parent, "portrait", place, tint).Owner();
    const Place inside = Fill(5);
    // Braced initialisers run from left to right, so the face is made first, and hair and beard
    // are layered over it.
    const Portrait portrait{Icon(frame, "icon", skins.GetThumbnail(skin), inside),
        Icon(frame, "hair", skins.GetIconHair(skin), inside), Icon(frame, "beard", skins.GetIconBeard(skin), inside)};
    // 0 stands for no beard. The layer is switched off and not left out, so a Portrait has its
    // three images whatever the skin.
    portrait.beard.SetActive(skin.beard > 0);
    return portrait;
}

ProgressRanking& AddLadder(Object& parent, Place place)
{
    constexpr float Length = 440;
    constexpr int Steps = LadderLength - 1; // The badge stands for the last.

    auto& ladder = Node(parent, "progressRanking", place).Add<ProgressRanking>();
    Object& root = ladder.Owner();
    ladder.imgFill = Bar(root, "imgFill", Green, Size(Length, 26)).fill;
    for (int step = 0; step < Steps; ++step) {
        // With five opponents there are four posts, at x = -220, -110, 0 and 110, and the badge
        // closes the row at 220.
        const float share = float(step) / Steps;
        Object& post = Pill(root, "step", Center((share - 0.5f) * Length, 0, 54, 54)).Owner();
        Text(post, "number", std::to_string(step + 1), Outlined(28), Fill());
        Object& tick = Pill(post, "iconTick", Fill(), Green.face).Owner();
        Icon(tick, "icon", "icons/check", Fill(8));
        ladder.iconTick.push_back(tick);
        // The bar's share at the next post: 0.25, 0.5, 0.75 and 1. This list grows in step with
        // iconTick, so one index serves both.
        ladder.fillAmountRank.push_back(share + 1.0f / Steps);
    }
    ladder.iconRank = Icon(root, "iconRank", "ranks/rank_1", Center(Length / 2, 0, 92, 92));
    return ladder;
}

UIIntroFighting& AddIntro(Object& parent, const std::optional<Cast>& cast)
{
    auto& intro = Node(parent, "UIIntroFighting").Add<UIIntroFighting>();
    Backdrop(intro.Owner(), "backdrop", 1);
    Object& sheet = Node(intro.Owner(), "sheet", Size(720, 1080));
    Rays(sheet, Center(0, -30, 1900, 1900), Violet.face.WithAlpha(0.6f));

    intro.txtNameRank = Tag(sheet, "txtNameRank", Violet, "", Top(0, 160, 380, 76));
    intro.iconRank = Icon(sheet, "iconRank", "ranks/rank_1", Top(0, 70, 140, 140));
    const Cast looks = cast.value_or(Cast{});
    intro.infoIntroChar = AddIntroCard(sheet, TeamType::Red, looks.player);
    intro.infoIntroBoss = AddIntroCard(sheet, TeamType::Blue, looks.opponent);
    // Between the cards, clear of the second's name as well as of the first's.
    Text(sheet, "versus", "VS", Outlined(130, Yellow.face), Center(0, -22, 220, 140))
        .Owner()
        .Add<AutoTween>(AutoTween::Kind::Pop, 0.0f, 0.6f);
    intro.progressRanking = AddLadder(sheet, Center(0, -392, 520, 84));

    // Without a cast no start button is made. The handler can point to intro, as the button sits
    // beneath intro's own object.
    if (cast) {
        Object& holder = Pulse(Node(sheet, "start", Bottom(0, 36, 380, 104)), 0.05f);
        kit::Button(holder, "startFightBtn", Red, "FIGHT!", Size(380, 104), "icons/glove")
            .button.onClick.Add(&intro, &UIIntroFighting::TapFightStrongBegin);
    }
    return intro;
}

} // namespace liftora::battle
