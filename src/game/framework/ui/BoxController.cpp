/*
 * Shown boxes sit in a vector whose back is the top one. They enter through `AddNewBackObj` and
 * leave through `Remove`, and both then renumber the drawing order. The back key goes to the top
 * box, or with an empty stack to the saved reopen actions, or failing those to the scene. A scene
 * load first clears dead entries, then runs the saved actions.
 */
#include "game/framework/ui/BoxController.h"

#include "engine/ui/Input.h"
#include "game/framework/ui/BaseBox.h"

#include <algorithm>

namespace liftora {
namespace {

// The parameters are taken by value because the coroutine may wait a frame, by which time the
// caller's arguments are gone.
Routine LoadBox(Ref<BaseBox> box, Callback<BaseBox&> onLoadedFirst, Callback<BaseBox&> onLoaded, Template source)
{
    if (!box) {
        co_await NextFrame();
        box = source.Create().Require<BaseBox>();
        onLoadedFirst(*box);
    }
    onLoaded(*box);
}

} // namespace

void BaseSceneController::Start()
{
    if (const auto* canvas = Scenes::Find<Canvas>())
        TransCanvas = canvas->Owner();
}

void BoxController::Awake()
{
    if (!KeepFirst(Instance, *this))
        return;
    Owner().SetName("BoxController");
    Scenes::Loaded().Add(this, [this](const std::string&) { OnSceneLoaded(); });
}

void BoxController::Update()
{
    if (Input::BackReleased())
        ProcessBackBtn();
}

void BoxController::OnSceneLoaded()
{
    // The old scene's popups have gone with it; one that the new scene opened as it woke stays.
    std::erase_if(boxStack, [](const Ref<BaseBox>& box) { return !box; });
    OpenBoxSave();
}

bool BoxController::IsShowingPopup() const
{
    return std::ranges::any_of(boxStack, [](const Ref<BaseBox>& box) { return box->isPopup; });
}

void BoxController::AddNewBackObj(BaseBox& box)
{
    // A box that is shown again moves to the top and is not listed twice: adding A to A, B, C
    // gives B, C, A.
    std::erase(boxStack, Ref<BaseBox>(box));
    boxStack.push_back(box);
    SettingOderLayerPopup();
    opened();
}

void BoxController::Remove(BaseBox& box)
{
    // Closing a box removes it once directly and again from its `OnDisable`; this return keeps the
    // second call from reporting an empty stack again.
    if (std::erase(boxStack, Ref<BaseBox>(box)) == 0)
        return;
    if (boxStack.empty())
        OnStackEmpty();
    SettingOderLayerPopup();
}

void BoxController::SettingOderLayerPopup()
{
    // Each popup with a canvas moves the index on by 40, so the lowest three get the sorting
    // orders 20, 60 and 100.
    int indexInStack = 0;
    for (const Ref<BaseBox>& box : std::vector(boxStack)) {
        if (box)
            box->ChangeLayerHandle(indexInStack);
    }
}

void BoxController::DebugStack() const
{
    for (const Ref<BaseBox>& box : boxStack)
        Log::Info(" =============== {} ===============", box->Owner().Name());
}

void BoxController::AddBoxSave(const std::string& idPopup, Action actionOpen)
{
    if (std::ranges::count(lstActionSaveBox, idPopup, &SavedBox::id) == 0)
        lstActionSaveBox.push_back({idPopup, std::move(actionOpen)});
}

void BoxController::RemoveBoxSave(const std::string& idPopup)
{
    std::erase_if(lstActionSaveBox, [&idPopup](const SavedBox& saved) { return saved.id == idPopup; });
}

bool BoxController::OpenBoxSave()
{
    bool opened = false;
    // Walks a copy, since an action that opens a box may add or remove saved entries.
    for (const SavedBox& saved : std::vector(lstActionSaveBox)) {
        // An entry with an empty action does not count, so the back key can still reach the scene.
        opened = opened || bool(saved.open);
        saved.open();
    }
    return opened;
}

void BoxController::ProcessBackBtn()
{
    if (isLoadingShow || isLockEscape)
        return;
    if (!boxStack.empty())
        boxStack.back()->OnBackKey();
    else if (!OpenBoxSave())
        OnPressEscapeStackEmpty();
}

void BoxController::OnPressEscapeStackEmpty()
{
    if (!currentScene)
        currentScene = Scenes::Find<BaseSceneForBox>();
    if (currentScene)
        currentScene->OnEscapeWhenStackBoxEmpty();
}

void BoxController::GetBoxAsync(
    Ref<BaseBox> instance, Callback<BaseBox&> OnLoadedFirst, Callback<BaseBox&> OnLoaded, std::string resourcePath)
{
    StartRoutine(LoadBox(instance, std::move(OnLoadedFirst), std::move(OnLoaded), std::move(resourcePath)));
}

} // namespace liftora
