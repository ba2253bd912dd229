#pragma once

// The popups that offer no ads, double income and the seasonal theme.

#include "game/framework/ui/BaseBox.h"
#include "game/framework/ui/PopupFlight.h"

namespace liftora {

/// A popup of an extra. When a level-up has opened it, closing it shows which button brings it back.
template <class T, ResourcePath path>
class ExtraPopup : public Popup<T, path> {
public:
    static inline PerRun<bool> isTut; ///< The next close is that kind.

    Ref<Button> closeBtn;
    Ref<Object> fakeIcon;
    Ref<PopupFlight> flight;

    void OnClickCloseBtn()
    {
        if (*isTut)
            flight->Fly(FlyingIcon(), HomeButton(), Action::Unowned([] { *isTut = false; }));
        else
            this->DestroyBox();
    }
    void OnBackKey() override
    {
        if (!flight->IsFlying())
            this->Close();
    }

protected:
    void OnAwake() override { closeBtn->onClick.Add(this, &ExtraPopup::OnClickCloseBtn); }
    virtual Object& FlyingIcon() const { return *fakeIcon; }
    /// On the main screen.
    virtual Object& HomeButton() const = 0;
};

class UIRemoveAds : public ExtraPopup<UIRemoveAds, PathPrefabs::UI_REMOVE_ADS> {
public:
    Ref<Button> buyBtn;

private:
    void OnAwake() override;
    void OnStart() override;
    Object& HomeButton() const override;
};

class UIX2Income : public ExtraPopup<UIX2Income, PathPrefabs::UI_X2_INCOME> {
public:
    Ref<Button> buyBtn;

private:
    void OnAwake() override;
    void OnStart() override;
    Object& HomeButton() const override;
};

/// The seasonal sale: taking it makes the Noel theme owned and selected.
class UINoel : public Popup<UINoel, PathPrefabs::UI_NOEL> {
public:
    Ref<Button> buyBtn;
    Ref<Button> closeBtn;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnClickBuyBtn();
};

} // namespace liftora
