#pragma once

#include "game/Engine.h"
#include "game/framework/util/Singleton.h"

#include <string>
#include <vector>

namespace liftora {

class BaseBox;

/// What the back key does in a scene while no popup is open.
class BaseSceneForBox : public Component {
public:
    virtual void OnEscapeWhenStackBoxEmpty() = 0;
};

/// Knows its scene's first canvas.
class BaseSceneController : public SingletonMonoBehavior<BaseSceneController> {
public:
    Ref<Object> TransCanvas;

private:
    void Start() override;
};

/// The long-lived stack of shown popups. It keeps their drawing order and hands the back key to the top one.
class BoxController : public Component {
public:
    static constexpr int BASE_INDEX_LAYER = 20; ///< The sorting order of the lowest popup.
    static inline Ref<BoxController> Instance;

    // While either is set, the back key does nothing.
    bool isLoadingShow = false;
    bool isLockEscape = false;
    Action actionStackEmty;
    Action actionOnClosedOneBox;
    /// A popup has come onto the stack.
    Signal<> opened;

    /// Bottom first.
    const std::vector<Ref<BaseBox>>& BoxStack() const { return boxStack; }
    bool IsEmptyStackBox() const { return boxStack.empty(); }
    bool IsShowingPopup() const;

    void AddNewBackObj(BaseBox& box);
    /// Takes this box's own entry off the stack, wherever it is.
    void Remove(BaseBox& box);
    void SettingOderLayerPopup();
    void OnStackEmpty() { actionStackEmty(); }
    void DebugStack() const;

    void AddBoxSave(const std::string& idPopup, Action actionOpen);
    void RemoveBoxSave(const std::string& idPopup);
    /// Runs every saved reopen action, and says whether there was one.
    bool OpenBoxSave();

    virtual void ProcessBackBtn();
    virtual void OnPressEscapeStackEmpty();

    /// Hands `instance` to `OnLoaded`. A missing one is first made, a frame later, and handed to `OnLoadedFirst`.
    void GetBoxAsync(
        Ref<BaseBox> instance, Callback<BaseBox&> OnLoadedFirst, Callback<BaseBox&> OnLoaded, std::string resourcePath);

private:
    struct SavedBox {
        std::string id;
        Action open;
    };

    void Awake() override;
    void Update() override;
    void OnSceneLoaded();

    Ref<BaseSceneForBox> currentScene;
    std::vector<Ref<BaseBox>> boxStack;
    std::vector<SavedBox> lstActionSaveBox;
};

} // namespace liftora
