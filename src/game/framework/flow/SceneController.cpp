/*
 * Tracks and opens scenes by name, and separately swaps the scene that lies beside the main one.
 * The helper's flags tell others when a load has settled.
 */
#include "game/framework/flow/SceneController.h"

#include <algorithm>

namespace liftora {

void SceneController::OpenScene(const std::string& name)
{
    // The name is recorded before loading starts, so a repeated request is dropped even while the
    // first still loads.
    if (name == *CurrentScene)
        return;
    *CurrentScene = name;
    ListCurrentSubScene->clear();
    Scenes::Load(name);
}

void SceneController::OpenSubScene(const std::string& name)
{
    if (std::ranges::count(*ListCurrentSubScene, name) > 0)
        return;
    ListCurrentSubScene->push_back(name);
    Scenes::LoadAdditive(name);
}

void SceneController::CloseSubScene(const std::string& name)
{
    if (std::erase(*ListCurrentSubScene, name) > 0)
        Scenes::Unload(name);
}

void SceneHelper::Awake()
{
    instance = this;
    Scenes::Loaded().Add(this, [this](const std::string&) { StartRoutine(MarkLoaded()); });
    Scenes::Unloaded().Add(this, [](const std::string&) { *isLoaded = false; });
}

Routine SceneHelper::MarkLoaded()
{
    *isLoaded = false;
    co_await NextFrame();
    *isLoaded = true;
}

Routine SceneHelper::SwapIn(std::string name)
{
    *doneLoadScene = false;
    // Index 0 is the main scene and stays. With only that one open, there is nothing to unload.
    if (const auto open = Scenes::OpenNames(); open.size() > 1)
        Scenes::Unload(open[1]);
    Scenes::LoadInBackground(name, true);
    while (Scenes::IsLoading())
        co_await NextFrame();
    Scenes::SetActive(name);
    *doneLoadScene = true;
}

} // namespace liftora
