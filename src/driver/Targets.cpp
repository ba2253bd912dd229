/*
 * Translates between target strings and objects in the scene tree, in both directions. Reading a
 * target walks down from the world one step at a time. Writing one climbs to the nearest ancestor
 * with a telling class and counts matches with the same search, so that the two agree on the
 * indices.
 */
#include "driver/Targets.h"

#include "engine/core/TypeName.h"

#include <algorithm>
#include <charconv>

namespace liftora {

namespace {

bool IsOfClass(const Component& component, std::string_view name)
{
    // A name may leave out leading namespaces but not part of a word: "Button" fits "a::Button"
    // but not "a::BigButton".
    const std::string& full = TypeName(typeid(component));
    return full.ends_with(name) && (full.size() == name.size() || full[full.size() - name.size() - 1] == ':');
}

// Adds a parent before its descendants and goes on below a match, so nested matches are found too.
// An inactive object hides its whole subtree.
void Gather(const Object& within, std::string_view name, std::vector<Object*>& found)
{
    for (Object* child : within.Children()) {
        if (!child->IsActive())
            continue;
        const auto isNamed = [name](const auto& component) { return IsOfClass(*component, name); };
        if (child->Name() == name || std::ranges::any_of(child->Components(), isNamed))
            found.push_back(child);
        Gather(*child, name, found);
    }
}

std::vector<Object*> MatchStep(const Object& within, std::string_view step)
{
    std::optional<std::size_t> index;
    // "item[2]" becomes the name "item" and index 2, the third match, as counting starts at 0. An
    // index that is not wholly a number matches nothing.
    if (const std::size_t open = step.rfind('['); open != std::string_view::npos && step.ends_with(']')) {
        const char* close = &step.back();
        const auto [end, error] = std::from_chars(step.data() + open + 1, close, index.emplace());
        if (end != close || error != std::errc())
            return {};
        step = step.substr(0, open);
    }
    std::vector<Object*> found;
    if (!step.empty())
        Gather(within, step, found);
    if (!index)
        return found;
    return *index < found.size() ? std::vector{found[*index]} : std::vector<Object*>{};
}

// A slash or bracket in a name would be read as target syntax, so such objects go by a class
// instead.
bool HasUsableName(const Object& object)
{
    return !object.Name().empty() && object.Name().find_first_of("/[ ") == std::string::npos;
}

std::string StepTo(const Object& within, const Object& object, const std::string& name)
{
    const std::vector<Object*> matches = MatchStep(within, name);
    // `object` must be among the matches, or the index would be one past the last.
    const auto index = std::ranges::find(matches, &object) - matches.begin();
    return matches.size() == 1 ? name : fmt::format("{}[{}]", name, index);
}

/// The first of the game's own classes on the object that says more than "it is a panel" or "it is a button".
std::string GameClassOf(const Object& object)
{
    static constexpr std::string_view Common[]
        = {"UIAnimation", "AutoTween", "ButtonController", "CanvasScalerMatch", "SafeArea", "ShrinkToFit"};
    for (const auto& entry : object.Components()) {
        const Component& component = *entry;
        std::string name = component.ClassName();
        if (!TypeName(typeid(component)).starts_with("engine::") && name.find('<') == std::string::npos
            && std::ranges::count(Common, name) == 0)
            return name;
    }
    return {};
}

} // namespace

std::vector<Object*> MatchTarget(std::string_view target)
{
    const Object* within = &Scenes::World();
    for (std::size_t slash = target.find('/'); slash != std::string_view::npos; slash = target.find('/')) {
        const std::vector<Object*> matches = MatchStep(*within, target.substr(0, slash));
        if (matches.empty())
            return {};
        // Only the first match is followed: when the rest of the target lies under the second one,
        // the result is empty.
        within = matches.front();
        target.remove_prefix(slash + 1);
    }
    return MatchStep(*within, target);
}

std::string TargetOf(Object& object)
{
    const std::string name = HasUsableName(object) ? object.Name() : object.Components().at(0)->ClassName();
    Object& parent = *object.Parent();
    for (const Object* holder = &parent; holder; holder = holder->Parent()) {
        const std::string holderClass = GameClassOf(*holder);
        if (holderClass.empty())
            continue;
        // "shopBtn/label" says more than "label[4]".
        if (holder != &parent && HasUsableName(parent) && MatchStep(*holder, name).size() > 1)
            return TargetOf(parent) + "/" + StepTo(parent, object, name);
        return StepTo(Scenes::World(), *holder, holderClass) + "/" + StepTo(*holder, object, name);
    }
    return StepTo(Scenes::World(), object, name);
}

} // namespace liftora
