/*
 * Builds the object trees of the equipment screen and its information popup, and stores the parts
 * in the fields of the popup classes. BuildEquipment lays out the preview, then the tabs, the
 * tiles and the guide; the guide comes after them because it covers them and needs the first tile.
 * Many texts and pictures are created empty, and sprites for the different states are handed over
 * in sets, so the tree holds every look at once. AddPieceBar serves both popups through their
 * common EquipmentCard base.
 */
#include "scenes/equipment/EquipmentPopups.h"

#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/equipment/UIEquipment.h"
#include "game/gym/equipment/UIEquipmentInformation.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/LivingGym.h"

namespace liftora {
namespace {

using namespace kit;

constexpr float ColumnStep = 128; ///< Of the five tabs and of the tiles below them.
constexpr Tone Locked{Color::Hex(0xdedbe8), Color::Hex(0xb9b6c9)};

// Wraps after five and centres the row on zero: indices 0 to 4 give -256, -128, 0, 128 and 256,
// and index 7 falls in column 2, at 0. A tab passes its type's number, so types must be numbered 0
// to 4 to get a column each.
float ColumnX(int index)
{
    return float(index % 5 - 2) * ColumnStep;
}

// Tile 7 stands in row 1 at x 0 and y 916. A third row would be centred at 1156, beyond the card's
// height of 1064. The steps of 128 and 240 leave gaps of 6 and 10 between tiles.
Place TilePlace(int id)
{
    const int row = id / 5;
    return Top(ColumnX(id), 676 + 240 * float(row), 122, 230);
}

/// Returns the bar's track.
Image& AddPieceBar(EquipmentCard& card, Object& parent, std::string trackName, Place place)
{
    // The fill and the label have the same fields in both popups and are stored here. The track is
    // kept in a field of a different name in each, so it goes back to the caller.
    const BarParts bar = Bar(parent, "progressFillImg", Green, place);
    card.progressFillImg = bar.fill;
    card.currentPieceTxt = Named(bar.label, "currentPieceTxt");
    return Named(bar.object, std::move(trackName)).Require<Image>();
}

void AddPreview(UIEquipment& popup, Object& card)
{
    Object& stage = Plate(card, "stage", TopStrip(255, 380, 22)).Owner();
    Object& window = Node(stage, "window", Fill(8));
    // The mask cuts the rays, which are larger than the stage, to its inner edge. The figure, the
    // name and the arrows hang on the stage instead, so they are not cut.
    window.Add<Mask>();
    Rays(window, Center(0, 10, 820, 820), colors::White.WithAlpha(0.6f));
    AddFigureView(stage, "preview", StageFigure::Equipment, Center(0, 4, 400, 366));
    popup.nameTxt = Tag(stage, "nameTxt", Violet, "", TopLeft(104, 40, 180, 54));
    popup.leftBtn = IconButton(stage, "leftBtn", Blue, "icons/arrow_left", Left(60, -10, 84, 84));
    popup.rightBtn = IconButton(stage, "rightBtn", Blue, "icons/arrow_right", Right(60, -10, 84, 84));
}

ButtonEquipmentType& AddTab(UIEquipment& popup, Object& card, EquipmentType type)
{
    auto& tab = Node(card, "ButtonEquipmentType", Top(ColumnX(int(type)), 504, 122, 92)).Add<ButtonEquipmentType>();
    Object& object = Node(tab.Owner(), "btn");
    tab.uiEquipment = popup;
    tab.type = type;
    tab.btn = Pressable(object);
    // Builds one complete face, with the icon of the type's first item, for each state. Switching
    // a tab then means showing one face and hiding the other.
    const auto look = [&](const char* name, Tone tone) -> Object& {
        Object& face = Icon(object, name, FaceSprite(tone), Fill()).Owner();
        Icon(face, "icon", EquipmentManager::ItemOf(type, 0).icon, Center(0, 4, 68, 68));
        return face;
    };
    tab.isNotSelectedImg = look("isNotSelectedImg", Violet);
    tab.isSelectedImg = Hidden(look("isSelectedImg", Yellow));
    // Each face needs its own badge, because a badge goes out of sight together with the face it
    // sits on.
    tab.signalOff = Badge(*tab.isNotSelectedImg, "signalOff");
    tab.signalOn = Badge(*tab.isSelectedImg, "signalOn");
    return tab;
}

ItemEquipment& AddTile(UIEquipment& popup, Object& card, int id)
{
    auto& tile = Node(card, "ItemEquipment", TilePlace(id)).Add<ItemEquipment>();
    Object& object = Node(tile.Owner(), "btn");
    // The tile knows its place in the list but no equipment type: one set of tiles serves all five
    // tabs.
    tile.id = id;
    tile.uiEquipment = popup;
    tile.btn = Pressable(object);
    // A tile changes between three backgrounds but only two looks of its bar, so a chosen tile has
    // no bar sprites of its own.
    tile.unlockedBgSprite = CardSprite({Sky, Color::Hex(0x9cc8f0)});
    tile.lockedBgSprite = CardSprite(Locked);
    tile.chosenBgSprite = CardSprite(Butter);
    tile.unlockedBgProgressSprite = PillSprite(Track);
    tile.lockedBgProgressSprite = PillSprite(Grey.lip);
    tile.unlockedProgressFillSprite = FillSprite(Green.face);
    tile.lockedProgressFillSprite = FillSprite(Yellow.face);

    // Starts with the locked background, while the item's picture, name and level stay empty until
    // the tile is filled in.
    tile.backgroundImg = Icon(object, "backgroundImg", tile.lockedBgSprite, Fill());
    tile.lvTxt = Text(object, "lvTxt", "", Outlined(24), Top(0, 24, 100, 30));
    tile.iconImg = Icon(object, "iconImg", {}, Top(0, 80, 84, 84));
    tile.nameTxt = Text(object, "nameTxt", "", Plain(19).Wrapped(), Top(0, 148, 108, 46));
    tile.backgroundProgressImg = AddPieceBar(tile, object, "backgroundProgressImg", Bottom(0, 38, 102, 32));
    tile.signal = Badge(object, "signal");
    return tile;
}

/// Dims and blocks everything but the first tile, which is lifted above the shade, whole, corners and badge and all.
void AddGuide(UIEquipment& popup, Object& card, ItemEquipment& first)
{
    popup.blockRaycast = Hidden(Backdrop(card, "blockRaycast", 0.55f).Owner());
    // The shade is added after the tiles and so lies over them. A canvas of its own lets the first
    // tile be drawn above it, and it stays disabled while there is no guide.
    auto& lift = first.Owner().Add<Canvas>();
    lift.SetEnabled(false);
    popup.litTile = lift;
    // Pointing up at the tile from below, so that its name and count stay in sight.
    popup.tutFocus = Hidden(TappingHand(first.Owner(), "tutFocus", Bottom(24, -10, 0, 0)));
}

void BuildEquipment(UIEquipment& popup)
{
    Object& card = PopupCard(popup, "EQUIPMENT", {684, 1064});
    AddPreview(popup, card);
    for (const EquipmentType type : EquipmentTypes)
        popup.listBtnTypes.emplace_back(AddTab(popup, card, type));
    // Tiles are stored in the order of their ids, so position and id agree. AddGuide takes the
    // front one, which requires at least one item per type.
    for (int id = 0; id < EquipmentManager::ItemsPerType; ++id)
        popup.listItemEquipments.emplace_back(AddTile(popup, card, id));
    popup.closeBtn = CloseButton(card);
    AddGuide(popup, card, *popup.listItemEquipments.front());
    // Covers the tabs and the tiles: 660 by 590, starting at 452, just under the stage that ends
    // at 445. The information panel of 600 by 510 fits inside.
    popup.popupPos = Node(card, "popupPos", Fill(12, 452, 12, 22));
}

/// It lies over the tabs and the tiles, and leaves the preview in sight.
void BuildInformation(UIEquipmentInformation& popup)
{
    Object& root = popup.Owner();
    Fill().ApplyTo(root);
    popup.isPopup = false;
    // No PopupCard is used here, so the popup brings its own shade, which must block touches to
    // keep the tabs and tiles beneath from reacting.
    Shade(root, "shade", Fill(), Ink.WithAlpha(0.6f)).blocksTouches = true;

    // Pairs of sprites for an unlocked and a locked item. A new image that depends on the lock
    // needs both.
    popup.bgUnlockedSprite = CardSprite(Cream);
    popup.bgLockedSprite = CardSprite(Sand);
    popup.boxUnlockedSprite = PlateSprite(Sky);
    popup.boxLockedSprite = PlateSprite(Locked.face);
    popup.progressBgUnlockedSprite = PillSprite(Track);
    popup.progressBgLockedSprite = PillSprite(Grey.lip);
    popup.progressFillUnlockedSprite = FillSprite(Green.face);
    popup.progressFillLockedSprite = FillSprite(Yellow.face);
    popup.wearUnlockedSprite = FaceSprite(Blue);
    popup.wearLockedSprite = FaceSprite(Grey);

    popup.mainPanel = Node(root, "mainPanel", Center(0, -8, 600, 510));
    popup.bgImg = Card(*popup.mainPanel, "bgImg", Fill());
    Object& card = popup.bgImg->Owner();
    popup.boxImg = Plate(card, "boxImg", TopLeft(124, 124, 188, 188));
    popup.iconImg = Icon(popup.boxImg->Owner(), "iconImg", {}, Fill(16));
    popup.nameTxt
        = Text(card, "nameTxt", "", Plain(38).Left(), TopLeft(380, 66, 280, 50)); // Clear of the close button.
    popup.lvTxt = Tag(card, "lvTxt", Yellow, "", TopLeft(305, 126, 130, 52));
    popup.progressBgImg = AddPieceBar(popup, card, "progressBgImg", TopLeft(404, 192, 328, 48));

    // Pale, and the text outlined as on any colour, so that its white and bright green stand out by their outline
    // and its navy by itself.
    Object& strip = Plate(card, "infoPlate", TopStrip(296, 116, 30), Sky).Owner();
    popup.infoTxt = Text(strip, "infoTxt", "", Outlined(32).Wrapped(), Fill(50, 12, 50, 12));

    // Two places for five buttons: WEAR and TAKE OFF share the left one, CRAFT, UPGRADE and GET
    // the right one. None is hidden here, so the popup has to show at most one per place or they
    // overlap. Centres 280 apart and widths of 260 leave a gap of 20.
    const Place left = Bottom(-140, 84, 260, 96), right = Bottom(140, 84, 260, 96);
    const ButtonParts wear = kit::Button(card, "wearBtn", Blue, "WEAR", left);
    popup.wearBtn = wear;
    // The button's face is kept besides the button, so that it can change between the blue and the
    // grey sprite above.
    popup.wearImg = wear.face;
    popup.unWearBtn = kit::Button(card, "unWearBtn", Red, "TAKE OFF", left);
    popup.craftBtn = kit::Button(card, "craftBtn", Green, "CRAFT", right);
    popup.upgradeBtn = kit::Button(card, "upgradeBtn", Green, "UPGRADE", right);
    popup.getBtn = kit::Button(card, "getBtn", Yellow, "GET", right, "icons/chest");
    popup.closeBtn = CloseButton(card);
}

} // namespace

void RegisterEquipmentPopups()
{
    // The parameter of a builder tells which popup class it belongs to, so nothing else has to be
    // named here.
    RegisterPopup(BuildEquipment);
    RegisterPopup(BuildInformation);
}

} // namespace liftora
