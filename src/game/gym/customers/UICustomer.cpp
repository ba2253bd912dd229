/*
 * Lists the customers and puts a pick into effect. A row's tap arrives as `OnSelectCustomer` and
 * only sets `characterSelect`; the OK and claim-all buttons then pass it to `ChangeCustomer`,
 * which switches the player and tells the rest of the game. Whether revenue can be claimed is read
 * from the players' data, not from the rows.
 */
#include "game/gym/customers/UICustomer.h"

#include "engine/ui/ScrollView.h"
#include "game/data/save/DataManager.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/main/UITutorial.h"
#include "game/features/settings/UIRate.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/customers/ItemCustomer.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/room/WorkOutRoom.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

namespace {

void EndConfirmStepOfTutorial()
{
    if (DataManager::UserData()->tutorialStep == UITutorial::Confirm)
        PostEvent(EventID::OnNexStepTutorial);
}

} // namespace

void UICustomer::Awake()
{
    Instance = this;
    okBtn->onClick.Add(this, &UICustomer::OnClickOkBtn);
    claimAllBtn->onClick.Add(this, &UICustomer::OnClickBtnClaimAll);
    DeActiveClaimAllBtn();
}

void UICustomer::OnEnable()
{
    Listen(this, EventID::OnSelectCustomer, [this](PlayerData& customer) { characterSelect = &customer; });
    // Levels have risen, and tips may have begun, since the rows were made.
    if (!_itemCustomers.empty())
        FillData();
}

void UICustomer::FillData()
{
    // Comes before the rows are made, so that new ones, which `Init` has loaded already, are not
    // loaded twice.
    for (const Ref<ItemCustomer>& row : _itemCustomers)
        row->ReloadItem();
    if (_itemCustomers.empty()) {
        for (const auto& customer : DataManager::PlayersAsset().list)
            _itemCustomers.emplace_back(Pool::Spawn<ItemCustomer>(itemCustomer, *tfContent))->Init(*customer);
    }
    okBtn->SetActive(HasNewChar());
}

void UICustomer::Show()
{
    uIAnimation->Show();
}

void UICustomer::BtnClose()
{
    uIAnimation->Hide();
    if (UITutorial::instance)
        UITutorial::instance->HideNewCharTut();
}

void UICustomer::OnClickOkBtn()
{
    uIAnimation->Hide();
    // Picking the customer who already trains just closes the panel. With nothing picked
    // `characterSelect` is null, which passes this check, and `HasPickedAnother` then prevents the
    // change.
    if (characterSelect == DataManager::CurrentPlayer())
        return;
    if (HasPickedAnother())
        ChangeCustomer();
    EndConfirmStepOfTutorial();
    // Asked after the change, so the index is that of the customer who has just been confirmed.
    if (!DailyLoginManager::IsShowRateDone() && DataManager::CurrentPlayer()->index > 0
        && FirebaseManager::RemotePopupRate())
        UIRate::Setup().Show();
}

void UICustomer::OnClickBtnClaimAll()
{
    // Rows that are not ready ignore the call, so no filter is needed here.
    for (const Ref<ItemCustomer>& row : _itemCustomers)
        row->Btn_Claim_Click();
    DeActiveClaimAllBtn();
    uIAnimation->Hide();
    UIMainScreen::Instance->HideNotiCharRevenue();
    if (HasPickedAnother()) {
        ChangeCustomer();
        EndConfirmStepOfTutorial();
    }
}

bool UICustomer::HasPickedAnother() const
{
    // Turns false once the change is made, although `characterSelect` is kept, so confirming again
    // does not repeat it.
    return characterSelect && characterSelect != DataManager::CurrentPlayer();
}

void UICustomer::ChangeCustomer()
{
    characterSelect->isNewChar = false;
    // Comes before the events, because listeners read `CurrentPlayer`: `UiRewardAdsMoney_v2` works
    // out its offer from that income on `OnLoadImcome`.
    DataManager::ChangePlayer(characterSelect->id);
    ValidateClaimButton();
    CharacterIdle::Instance->ValidateDollarIncomeBonus();
    PostEvent(EventID::OnChangeCharacter, characterSelect);
    PostEvent(EventID::OnLoadImcome);
    WorkOutRoom::Instance->SpawnCharUnlocked();
}

void UICustomer::ValidateClaimButton()
{
    const bool someAreReady = DataManager::PlayersAsset().Find(
        [](const PlayerData& customer) { return customer.isChampion && customer.timeCountCustomer <= 0; });
    // Only takes the notice down; a row puts it up in `ShowReady` when its time has run out.
    if (!someAreReady)
        UIMainScreen::Instance->HideNotiCharRevenue();
    SetCanClaimAll(someAreReady);
}

void UICustomer::SetCanClaimAll(bool can)
{
    claimAllBtn->interactable = can;
    claimAllBtn->Owner().Require<Image>().SetSprite(can ? claimSprite : unClaimSprite);
}

bool UICustomer::HasNewChar()
{
    return DataManager::PlayersAsset().Find(
        [](const PlayerData& customer) { return customer.isUnlocked && customer.isNewChar; });
}

void UICustomer::CheckTutFocus(bool isOn)
{
    tutFocus->SetActive(isOn);
    // The list is held still while the focus is on, or the rows would scroll away from under it.
    scrollRect->SetEnabled(!isOn);
}

} // namespace liftora
