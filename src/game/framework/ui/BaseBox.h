#pragma once

#include "game/Engine.h"
#include "game/data/assets/PathPrefabs.h"

#include <algorithm>
#include <string>

namespace liftora {

/// The base of every popup: its place on the stack of `BoxController`, its appear animation and the ways to close it.
/// A subclass wires its buttons in `OnAwake`; one that overrides `OnEnable` or `OnDisable` calls this one first.
class BaseBox : public Component {
public:
    Ref<Object> mainPanel; ///< Plays the appear animation.
    Ref<Object> contentPanel; ///< Of a box without a canvas of its own.
    Ref<CanvasGroup> canvasGroupPanel; ///< Behind a box that is not a popup; it ignores input while the box shows.
    Ref<Button> backgroundButton;
    bool isNotStack = false;
    bool isPopup = true; ///< It has a canvas of its own, on the popup layer.
    bool isAnim = true;
    bool isCloseBackground = false;

    Action OnCloseBox;
    Callback<int> OnChangeLayer;

    virtual void Show();
    /// Hides it; the hidden instance serves the next opening.
    virtual void Close();
    /// Closes it for good; the next opening builds a new one.
    void DestroyBox();
    /// Both are `Close` without restarting the idle hint's timer.
    void CloseInBase();
    virtual void CloseToPoint(Vec3 point);
    /// What the back key does while this is the top popup. Override it where plain closing would lose a reward or
    /// strand the player.
    virtual void OnBackKey() { Close(); }
    virtual bool IsActive() const { return true; }

    const std::string& GetIDPopup() const { return iDPopup; }
    /// A saved box is opened again by `actionOpen` after a scene load, or when the back key finds no popup.
    void InitBoxSave(bool isSaveBox, Action actionOpen);
    virtual void SetupBase(bool isSaveBox, Action actionOpen) { InitBoxSave(isSaveBox, std::move(actionOpen)); }
    virtual void SaveBox();
    virtual void RemoveSaveBox();

    /// Takes the place `indexInStack` in the drawing order and moves it on for the box above.
    void ChangeLayerHandle(int& indexInStack);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void SetIDPopup() { iDPopup = ClassName(); }
    virtual void OnAwake() { }
    virtual void DoAppear();
    /// The end of each enabling.
    virtual void OnStart() { }
    virtual void DoClose();
    virtual void DoCloseToPoint(Vec3 /*point*/) { DoClose(); }

private:
    void LeaveStack();
    void BlockPanelBehind(bool block);
    /// Keeps its controls still until the finger has rested since the box opened, so that taps aimed at what was there
    /// before, or a finger held since then, press nothing in it.
    Routine TakeTouchesAfterRest();

    Ref<Canvas> popupCanvas;
    std::string iDPopup;
    bool isBoxSave = false;
    Action actionOpenSaveBox;
};

/// The safe area of the open scene, under which its popups and toasts are made. Throws when it has none.
Object& PopupParent();

/// A text as a template argument.
template <std::size_t Size>
struct ResourcePath {
    constexpr ResourcePath(const char (&path)[Size]) { std::copy_n(path, Size, text); }

    char text[Size];
};

/// A popup class `T` with its one instance, made on first use from the template at `path`.
///
///     class UISetting : public Popup<UISetting, PathPrefabs::UI_SETTING> { ... };
///     UISetting::Setup().Show();
///
/// A new instance is active, and so on the stack, as soon as `Setup` has made it.
template <class T, ResourcePath path>
class Popup : public BaseBox {
public:
    static constexpr const char* TemplatePath = path.text;
    static inline Ref<T> instance;

    static T& Setup() { return SetupUnder(PopupParent()); }
    static T& SetupUnder(Object& parent)
    {
        if (!instance || instance->Owner().IsDestroying())
            instance = Template(TemplatePath).Create<T>(parent);
        return *instance;
    }
    static bool IsOpen() { return instance && instance->IsRunning() && !instance->Owner().IsDestroying(); }
};

} // namespace liftora
