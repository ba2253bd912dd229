/*
 * Builds the shop panel and connects it to the main screen. The panel has two counters, for free
 * dollars and for exchanging gold, above a grid with a card for each pack that the catalogue
 * returns. AddShopAndOffers needs the main screen to exist, since it looks up its buttons, and
 * builds the shop first, because both the shop button and the SpecialOfferManager refer to it.
 */
#include "game/data/assets/Catalogs.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/PopupIAP.h"
#include "game/features/offers/SpecialOfferManager.h"
#include "game/features/offers/UIShopIAP.h"
#include "scenes/features/Features.h"
#include "scenes/kit/Kit.h"

namespace liftora {
namespace {

using namespace kit;

Object& Counter(Object& row, std::string name, std::string heading)
{
    // Two counters of 310 and the gap of 12 take 632 of the 636 units that the card of 676 leaves
    // between its insets of 20, so there is no room for a wider one.
    Object& card = Card(row, std::move(name), Size(310, 270), Butter).Owner();
    Text(card, "heading", std::move(heading), Plain(28), TopStrip(34, 34, 16));
    return card;
}

void AddFreeDollars(UIShopIAP& shop, Object& row)
{
    Object& card = Counter(row, "free", "FREE DOLLARS");
    shop.freeDollarTxt = Amount(card, "freeDollarTxt", "icons/gift", "", Top(0, 92, 230, 70));
    shop.freeDollarInfoTxt = Text(card, "freeDollarInfoTxt", "", Plain(22, SoftInk), TopStrip(148, 28, 14));
    shop.freeDollarBtn = kit::Button(card, "freeDollarBtn", Green, "CLAIM", Bottom(0, 62, 250, 78));
}

void AddExchange(UIShopIAP& shop, Object& row)
{
    Object& card = Counter(row, "exchange", "GOLD EXCHANGE");
    shop.goldTxt = Amount(card, "goldTxt", "icons/gold", "", Top(0, 82, 180, 50), Yellow.face);
    shop.dollarExchangeTxt = Amount(card, "dollarExchangeTxt", "icons/dollar", "", Top(0, 136, 180, 50));
    shop.exchangeDollarBtn = kit::Button(card, "exchangeDollarBtn", Blue, "EXCHANGE", Bottom(0, 62, 250, 78));
}

void AddPack(UIShopIAP& shop, Object& grid, const PackIAPData& pack)
{
    Object& card = Card(grid, "itemShopIAP", Size(204, 300), Sand).Owner();
    auto& item = card.Add<ItemShopIAP>();
    item.shopIAP = shop;
    Text(card, "packName", pack.packName, Plain(23), TopStrip(28, 28, 12));
    // Pack ids start at 1 and the pictures at 0, hence the subtraction: pack 1 gets the single
    // dollar and pack 6 the open chest. The remainder keeps the index in range for further packs,
    // so pack 7 starts again with the single dollar.
    Icon(card, "picture", PackIcons[std::size_t(pack.id - 1) % PackIcons.size()], Top(-18, 96, 104, 104));
    item.saleBonusTxt = Tag(card, "saleBonusTxt", Red, "", TopRight(46, 70, 80, 42));
    item.originalDollarTxt = Text(card, "originalDollarTxt", "", Plain(21, Grey.lip), Top(0, 158, 130, 24));
    // A child of the price label, so that it is hidden and moved together with the text it crosses
    // out.
    Shade(item.originalDollarTxt->Owner(), "strike", Size(84, 3), Red.face);
    item.nameTxt = Text(card, "nameTxt", "", Outlined(34, Money), TopStrip(190, 40, 12));
    item.buyBtn = kit::Button(card, "buyBtn", Green, "GET", Bottom(0, 52, 172, 72));
    shop.itemShopIAP.push_back(item);
}

UIShopIAP& AddShop(Object& safeArea)
{
    UIAnimation& panel = Panel(safeArea, "shopIAP");
    Object& root = Layered(panel.Owner(), SortingLayer::Default, 20);
    auto& shop = root.Add<UIShopIAP>();
    shop.uiAnimation = panel;

    Backdrop(root);
    Object& card = TitledCard(root, "card", "SHOP", {676, 996}, Green);
    Object& counters = Row(card, "counters", TopStrip(200, 270, 20), 12);
    AddFreeDollars(shop, counters);
    AddExchange(shop, counters);

    // The counters end at 200 + 135 = 335, above the grid's top at 348. Three cards of 204 with
    // gaps of 10 fill 632 of 636 units across, and two rows of 300 fill 610 of 618 down, so six
    // packs fit.
    Object& grid = Grid(card, "packs", Fill(20, 348, 20, 30), 3, 10);
    const ShopIAPData& terms = Catalogs::Get().shop;
    // Counts up from 1 and ends at the first id without a pack, so the ids must have no gaps: with
    // ids 1, 2 and 4, pack 4 would get no card.
    for (int id = 1; const PackIAPData* pack = terms.GetPackIAPDataById(id); ++id)
        AddPack(shop, grid, *pack);
    shop.closeBtn = CloseButton(card);
    return shop;
}

} // namespace

void AddShopAndOffers(GameUIManager& gym)
{
    UIMainScreen& screen = *gym.mainScreen;
    UIShopIAP& shop = AddShop(gym.safeArea->Owner());
    // Found by name, so the main screen must keep a child called shopBtn that has a button.
    screen.Owner().Find("shopBtn")->Require<engine::Button>().onClick.Add(&shop, &UIShopIAP::OpenShop);
    gym.safeArea->Owner().Add<SpecialOfferManager>().shopIAP = shop.uiAnimation;

    auto& extras = gym.safeArea->Owner().Add<PopupIAP>();
    extras.removeAdsBtn = screen.removeAdsBtn;
    extras.x2IncomeBtn = screen.x2IncomeBtn;
    // Placed on the main screen itself, although PopupIAP, which keeps the reference, sits on the
    // safe area.
    extras.imgX2 = Icon(screen.Owner(), "imgX2", "icons/x2", Top(-96, 112, 46, 46)).Owner();
}

} // namespace liftora
