/*
 * Keeps every object in one tree: a nameless world object whose first child holds the long-lived
 * objects and whose later children are the roots of the open scenes. `Load`, `LoadAdditive`,
 * `LoadInBackground` and `Unload` only queue a request, and `RunRequests` later carries it out
 * through `LoadNow` or `UnloadNow`. Destruction is put off in the same way: `Condemn` collects
 * entities and `DestroyCondemned` ends them. `Open` must come before whatever touches the tree.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// How many calls of `RunRequests` a background load sits out; the call after those loads it.
constexpr int BackgroundLoadFrames = 12;

struct Request {
    enum class Kind { Replace, Add, Unload };

    Kind kind;
    std::string scene;
    int framesLeft = 0;
};

} // namespace

struct Scenes::State {
    std::unique_ptr<Object> world;
    Ref<Object> kept;
    Ref<Object> active;
    std::map<std::string, Builder, std::less<>> builders;
    std::vector<Request> requests;
    std::vector<Ref<Entity>> condemned;
    Signal<const std::string&> loaded;
    Signal<const std::string&> unloaded;

    // Skips the kept root, which has to be the first child. The result is a separate list, so
    // callers may destroy roots while they loop over it.
    std::vector<Ref<Object>> Roots() const { return {world->Children().begin() + 1, world->Children().end()}; }

    // With duplicate names the oldest root wins. The kept root is never found, so it cannot be
    // unloaded or made active by name.
    Object* FindRoot(std::string_view name) const
    {
        for (const Ref<Object>& root : Roots()) {
            if (root->Name() == name)
                return root.Get();
        }
        return nullptr;
    }
};

Scenes::State& Scenes::Current()
{
    static State state;
    return state;
}

void Scenes::Open()
{
    State& state = Current();
    state.world.reset(new Object("", nullptr));
    // Must be the first child added, since `Roots` leaves out whatever stands first.
    state.kept = state.world->AddChild("");
}

void Scenes::Close(bool withHooks)
{
    if (!withHooks) {
        // Drops the builders, requests and listeners along with the tree, so scenes need
        // registering again afterwards.
        Current() = {};
        return;
    }
    for (const Ref<Object>& root : Current().Roots())
        DestroyNow(*root);
    // All at once, so that the long-lived managers can still reach each other as they end.
    KeptRoot().Doom();
    // The kept root is retired but not deleted here; it stays in the tree until the world is
    // replaced.
    Retire(KeptRoot());
}

void Scenes::Register(std::string name, Builder builder)
{
    Current().builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(std::string name)
{
    // Only the last of a frame's loads would be seen.
    std::erase_if(Current().requests, [](const Request& request) { return request.kind == Request::Kind::Replace; });
    // Additive loads and unloads keep their place: with "add A, replace B" queued, `Load("C")`
    // leaves "add A, replace C". A background replacement still counting down is dropped too.
    Current().requests.push_back({Request::Kind::Replace, std::move(name)});
}

void Scenes::LoadAdditive(std::string name)
{
    Current().requests.push_back({Request::Kind::Add, std::move(name)});
}

void Scenes::LoadInBackground(std::string name, bool additive)
{
    const auto kind = additive ? Request::Kind::Add : Request::Kind::Replace;
    Current().requests.push_back({kind, std::move(name), BackgroundLoadFrames});
}

void Scenes::Unload(std::string name)
{
    Current().requests.push_back({Request::Kind::Unload, std::move(name)});
}

bool Scenes::IsLoading()
{
    return !Current().requests.empty();
}

float Scenes::Progress()
{
    // Looks only at the front request: 12 frames left give 0, 6 give 0.45 and 0 give 0.9.
    return IsLoading() ? 0.9f * (1 - float(Current().requests.front().framesLeft) / BackgroundLoadFrames) : 1;
}

const std::string& Scenes::ActiveName()
{
    return ActiveRoot().Name();
}

void Scenes::SetActive(std::string_view name)
{
    // An unknown name leaves the active scene as it was.
    if (Object* root = Current().FindRoot(name))
        Current().active = root;
}

Object& Scenes::ActiveRoot()
{
    // Without an active scene the newest root stands in. If no scene is open, that is the kept
    // root.
    return Current().active ? *Current().active : *World().Children().back();
}

std::vector<std::string> Scenes::OpenNames()
{
    std::vector<std::string> names;
    for (const Ref<Object>& root : Current().Roots())
        names.push_back(root->Name());
    return names;
}

Object& Scenes::World()
{
    return *Current().world;
}

Object& Scenes::KeptRoot()
{
    return *Current().kept;
}

Signal<const std::string&>& Scenes::Loaded()
{
    return Current().loaded;
}

Signal<const std::string&>& Scenes::Unloaded()
{
    return Current().unloaded;
}

Object& Scenes::Create(std::string name)
{
    return ActiveRoot().AddChild(std::move(name));
}

Object& Scenes::Build(Object& parent, std::string name, const Builder& builder)
{
    Object& object = parent.AddChild(std::move(name));
    // Both flags are set before the builder runs. `RefreshActivity` settles the activity once the
    // whole subtree stands, so hooks find the finished object.
    object.suspended = true;
    object.active = false;
    try {
        builder(object);
    } catch (...) {
        // A half-built object does not stay behind; the caller still gets the exception.
        object.Destroy();
        throw;
    }
    object.suspended = false;
    object.RefreshActivity();
    return object;
}

Object* Scenes::FindTagged(std::string_view tag)
{
    // Depth first, a parent before its children. An inactive object hides its whole subtree. The
    // lambda is handed itself as `self` because it cannot name itself.
    const auto search = [tag](auto& self, Object& object) -> Object* {
        if (!object.IsActive())
            return nullptr;
        Object* match = object.Tag() == tag ? &object : nullptr;
        for (int i = 0; !match && i < object.ChildCount(); ++i)
            match = self(self, object.Child(i));
        return match;
    };
    return search(search, World());
}

void Scenes::Condemn(Ref<Entity> entity)
{
    Current().condemned.push_back(entity);
}

void Scenes::DestroyCondemned()
{
    // By index: the hooks of what dies may condemn more.
    auto& condemned = Current().condemned;
    for (std::size_t i = 0; i < condemned.size(); ++i) {
        // A null entity fails both casts and is passed over.
        Entity* entity = condemned[i].Get();
        if (auto* object = dynamic_cast<Object*>(entity)) {
            DestroyNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(entity)) {
            // Must come before the erase, which takes the component out of its owner's list;
            // `component` is not used after that.
            component->Retire();
            std::erase_if(component->owner->components, [component](auto& other) { return other.get() == component; });
        }
    }
    condemned.clear();
}

void Scenes::Retire(Object& object)
{
    object.suspended = true;
    object.RefreshActivity();
    for (Component* component : object.AllInChildren<Component>())
        component->Retire();
}

// The object needs a parent, so the world itself must never be passed. It leaves the parent's list
// before the delete, so that no entry points to a dead object.
void Scenes::DestroyNow(Object& object)
{
    object.Doom();
    Retire(object);
    std::erase(object.parent->children, &object);
    delete &object;
}

bool Scenes::RunRequests()
{
    State& state = Current();
    bool changed = false;
    // What a scene asks for while it loads waits for the next frame.
    for (std::size_t left = state.requests.size(); left > 0 && !state.requests.empty(); --left) {
        if (state.requests.front().framesLeft > 0) {
            // Only the front request counts down, and those behind it wait, so requests are
            // carried out in the order of the queue.
            --state.requests.front().framesLeft;
            break;
        }
        // Taken out of the queue before it runs, because the load may itself add or erase
        // requests.
        const Request request = std::move(state.requests.front());
        state.requests.erase(state.requests.begin());
        // Set even if the load then fails or the scene to unload is not open.
        changed = true;
        if (request.kind != Request::Kind::Unload)
            Guard("scene load", [&request] { LoadNow(request.scene, request.kind == Request::Kind::Add); });
        else if (Object* root = state.FindRoot(request.scene))
            UnloadNow(*root);
    }
    return changed;
}

// The name is looked up before anything is closed, so an unknown one leaves the open scenes alone.
// A builder that throws does so after the old scenes are gone, and `loaded` is then not raised.
void Scenes::LoadNow(const std::string& name, bool additive)
{
    State& state = Current();
    const auto builder = state.builders.find(name);
    if (builder == state.builders.end())
        throw std::runtime_error("there is no scene \"" + name + "\"");

    if (!additive) {
        for (const Ref<Object>& root : state.Roots())
            UnloadNow(*root);
    }
    Build(World(), name, [&](Object& root) {
        // Done before the builder runs, so that `Create` calls inside it already put their objects
        // into the new scene.
        if (!additive)
            state.active = root;
        builder->second(root);
    });
    state.loaded(name);
}

void Scenes::UnloadNow(Object& root)
{
    // A copy, since the root's own name dies with it and the listeners still need it.
    const std::string name = root.Name();
    DestroyNow(root);
    Guard("scene unload", [&name] { Current().unloaded(name); });
}

void Scenes::Notify(const char* hook, const std::function<void(Component&)>& call)
{
    for (Component* component : World().AllInChildren<Component>()) {
        // Checked right before each call, so a component that an earlier hook has switched off is
        // left out. An exception is reported for its component and the others still get their
        // call.
        if (!component->awake || !component->owner->IsActive())
            continue;
        try {
            call(*component);
        } catch (const std::exception& error) {
            component->ReportFault(hook, error);
        }
    }
}

void Scenes::NotifyPause(bool paused)
{
    Notify("OnPause", [paused](Component& component) { component.OnPause(paused); });
}

void Scenes::NotifyFocus(bool focused)
{
    Notify("OnFocus", [focused](Component& component) { component.OnFocus(focused); });
}

void Scenes::NotifyQuit()
{
    Notify("OnQuit", [](Component& component) { component.OnQuit(); });
}

} // namespace engine
