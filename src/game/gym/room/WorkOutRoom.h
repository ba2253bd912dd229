#pragma once

#include "engine/world/MeshRenderer.h"
#include "game/Engine.h"
#include "game/features/offers/ThemeManager.h"

namespace liftora {

class CharUnlockedIdle;
class UiBooster;
class UiRewardAdsMoney_v2;

/// The gym's room. Each of the first customer's wins reveals one more part in its upgraded look; the champions before
/// the current customer stand about in it; and it follows the seasonal theme.
class WorkOutRoom : public Component, public IThemeListener {
public:
    static inline Ref<WorkOutRoom> Instance;

    Ref<Object> snowObj;
    MaterialRef matDefault, matNoel;
    std::vector<Ref<MeshRenderer>> listObjectsChangeMaterial;
    std::vector<Ref<Object>> listObjectsNoel, listObjectsNoelHide;
    Ref<Object> planeDefault;
    // These three make way for a reveal.
    Ref<Object> uiMainScreen;
    Ref<UiRewardAdsMoney_v2> uiRewardAdsMoney;
    Ref<UiBooster> uiBooster;
    Ref<Object> fireWorkParticle;
    std::vector<Ref<Object>> listPosCharUnlocked; ///< By customer.
    std::vector<Ref<Object>> listObjRoomDefault, listObjRoomLv2; ///< The two looks of each part.
    std::vector<Ref<Object>> posList, posGirlList; ///< The trainers' walk points.
    std::vector<Vec2> rotationList, rotationGirlList; ///< For each: the yaw to walk with, and to stand with.
    std::vector<Vec3> listPosUpgradeRoom1; ///< The view camera's local position that shows each part.
    bool isUpgradeRoom = false; ///< A reveal is running.

    void SpawnCharUnlocked();
    /// Shows every part won by campaign level `level`, except one whose reveal is about to play.
    void CheckShowObjRoomByLevelFight(int level);
    void CheckToUpgradeRoomAfterFight();
    /// Sends the camera to reveal this part.
    void UpgradeRoomByStep(int index);
    void UpgradeRoomFinalMatch();
    void UpgradeFullRoom() { ShowUpgradedParts(PartCount()); }
    void RevertFullRoom();
    /// The parts before `count` take their upgraded look, the others their default one.
    void ShowUpgradedParts(int count);
    void ShowUI();
    /// What every reveal ends with.
    void EndReveal();
    void OnThemeChange(SpecialThemeType type) override;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override { ThemeManager::AddElement(*this); }
    void Start() override { SpawnCharUnlocked(); }
    void OnDisable() override { ThemeManager::RemoveElement(*this); }

    int PartCount() const { return int(listObjRoomLv2.size()); }
    void BeginReveal();
    Routine RevealWholeRoom();

    std::vector<Ref<CharUnlockedIdle>> _listCharUnlocked;
};

} // namespace liftora
