/*
 * Builds the opening story: a scene with its controls, and three comic pages registered as
 * templates. Each page builder calls `AddFrame` once per picture and then fills the clipped inside
 * with scenery, actors and words, where later items lie over earlier ones. A frame starts hidden,
 * and its sound plays when it is enabled. `BuildScene` makes the `StoryTellingManager` and hands
 * it the place for the pages, the buttons and the fade; the pages are registered apart from it,
 * under the paths that `PagePath` gives.
 */
#include "scenes/story/StoryScene.h"

#include "engine/world/Camera.h"
#include "game/data/assets/StoryTellingData.h"
#include "game/features/story/PageStory.h"
#include "game/features/story/StoryTellingManager.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/ui/AutoTween.h"
#include "game/framework/ui/SafeArea.h"
#include "scenes/story/StoryCast.h"

namespace liftora {
namespace {

using namespace kit;
using namespace story;

using Sound = void (PageStory::*)();

constexpr Vec2 PageSize{720, 1060};
constexpr float Wide = 672;
constexpr float Half = 328;
// Half of a frame plus half of the gap: two frames of 328 with 16 between them make 672, the width
// of a wide frame, and (328 + 16) / 2 = 172.
constexpr float Aside = 172; ///< From the page's middle to that of a half frame.
constexpr float ReadingTime = 1.8f; ///< Seconds.
constexpr std::uint32_t RedKit = 0xf0484f;
constexpr std::uint32_t BlueKit = 0x3fa9f5;
constexpr std::uint32_t CoachKit = 0x453d63;

/// Plays a sound of its page as a frame comes in.
class FrameSound : public Component {
public:
    // `sound` is a method of `PageStory`, bound here to this page, which must outlive the action;
    // the frame hangs under the page's own object.
    FrameSound(PageStory& page, Sound sound)
        : play(&page, sound)
    {
    }

private:
    void OnEnable() override { play(); }

    Action play;
};

/// Appends a frame to the page and gives its inside, which clips what is put there.
Object& AddFrame(PageStory& page, Place place, Sound sound)
{
    // Stays visible under the hidden frame and marks its empty place until the frame comes in.
    Node(page.Owner(), "blank", place).Add<Image>().color = Sand.face;
    auto& border = Node(page.Owner(), "frame", place).Add<Image>();
    border.color = Ink;
    // Hidden before the tween and the sound are added, so that `OnEnable` does not play the sound
    // while the page is being built.
    Object& frame = Hidden(border.Owner());
    frame.Add<AutoTween>(AutoTween::Kind::Pop, 0.0f, 0.35f);
    frame.Add<FrameSound>(page, sound);
    // The two lists grow together: entry i of `delayTime` belongs to entry i of `listFrame`.
    page.listFrame.push_back(frame);
    page.delayTime.push_back(ReadingTime);

    Object& inside = Node(frame, "inside", Fill(6));
    inside.Add<Mask>();
    return inside;
}

/// The scenery at the width of a wide frame; `x` slides it for a narrow one.
void Scenery(Object& frame, const char* name, float x = 0)
{
    // The picture is square, so a frame 350 tall shows only its middle band. A narrow frame's
    // inside is 328 - 12 = 316 wide, so `x` can go (672 - 316) / 2 = 178 either way before an edge
    // shows.
    Icon(frame, "scenery", fmt::format("story/{}", name), Center(x, 0, Wide, Wide));
}

void Sunburst(Object& frame, Tone tone)
{
    Node(frame, "paper").Add<Image>().color = tone.face;
    Rays(frame, Size(900, 900), colors::White.WithAlpha(0.45f));
}

void Caption(Object& frame, std::string text, Place place)
{
    Text(Plate(frame, "caption", place, Butter.face).Owner(), "text", std::move(text), Plain(27).Wrapped(),
        Fill(14, 8, 14, 8));
}

void Speech(Object& frame, std::string text, Place place)
{
    Object& bubble = Plate(frame, "speech", place, colors::White).Owner();
    // The tail's centre is 13 units below the bubble's lower edge, so 7 of its 40 units overlap
    // the bubble and leave no gap.
    Icon(bubble, "tail", "story/tail", Bottom(-30, -13, 40, 40));
    Text(bubble, "text", std::move(text), Plain(28).Wrapped(), Fill(14, 8, 14, 10));
}

Actor Tylon(std::uint32_t gloves = 0)
{
    // A glove colour other than 0 puts him in `RedKit` shorts, whatever that colour is.
    return {TylonLook(), 1, gloves ? RedKit : CoachKit, gloves};
}

Actor Eddie()
{
    return {EddieLook(), 1, BlueKit, BlueKit};
}

Actor Marco(float muscle = 0, std::uint32_t gloves = 0)
{
    return {MarcoLook(), muscle, RedKit, gloves};
}

void BuildFall(PageStory& page)
{
    // Frame places are centres from the page's top: 196 with height 350 spans 21 to 371, and the
    // next row, 552 with 330, starts at 387, a gap of 16. The last row ends at 1043 on each of the
    // three pages, within the 1060 of `PageSize`.
    Object& punch = AddFrame(page, Top(0, 196, Wide, 350), &PageStory::PlayStartHitSound);
    Scenery(punch, "ring");
    Icon(punch, "burst", "battle/burst", Center(-62, 22, 190, 190)).color = Yellow.face;
    AddActor(punch, Tylon(RedKit), Stance::Reeling, Mood::Dazed, {-110, -66, 360}).SetLocalEuler({0, 0, 24});
    // Mirrored to face Tylon. The fist is 130 of 320 units from the figure's middle, so at size
    // 360 it lands at about 72 - 146 = -74, on the burst centred at -62.
    AddActor(punch, Eddie(), Stance::Punching, Mood::Fierce, {72, -44, 360}, true);
    Text(punch, "noise", "WHAM!", Outlined(54, Yellow.face), Right(100, 30, 180, 70))
        .Owner()
        .SetLocalEuler({0, 0, -14});
    Caption(punch, "Ten years a champion. Then, one punch.", Top(0, 32, 560, 52));

    Object& gloat = AddFrame(page, Top(-Aside, 552, Half, 330), &PageStory::PlayStartBlameSound);
    Sunburst(gloat, Blue);
    AddActor(gloat, Eddie(), Stance::Cheering, Mood::Laughing, {0, -100, 380});
    Icon(gloat, "belt", "story/belt", Center(0, -130, 190, 190));
    Speech(gloat, "The belt is Eddie's now, old man!", Top(0, 48, 300, 80));

    Object& down = AddFrame(page, Top(Aside, 552, Half, 330), &PageStory::PlayStartPrisonSound);
    Scenery(down, "ring");
    AddActor(down, Tylon(RedKit), Stance::Slumped, Mood::Dazed, {0, -106, 330}).SetLocalEuler({0, 0, 76});
    for (const Vec2 place : {Vec2(-118, 6), Vec2(-64, 10), Vec2(-20, -16)})
        Wobble(Icon(down, "star", "icons/star", Center(place.x, place.y, 40, 40)).Owner(), 20);
    Caption(down, "Tylon lost his title that night...", Top(0, 48, 300, 80));

    Object& rain = AddFrame(page, Top(0, 888, Wide, 310), &PageStory::PlayStartJailSound);
    Scenery(rain, "street");
    AddActor(rain, Tylon(), Stance::Slumped, Mood::Sad, {-130, -40, 270});
    Caption(rain, "...and soon the fans, the money and the house.", BottomRight(190, 54, 350, 84));
}

void BuildIdea(PageStory& page)
{
    Object& find = AddFrame(page, Top(0, 186, Wide, 330), &PageStory::PlayStartFrameSound);
    Scenery(find, "shabby_gym");
    Text(find, "sign", "GYM FOR RENT", Plain(34, Red.lip), Center(118, 80, 232, 54));
    AddActor(find, Tylon(), Stance::Standing, Mood::Amazed, {-190, -50, 280});
    Caption(find, "Then, one morning...", TopLeft(156, 34, 296, 52));

    Object& idea = AddFrame(page, Top(-Aside, 537, Half, 340), &PageStory::PlayStartAlertSound);
    Sunburst(idea, Yellow);
    AddActor(idea, Tylon(), Stance::Pointing, Mood::Happy, {-36, -106, 390});
    Pulse(Icon(idea, "bulb", "icons/bulb", Center(108, 20, 84, 84)).Owner(), 0.15f);
    Speech(idea, "If I can't be the champ, I'll train one!", Top(0, 48, 304, 80));

    Object& lease = AddFrame(page, Top(Aside, 537, Half, 340), &PageStory::PlayStartWriteSound);
    Sunburst(lease, Violet);
    Icon(lease, "lease", "story/lease", Center(14, -42, 240, 240)).Owner().SetLocalEuler({0, 0, -6});
    Icon(lease, "dollar", "icons/dollar_bill", Center(-96, -108, 100, 100));
    Caption(lease, "He signed with his very last dollar.", Top(0, 48, 300, 80));

    Object& opening = AddFrame(page, Top(0, 883, Wide, 320), &PageStory::PlayStartFrameSound);
    Scenery(opening, "new_gym");
    Text(opening, "sign", "LIFTORA", Outlined(48), Center(118, 80, 232, 58));
    AddActor(opening, Tylon(), Stance::Flexing, Mood::Happy, {-190, -54, 280});
    Speech(opening, "Open for business!", TopLeft(156, 34, 290, 52));
}

void BuildFirstCustomer(PageStory& page)
{
    Object& door = AddFrame(page, Top(-Aside, 186, Half, 330), &PageStory::PlayStartOpenDoorSound);
    // Slid 146 to the left here and 150 to the right in the lifting frame, so that one picture
    // gives two backgrounds.
    Scenery(door, "inside", -146);
    AddActor(door, Marco(), Stance::Standing, Mood::Shy, {0, -34, 220});
    Caption(door, "Nobody came. Until...", Top(0, 32, 300, 52));

    Object& hello = AddFrame(page, Top(Aside, 186, Half, 330), &PageStory::PlayStartHelloSound);
    Sunburst(hello, Green);
    AddActor(hello, Marco(), Stance::Waving, Mood::Shy, {-10, -116, 420});
    Speech(hello, "I'm Marco. Can you make me strong?", Top(0, 48, 300, 80));

    Object& promise = AddFrame(page, Top(-Aside, 527, Half, 320), &PageStory::PlayStartAlertSound);
    Sunburst(promise, Yellow);
    AddActor(promise, Tylon(), Stance::Flexing, Mood::Laughing, {0, -112, 390});
    Speech(promise, "Strong? I'll make you a CHAMPION!", Top(0, 48, 300, 80));

    Object& lift = AddFrame(page, Top(Aside, 527, Half, 320), &PageStory::PlayStartFrameSound);
    Scenery(lift, "inside", 150);
    Wobble(AddActor(lift, Marco(), Stance::Lifting, Mood::Straining, {0, -24, 270}), 2, 0.2f);
    Caption(lift, "One rep at a time.", Top(0, 32, 300, 52));

    Object& dream = AddFrame(page, Top(0, 873, Wide, 340), &PageStory::PlayStartFightSound);
    Sunburst(dream, Red);
    // The frames above draw Marco with `muscle` 0 and bare hands; 1 and the gloves show what he
    // dreams of becoming.
    AddActor(dream, Marco(1, RedKit), Stance::OnGuard, Mood::Fierce, {-180, -74, 380});
    AddActor(dream, Eddie(), Stance::OnGuard, Mood::Amazed, {180, -74, 380}, true);
    Pulse(Icon(dream, "belt", "story/belt", Center(0, 40, 200, 200)).Owner());
    Caption(dream, "Train them up. Win the belt back!", Top(0, 32, 500, 52));
}

void RegisterPage(const char* name, void (*build)(PageStory&))
{
    // The lambda keeps the builder and runs it on the object made from the template. The paper
    // goes in first, so it lies under the frames.
    Template::Register(PagePath(StoryType::FirstOpenStory, name), [build](Object& root) {
        Fill().ApplyTo(root);
        Card(root, "paper", Fill(6, 2, 6, -4));
        build(root.Add<PageStory>());
    });
}

void BuildScene(Object& root)
{
    root.AddChild("Camera").Add<Camera>().isMain = true;
    SafeArea& safeArea = Screen(root);
    Object& screen = safeArea.Owner();
    Node(screen, "table", Everywhere()).Add<Image>().color = Night.lip;
    Rays(screen, Size(2200, 2200), Violet.face.WithAlpha(0.4f));

    auto& manager = screen.Add<StoryTellingManager>();
    // The margins keep the page clear of the buttons: SKIP reaches down to 48 + 36 = 84, within
    // the 92 at the top, and the lower buttons reach up to 62 + 48 = 110, within the 124 at the
    // bottom.
    manager.storyPos = Node(Node(screen, "pageArea", Fill(0, 92, 0, 124)), "storyPos", Size(PageSize.x, PageSize.y));
    // Comes before the other buttons, so those lie over it and get their own taps.
    manager.tapBtn = Node(screen, "tapBtn").Add<engine::Button>();
    manager.tapTxt
        = Hidden(Pulse(Text(screen, "tapTxt", "Tap to continue", Outlined(40), Bottom(0, 62, 500, 60)).Owner()));
    manager.skipBtn = kit::Button(screen, "skipBtn", Violet, "SKIP", TopRight(96, 48, 160, 72));
    manager.watchAgainBtn = kit::Button(screen, "watchAgainBtn", Blue, "WATCH AGAIN", Bottom(-172, 62, 320, 96));
    manager.startGameBtn = kit::Button(screen, "startGameBtn", Green, "START", Bottom(172, 62, 320, 96));
    Hidden(*manager.watchAgainBtn);
    Hidden(*manager.startGameBtn);
    // Added last, so that the black lies over everything else on the screen.
    manager.fadeImg = Node(screen, "fadeImg", Everywhere()).Add<Image>();
    manager.fadeImg->color = colors::Black;
}

} // namespace

void RegisterStory()
{
    DefineScenery();
    RegisterPage("Page1", BuildFall);
    RegisterPage("Page2", BuildIdea);
    RegisterPage("Page3", BuildFirstCustomer);
    Scenes::Register(AllSceneName::Comic, BuildScene);
}

} // namespace liftora
