/*
 * Builds the money side of the gym: the register's row of deposit slots, the balance with the
 * income rate, and the effects that play around them. AddRegister and AddWallet create live nodes
 * and bind them to the manager, CoinManager and EffectManager, while RegisterMoneyTemplates stores
 * builders for objects made later by name. The register and the effects hang under different
 * parents but share the coordinates of OnRegister, which works as long as both parents fill the
 * safe area.
 */
#include "game/features/main/GameUIManager.h"
#include "game/framework/effects/AutoHide.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/income/DollarDeposit.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/gym/income/EffectManager.h"
#include "game/gym/income/EfxMoney.h"
#include "scenes/effects/Effects.h"
#include "scenes/gym/GymScene.h"
#include "scenes/kit/Kit.h"

#include <cmath>

namespace liftora {

namespace {

using namespace kit;

// Each name is used twice, in AddEffects as the prefab to ask for and in RegisterMoneyTemplates as
// the key it is stored under, so the two can't drift apart.
constexpr const char* FlyingText = "Fx/CoinTextUp";
constexpr const char* TapMarkEffect = "Fx/Tap";
constexpr const char* BurstEffect = "Fx/UpgradeButton";

// A zero-sized point measured from the register's origin: OnRegister(0, 20) lies at 284 across and
// 376 + 50 + 20 = 446 up. It follows ExercisePanelHeight, so the register and its effects move
// together with the panel.
Place OnRegister(float x = 0, float y = 0)
{
    return BottomLeft(284 + x, ExercisePanelHeight + 50 + y, 0, 0);
}

void BuildDeposit(Object& root, float tilt)
{
    Size(72, 92).ApplyTo(root);
    auto& deposit = root.Add<DollarDeposit>();
    Object& button = Node(root, "claimDollarBtn");
    deposit.claimDollarBtn = button.Add<engine::Button>();
    // Adding half the side to 14 puts the lower edge of all three pictures at the same height:
    // side 56 is centred at 42, side 74 at 51. The biggest ends at 88, within the root's 92. Only
    // the picture is tilted, so the amount stays level.
    const auto look = [&](std::string name, const char* icon, float side) -> Image& {
        Image& image = Icon(button, std::move(name), icon, Bottom(0, 14 + side / 2, side, side));
        image.Owner().SetLocalEuler({0, 0, tilt});
        return image;
    };
    deposit.smallDollarImage = look("smallDollarImage", "icons/dollar_bill", 56);
    deposit.normalDollarImage = look("normalDollarImage", "icons/dollar", 64);
    deposit.bigDollarImage = look("bigDollarImage", "icons/dollar_stack", 74);
    // Added last, so that it is drawn over the pictures, whose lower edge it overlaps.
    deposit.dollarTxt = Text(button, "dollarTxt", "", Outlined(22), Bottom(0, 14, 62, 26));
}

void BuildFlyingText(Object& root)
{
    Size(0, 0).ApplyTo(root);
    auto& text = root.Add<EfxMoney>();
    text.txtMoney = Text(root, "txtMoney", "", Outlined(44), Size(300, 56));
    text.alphaOutline = 220;
    text.timeMove = 0.002f;
}

// Makes six bills in one heap and, in the same order, six points on an ellipse around the same
// start. The heap is hidden as a whole; the points sit under a separate parent, so hiding or
// showing the bills leaves them alone.
void AddBills(EffectManager& money, Object& layer, Place start)
{
    constexpr int Count = 6;
    money.dollarPos = Hidden(Node(layer, "dollarPos", start));
    Object& fan = Node(layer, "listPos", start);
    for (int i = 0; i < Count; ++i) {
        // With i = 1 the angle is 60 degrees, so the point is at about (28, 35), and the bill is
        // turned by 25 - 60 = -35 degrees.
        const float angle = 2 * Pi * float(i) / Count;
        Icon(*money.dollarPos, "bill", "icons/dollar_bill", Size(44, 44)).Owner().SetLocalEuler({0, 0, 25 * i - 60});
        money.listPos.emplace_back(Node(fan, "point", Center(56 * std::cos(angle), 40 * std::sin(angle), 0, 0)));
    }
}

void AddEffects(Object& root, Object& safeArea)
{
    // The component lives under the scene's root, but the nodes it refers to are in the safe
    // area's layer, where canvas places apply.
    auto& money = root.AddChild("EffectManager").Add<EffectManager>();
    money.coinTextUpPrefab = FlyingText;
    money.tapPrefab = TapMarkEffect;
    money.upgradeButtonFxPrefab = BurstEffect;

    Object& layer = Node(safeArea, "effects");
    const Place besideTrainee = Center(170, 170, 0, 0);
    money.posTextCoin = Node(layer, "posTextCoin", besideTrainee);
    money.effectAddmoney = effects::Bills(Node(layer, "effectAddmoney", besideTrainee), 3);
    money.dollarEndPos = Node(layer, "dollarEndPos", OnRegister(0, 20));
    money.dollarEff = effects::Sparkle(Node(layer, "dollarEff", OnRegister(0, 20)));
    // Over the first deposit's slot, which AddRegister puts at the same FirstX.
    money.lostDollarFx = effects::LostBills(Node(layer, "lostDollarFx", OnRegister(DollarDeposit::FirstX, 20)));
    AddBills(money, layer, besideTrainee);
    money.parentPoolFx = Node(layer, "parentPoolFx");
    money.tfEfUpgradeEx = Node(layer, "tfEfUpgradeEx");
    money.parentFxTextDialog = Layered(Node(layer, "parentFxTextDialog"), SortingLayer::Overlay, 0);
}

} // namespace

void AddRegister(GameUIManager& manager, Object& screen)
{
    // The holder has no size, so the centred places of its children are plain offsets from the
    // register's origin.
    Object& holder = *(manager.dollarRegister = Node(screen, "dollarRegister", OnRegister()));
    Icon(holder, "shelf", "ui/shelf", Center(5, -32, 566, 32));
    for (int index = 0; index < DollarRegisterManager::MostDeposits; ++index) {
        const float x = DollarDeposit::FirstX + DollarDeposit::Spacing * float(index);
        // The list's index is the slot's number, counted from FirstX in steps of Spacing. Entries
        // are appended, so a second call on the same manager would add the slots again.
        manager.listSpawnDollarPos.emplace_back(Node(holder, "spawn", Center(x, 0, 0, 0)));
    }
    manager.dollarRegisterPos = Node(holder, "dollarRegisterPos", Size(0, 0));
}

void AddWallet(GameUIManager& manager, Object& root, Object& safeArea)
{
    UIAnimation& panel = Panel(safeArea, "uiCoin", MovePosition::TopScreenEdge);
    panel.hideAtStart = false;
    manager.uiCoin = panel;
    auto& wallet = panel.Owner().Add<CoinManager>();

    Object& pill = Pill(panel.Owner(), "balance", Top(8, 52, 320, 68)).Owner();
    Icon(pill, "icon", "icons/dollar", Left(22, 0, 92, 92));
    // The icon is centred at 22 and 92 wide, so it ends at 68; the left inset of 72 keeps the
    // amount clear of it.
    wallet.txtCoin = Text(pill, "txtCoin", "", Outlined(46), Fill(72, 4, 24, 4));
    wallet.fxAddMoney = effects::Sparkle(Node(pill, "fxAddMoney", Left(22, 0, 0, 0)));
    Object& rate = Pill(panel.Owner(), "rate", Top(8, 108, 176, 40), Ink).Owner();
    wallet.txtIncome = Text(rate, "txtIncome", "", Plain(28, Money), Fill(12, 2, 12, 2));
    // Last, so that the effects layer comes after the balance among the safe area's children and
    // is drawn over it.
    AddEffects(root, safeArea);
}

void RegisterMoneyTemplates()
{
    // The two deposits differ only in the direction in which their pictures lean.
    Template::Register("UI/DollarDeposit1", [](Object& root) { BuildDeposit(root, 5); });
    Template::Register("UI/DollarDeposit2", [](Object& root) { BuildDeposit(root, -5); });
    Template::Register(FlyingText, BuildFlyingText);
    Template::Register(TapMarkEffect, [](Object& root) {
        effects::TapMark(root);
        root.Add<ParticleSystemAutoRecycle>();
    });
    Template::Register(BurstEffect, [](Object& root) {
        effects::UpgradeBurst(root);
        // Game time can run at many times real time, which the burst keeps to: its own end recycles it.
        root.Add<ParticleSystemAutoRecycle>().timeDelayRecycle = 30;
    });
}

} // namespace liftora
