/*
 * Takes the player's name, checks its length and leads on to the leaderboard. A keyboard submit
 * stores an accepted name and leaves the popup open, while the buttons save it through the login
 * code, open the leaderboard and close the popup. A refused name changes nothing.
 */
#include "game/features/leaderboard/UISetPlayerName.h"

#include "engine/ui/RichText.h"
#include "game/data/save/UseProfile.h"
#include "game/features/leaderboard/UILeaderBoard.h"
#include "game/framework/ui/ToastManager.h"
#include "game/services/online/LoginController.h"

namespace liftora {

namespace {

// In UTF-16 code units.
constexpr int ShortestName = 3, LongestName = 15;

/// Tells the player the rule when the name breaks it.
bool Accepts(const std::string& name)
{
    int length = 0;
    // Characters above 0xffff take two UTF-16 units. Eight of them count as 16 and are refused,
    // while seven count as 14 and pass.
    for (const char32_t character : DecodeUtf8(name))
        length += character > 0xffff ? 2 : 1;
    const bool fits = length >= ShortestName && length <= LongestName;
    if (!fits)
        ToastManager::Show("Please ensure that your name has between 3 and 15 characters.");
    return fits;
}

} // namespace

void UISetPlayerName::OnAwake()
{
    okBtn->onClick.Add(this, &UISetPlayerName::OnClickOkBtn);
    closeBtn->onClick.Add(this, &UISetPlayerName::OnClickOkBtn);
}

void UISetPlayerName::Start()
{
    inputName->SetText(UseProfile::PlayerName());
    inputName->onSubmit.Add(this, &UISetPlayerName::OnKeyboardDone);
}

void UISetPlayerName::OnKeyboardDone(const std::string& text)
{
    Log::Info("Keyboard is Disappear pressed by Return or Done mobilekeyboard button");
    if (Accepts(text))
        UseProfile::SetPlayerName(text);
}

void UISetPlayerName::OnClickOkBtn()
{
    if (!Accepts(inputName->Text()))
        return;
    LoginController::SaveName(inputName->Text(), nullptr);
    UILeaderBoard::Setup().Show();
    DestroyBox();
}

} // namespace liftora
