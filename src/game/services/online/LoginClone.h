#pragma once

#include "engine/device/OnlineService.h"
#include "game/Engine.h"

namespace liftora {

/// A developer's tool that fills the weekly leaderboard with numbered accounts, one every five seconds of game time.
/// Each takes a name from the leaderboard manager's list and a random score.
class LoginClone : public Component {
public:
    /// Account n is "<userPrefix>n", at "<userPrefix>n@<mailDomain>", with the password "<passwordPrefix>n".
    struct Settings {
        std::string userPrefix;
        std::string mailDomain;
        std::string passwordPrefix;
    };

    Settings settings;

    /// Registers accounts 201 to 300.
    void OnButton();
    /// Logs accounts 2 to 300 in.
    void OnbtnLogginAndPvPScore();

    void HandelRegister100(int id);
    void LoginWithEmail100(int id);
    void HandleLoginSugget(const OnlineService::Login& result);
    static void UpdateScoreToALeaderBroad(const std::string& nameTable, int param, Action onDone);

    /// Until a batch has had the time for its last account.
    bool IsBusy() const { return bool(batch); }
    /// How many scores the backend has taken.
    int Scored() const { return scored; }

private:
    Routine RunBatch(void (LoginClone::*handle)(int), const char* lastWords);
    std::string UserName(int id) const { return settings.userPrefix + std::to_string(id); }
    std::string Email(int id) const { return UserName(id) + '@' + settings.mailDomain; }
    std::string Password(int id) const { return settings.passwordPrefix + std::to_string(id); }

    int coutn = 0; ///< The account that was handled last.
    int scored = 0;
    Task batch;
};

} // namespace liftora
