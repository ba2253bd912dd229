#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named node of a scene: a transform, components and children. An interface object also has a rectangle.
///
/// Pointers and references that it returns are for the current call; store a `Ref`.
class Object final : public Entity {
public:
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// 0 to 31. Cameras choose what they draw by it; a new child takes its parent's.
    int Layer() const { return layer; }
    void SetLayer(int value, bool withChildren = false);

    // The tree

    Object& AddChild(std::string childName);
    /// Null only for the root of a scene, which is the parent of its top-level objects.
    Object* Parent() const { return parent; }
    /// With `keepPlace` it stays where it is in the world; without, it keeps its local values.
    void SetParent(Object& newParent, bool keepPlace = true);
    /// Do not add, move or reorder children while walking this.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Makes it the last child, which is drawn over its siblings.
    void BringToFront();
    /// Depth first, starting with this object; inactive ones too.
    Object* Find(std::string_view wanted);
    /// True for `ancestor` itself too.
    bool IsInside(const Object& ancestor) const;

    // Components

    /// On a live, active object the component wakes at once; in a tree being built, when the tree is done.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const
    {
        T* match = Get<T>();
        if (!match)
            ThrowMissing(typeid(T));
        return *match;
    }
    template <class T>
    T& GetOrAdd()
    {
        T* match = Get<T>();
        return match ? *match : Add<T>();
    }
    /// On this object or the nearest ancestor.
    template <class T>
    T* FindInParents() const
    {
        T* match = Get<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }
    /// On this object or below it, depth first; inactive ones too.
    template <class T>
    T* FindInChildren() const
    {
        T* match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            match = (*child)->FindInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> AllInChildren() const
    {
        std::vector<T*> found;
        ForEachComponent([&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component))
                found.push_back(match);
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Life

    /// Its own switch, whatever its ancestors' are.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, as are all of its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Takes effect at the end of the frame; until then its components get no `Start` or per-frame hook.
    void Destroy();
    /// After `seconds` of game time.
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDestroying() const { return doomed; }
    /// Moves it out of its scene, so that scene loads leave it alone.
    void KeepAcrossScenes();

    // Transform

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation) { localRotation = rotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 degrees) { localRotation = FromEuler(degrees); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }
    void SetLocalScale(float scale) { localScale = Vec3(scale); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees);

    Vec3 Position() const { return ToWorld(Vec3(0)); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    void LookAt(Vec3 worldPoint);
    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis whose scale is 0 maps to 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;

    /// Its rectangle, which it gets on first use.
    RectTransform& Rect();
    RectTransform* FindRect() const { return rect.get(); }

private:
    friend class Component;
    friend class Scenes;
    friend class Scheduler;

    Object(std::string name, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& changed);
    void Doom();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    std::string tag;
    Object* parent;
    std::vector<Object*> children; ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<RectTransform> rect;
    Vec3 localPosition{0}; ///< With a rectangle, only z counts.
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool suspended = false; ///< Held inactive while it is being built or destroyed.
    bool doomed = false;
};

} // namespace engine
