/*
 * Decides which parts of the room show their upgraded look and plays the reveal of new ones. After
 * a fight, CheckToUpgradeRoomAfterFight either hands a single part to the camera manager or, for a
 * champion, runs a routine that turns on the whole room. BeginReveal clears the interface and sets
 * isUpgradeRoom; ShowUI and EndReveal undo this. The same component places earlier champions in
 * the room and swaps its materials and objects when the theme changes.
 */
#include "game/gym/room/WorkOutRoom.h"

#include "engine/world/Camera.h"
#include "game/data/save/DataManager.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/main/GameUIManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"
#include "game/gym/boosters/UiBooster.h"
#include "game/gym/boosters/UiRewardAdsMoney_v2.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/gym/room/CameraIdleManager.h"
#include "game/gym/room/CharUnlockedIdle.h"

#include <algorithm>

namespace liftora {
namespace {

constexpr float NormalView = 60, WideView = 90; ///< Degrees.
// Seconds of real time.
constexpr float BetweenParts = 0.5f, FireworksTime = 1.5f, WideningTime = 1, NarrowingTime = 2;

/// The change takes a second; the view then rests for what remains of `duration`.
Routine ChangeView(float from, float to, float duration)
{
    for (float t = 0; t < duration;) {
        t += Time::RealDelta();
        CameraIdleManager::Instance->camIdle->fieldOfView = Lerp(from, to, t);
        co_await NextFrame();
    }
}

bool CameFromWonFight()
{
    const GameState last = GameStateManager::LastState();
    return last == GameState::WaitComplete || last == GameState::Complete;
}

void ShowAll(const std::vector<Ref<Object>>& objects, bool show)
{
    for (const Ref<Object>& object : objects)
        object->SetActive(show);
}

} // namespace

void WorkOutRoom::SpawnCharUnlocked()
{
    // The list is emptied as the old champions are destroyed, so a repeated call replaces them
    // instead of adding a second set.
    for (const Ref<CharUnlockedIdle>& champion : std::exchange(_listCharUnlocked, {}))
        champion->Owner().Destroy();
    // The index picks both the customer and the standing place, so listPosCharUnlocked needs an
    // entry for each champion before the current customer, even though other customers leave
    // theirs unused.
    for (int index = 0; index < DataManager::CurrentPlayer()->index; ++index) {
        if (!DataManager::PlayersAsset().list.at(index)->isChampion)
            continue;
        auto& champion = Template("PlayerUnlocked").Create<CharUnlockedIdle>(*listPosCharUnlocked.at(index));
        champion.InitData(index);
        _listCharUnlocked.emplace_back(champion);
    }
}

void WorkOutRoom::CheckShowObjRoomByLevelFight(int level)
{
    // Parts are won by the first customer alone; for later ones the room is complete. Right after
    // a win at level 3 only parts 0 and 1 are shown, which leaves part 2 for UpgradeRoomByStep.
    if (DataManager::CurrentPlayer()->index > 0)
        UpgradeFullRoom();
    else
        ShowUpgradedParts(CameFromWonFight() ? level - 1 : level);
}

void WorkOutRoom::CheckToUpgradeRoomAfterFight()
{
    const int level = DataManager::PlayerLevelCampaign();
    // Level 1 reveals part 0, so at level 0 there is nothing to reveal.
    if (level <= 0)
        return;
    if (DataManager::CurrentPlayer()->isChampion)
        UpgradeRoomFinalMatch();
    else
        UpgradeRoomByStep(level - 1);
}

void WorkOutRoom::UpgradeRoomByStep(int index)
{
    BeginReveal();
    // Shows the parts before this one; the part itself keeps its default look until the camera
    // manager takes over.
    ShowUpgradedParts(index);
    CameraIdleManager::Instance->FocusUpgradeRoom(index);
}

void WorkOutRoom::UpgradeRoomFinalMatch()
{
    BeginReveal();
    StartRoutine(RevealWholeRoom());
}

void WorkOutRoom::RevertFullRoom()
{
    ShowUpgradedParts(0);
    fireWorkParticle->SetActive(false);
}

void WorkOutRoom::ShowUpgradedParts(int count)
{
    // PartCount measures listObjRoomLv2, so that list is indexed directly, while the default list
    // goes through at() in case it is shorter. A count of 2 upgrades parts 0 and 1; zero or less
    // upgrades none, and a count past the end upgrades all.
    for (int part = 0; part < PartCount(); ++part) {
        listObjRoomDefault.at(part)->SetActive(part >= count);
        listObjRoomLv2[part]->SetActive(part < count);
    }
}

void WorkOutRoom::ShowUI()
{
    uiMainScreen->SetActive(true);
    uiRewardAdsMoney->SetShow(true);
    uiBooster->Show();
    // Deposits that came and went meanwhile could not slide into place.
    DollarRegisterManager::Instance->StartMove();
}

void WorkOutRoom::BeginReveal()
{
    isUpgradeRoom = true;
    uiRewardAdsMoney->SetShow(false);
    uiMainScreen->SetActive(false);
    uiBooster->StopAllItem();
}

void WorkOutRoom::EndReveal()
{
    isUpgradeRoom = false;
    GameUIManager::Instance->ResumeVipTrial();
}

Routine WorkOutRoom::RevealWholeRoom()
{
    co_await ChangeView(NormalView, WideView, WideningTime);
    // The default looks vanish together, then the upgraded ones come half a second apart. A part
    // that was already upgraded still takes its half second, so eight parts need four seconds.
    ShowAll(listObjRoomDefault, false);
    for (const Ref<Object>& part : listObjRoomLv2) {
        part->SetActive(true);
        co_await RealSeconds(BetweenParts);
    }
    fireWorkParticle->SetActive(true);
    SoundManager::Play("sfxReward");
    co_await RealSeconds(FireworksTime);
    // The view narrows from 90 to 60 degrees in the first second and holds there for the other.
    co_await ChangeView(WideView, NormalView, NarrowingTime);

    // The interface returns before the tutorial event is posted, so listeners find the main screen
    // active.
    ShowUI();
    const auto& customers = DataManager::PlayersAsset().list;
    const auto newcomer = std::ranges::find_if(customers, [](const auto& customer) { return customer->isNewChar; });
    // Only the first customer marked as new counts, and the tutorial is asked for only if that one
    // has index 1.
    if (newcomer != customers.end() && (*newcomer)->index == 1)
        PostEvent(EventID::OnShowNewCustomerTutorial, true);
    EndReveal();
}

void WorkOutRoom::OnThemeChange(SpecialThemeType type)
{
    const bool isNoel = type == SpecialThemeType::Theme_Noel;
    // Any theme other than these two leaves the room as it is.
    if (!isNoel && type != SpecialThemeType::Theme_Default)
        return;
    // The whole material list of a renderer is replaced by a single material.
    for (const Ref<MeshRenderer>& renderer : listObjectsChangeMaterial)
        renderer->materials = {isNoel ? matNoel : matDefault};
    ShowAll(listObjectsNoel, isNoel);
    ShowAll(listObjectsNoelHide, !isNoel);
    planeDefault->SetActive(!isNoel);
    snowObj->SetActive(isNoel);
}

} // namespace liftora
