/*
 * Keeps a tree of owned nodes and works out world transforms on demand by walking up the parents,
 * caching none of them. Two flags run down the tree: `active`, recomputed from a node's own switch
 * and its parent, and `doomed`, which nothing here clears. A change of activity first settles the
 * flags of the whole subtree and then calls the components. Destroy marks the subtree and hands
 * its top to Scenes; deleting a node deletes its children.
 */
#include "engine/core/Object.h"

#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tasks.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// A zero axis gives 0 instead of an infinity: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vec3 SafeDivide(Vec3 value, Vec3 divisor)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

Vec3 WorldScale(const Object& object)
{
    return object.Parent() ? WorldScale(*object.Parent()) * object.LocalScale() : object.LocalScale();
}

} // namespace

// A child copies its parent's active and doomed state, so one added to a dying tree is doomed from
// the start. AddChild does the listing.
Object::Object(std::string name, Object* parent)
    : name(std::move(name))
    , parent(parent)
    , layer(parent ? parent->layer : 0)
    , active(!parent || parent->active)
    , doomed(parent && parent->doomed)
{
}

Object::~Object()
{
    for (const Object* child : children)
        delete child;
}

void Object::SetLayer(int value, bool withChildren)
{
    layer = value;
    if (withChildren) {
        for (Object* child : children)
            child->SetLayer(value, true);
    }
}

Object& Object::AddChild(std::string childName)
{
    return *children.emplace_back(new Object(std::move(childName), this));
}

void Object::SetParent(Object& newParent, bool keepPlace)
{
    if (&newParent == parent || doomed)
        return;
    // A loop in the tree would make the walks up and down it endless.
    if (newParent.IsInside(*this))
        throw std::logic_error("\"" + name + "\" cannot be put inside itself");

    const Vec3 position = keepPlace ? Position() : Vec3(0);
    if (keepPlace) {
        localRotation = glm::conjugate(newParent.Rotation()) * Rotation();
        // Under a parent that is scaled to nothing, as a popup is when it starts to appear, the scale is kept.
        const Vec3 from = WorldScale(*parent), to = WorldScale(newParent);
        // A local scale of 3 under a world scale of 2 becomes 1.5 under 4, so it stays 6 in the
        // world.
        for (int axis = 0; axis < 3; ++axis)
            localScale[axis] *= from[axis] == 0 || to[axis] == 0 ? 1 : from[axis] / to[axis];
    }
    std::erase(parent->children, this);
    parent = &newParent;
    parent->children.push_back(this);
    if (keepPlace)
        SetPosition(position);

    if (parent->doomed)
        Doom();
    // SpreadActivity asks for a layout only when activity changes, so a move between two active
    // parents has to ask here.
    if (rect && active)
        Scheduler::InvalidateLayout();
    RefreshActivity();
}

int Object::SiblingIndex() const
{
    return parent ? int(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index)
{
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
    // BringToFront passes one too many and relies on the clamp.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    Scheduler::InvalidateLayout();
}

void Object::BringToFront()
{
    SetSiblingIndex(parent->ChildCount());
}

Object* Object::Find(std::string_view wanted)
{
    Object* match = name == wanted ? this : nullptr;
    for (auto child = children.begin(); !match && child != children.end(); ++child)
        match = (*child)->Find(wanted);
    return match;
}

bool Object::IsInside(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Component& Object::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *components.emplace_back(std::move(component));
    attached.owner = this;
    attached.doomed = doomed;
    attached.Refresh();
    return attached;
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const
{
    for (const auto& component : components)
        visit(*component);
    for (const Object* child : children)
        child->ForEachComponent(visit);
}

void Object::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error("\"" + name + "\" has no " + TypeName(type));
}

void Object::SetActive(bool value)
{
    if (std::exchange(activeSelf, value) != value)
        RefreshActivity();
}

void Object::RefreshActivity()
{
    // Hooks may change the tree, so they only run once the whole of it knows its new state.
    std::vector<Ref<Component>> changed;
    SpreadActivity(changed);
    for (const Ref<Component>& component : changed) {
        if (!component->owner->active)
            component->StopRoutines();
        component->Wake();
    }
    // A second pass, so that Wake has been called on the whole list before the first Refresh.
    for (const Ref<Component>& component : changed)
        component->Refresh();
}

void Object::SpreadActivity(std::vector<Ref<Component>>& changed)
{
    const bool shouldBeActive = activeSelf && !suspended && (!parent || parent->active);
    // Children depend on this object only through `active`, so when that stays the same the
    // subtree below needs no visit.
    if (std::exchange(active, shouldBeActive) == shouldBeActive)
        return;
    if (rect)
        Scheduler::InvalidateLayout();
    for (const auto& component : components)
        changed.emplace_back(*component);
    for (Object* child : children)
        child->SpreadActivity(changed);
}

void Object::Destroy()
{
    // Descendants of a destroyed object are doomed already, so destroying them again does not
    // condemn them separately.
    if (doomed)
        return;
    Doom();
    Scenes::Condemn(this);
}

void Object::Doom()
{
    doomed = true;
    for (const auto& component : components) {
        component->doomed = true;
        Scheduler::Delist(*component);
    }
    for (Object* child : children)
        child->Doom();
}

void Object::DestroyAfter(float seconds)
{
    Tasks::StartCall(nullptr, seconds, TimeBase::Game, {this, &Object::Destroy});
}

void Object::DestroyChildren()
{
    // Destroy leaves the child in this list until the end of the frame, so ChildCount does not
    // drop at once.
    for (Object* child : children)
        child->Destroy();
}

void Object::KeepAcrossScenes()
{
    if (!IsInside(Scenes::KeptRoot()))
        SetParent(Scenes::KeptRoot());
}

Vec3 Object::LocalPosition() const
{
    return rect ? Vec3(rect->OriginIn(rect->ParentBounds()), localPosition.z) : localPosition;
}

void Object::SetLocalPosition(Vec3 position)
{
    localPosition = position;
    if (rect) {
        // With the offset zeroed, OriginIn yields the bare anchor point. If that is 50 and 80 is
        // wanted, the offset becomes 30; an old offset of 10 left in place would make it 20.
        rect->SetAnchoredPosition(Vec2(0));
        rect->SetAnchoredPosition(Vec2(position) - rect->OriginIn(rect->ParentBounds()));
    }
}

void Object::Rotate(Vec3 degrees)
{
    // Normalised because repeated products drift from unit length, and the conjugate is an inverse
    // only for unit quaternions.
    localRotation = glm::normalize(localRotation * FromEuler(degrees));
}

void Object::SetPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Quat Object::Rotation() const
{
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quat rotation)
{
    localRotation = parent ? glm::conjugate(parent->Rotation()) * rotation : rotation;
}

void Object::LookAt(Vec3 worldPoint)
{
    if (const Vec3 forward = worldPoint - Position(); forward != Vec3(0))
        SetRotation(Facing(forward));
}

Vec3 Object::ToWorld(Vec3 localPoint) const
{
    // Scale, then turn, then move; ToLocal undoes these in reverse, and LocalMatrix must keep the
    // same order.
    const Vec3 inParent = LocalPosition() + localRotation * (localPoint * localScale);
    return parent ? parent->ToWorld(inParent) : inParent;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const
{
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return SafeDivide(glm::conjugate(localRotation) * (inParent - LocalPosition()), localScale);
}

Mat4 Object::LocalMatrix() const
{
    Mat4 matrix = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Object::WorldMatrix() const
{
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

RectTransform& Object::Rect()
{
    if (!rect) {
        const Vec3 position = localPosition;
        rect = std::make_unique<RectTransform>(*this);
        // Once there is a rectangle, the stored x and y no longer count, so an earlier position is
        // carried over into the anchored position.
        if (position != Vec3(0))
            SetLocalPosition(position);
    }
    return *rect;
}

} // namespace engine
