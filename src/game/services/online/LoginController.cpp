#include "game/services/online/LoginController.h"

#include "game/data/save/UseProfile.h"
#include "game/features/leaderboard/LeaderBoardManager.h"

namespace liftora {

namespace {

constexpr int DaysBetweenRefreshes = 7;
constexpr std::size_t SuffixLength = 5;

} // namespace

std::string GUtils::GetDeviceId()
{
    const std::string linked = UseProfile::LinkedId();
    return linked.empty() ? Service<OnlineService>().DeviceId() : linked;
}

bool LoginController::isSyncingData()
{
    return LeaderBoardManager::Instance->leaderBoardData.isSyncData;
}

std::string LoginController::GetLastFiveCharOfId(const std::string& param)
{
    std::string suffix(param.rbegin(), param.rend());
    suffix.resize(SuffixLength, '0');
    return suffix;
}

void LoginController::SaveName(const std::string& playerName, OnlineService::Failure onFail)
{
    if (!playerName.empty())
        UseProfile::SetPlayerName(playerName);
    Service<OnlineService>().SetDisplayName(UseProfile::PlayerName(), nullptr, std::move(onFail));
}

void LoginController::Init()
{
    _isTryLogin = false;
    LoginPlayFab(nullptr, nullptr);
}

void LoginController::LoginPlayFab(Action onLoginSuccess, Action onError)
{
    Attempt(GUtils::GetDeviceId(), std::move(onLoginSuccess), std::move(onError), true);
}

void LoginController::LoginPlayFab(const std::string& customID, Action onLoginSuccess, Action onError)
{
    Attempt(customID, std::move(onLoginSuccess), std::move(onError), false);
}

void LoginController::ReLoginPlayFab(Action onLoginSuccess, Action errorAction)
{
    Attempt(GUtils::GetDeviceId(), std::move(onLoginSuccess), std::move(errorAction), false);
}

void LoginController::Attempt(const std::string& customId, Action onLoginSuccess, Action onError, bool logsFailure)
{
    _onLoginSuccess.push_back(std::move(onLoginSuccess));
    _onLoginFail.push_back(std::move(onError));
    if (std::exchange(_isTryLogin, true))
        return;
    const auto failed = [this, logsFailure](const OnlineError& error) {
        if (logsFailure)
            RegisterError(error);
        EndAttempt(false);
    };
    Service<OnlineService>().LogInWithId(
        customId, Bind<const OnlineService::Login&>(&LoginController::LoginSuccess), Bind<const OnlineError&>(failed));
}

void LoginController::EndAttempt(bool succeeded)
{
    // Ended before its actions run, so that one of them may start the next.
    _isTryLogin = false;
    const std::vector<Action> onSuccess = std::exchange(_onLoginSuccess, {});
    const std::vector<Action> onFail = std::exchange(_onLoginFail, {});
    for (const Action& action : succeeded ? onSuccess : onFail)
        action();
}

void LoginController::LoginSuccess(const OnlineService::Login& result)
{
    UseProfile::PlayFabId.Set(result.accountId);
    if (UseProfile::PlayerName().empty())
        UseProfile::SetPlayerName("PLAYER_" + GetLastFiveCharOfId(result.accountId));
    *IsConnected = true;

    if (result.newlyCreated) {
        SaveName(UseProfile::PlayerName(), nullptr);
        Log::Error("LoginOK- Lần đầu");
    } else {
        Log::Error("LoginOK- Đã đăng ký r");
    }
    LeaderBoardData& record = LeaderBoardManager::Instance->leaderBoardData;
    record.isSyncData = true;
    record.InitData();
    StartRoutine(LeaderBoardManager::StartAction(Bind(&LoginController::LoginSuccessHandle), isSyncingData));
}

void LoginController::LoginSuccessHandle()
{
    EndAttempt(true);
    if ((Clock::Now() - UseProfile::LastTimeSyncName()).Days() < DaysBetweenRefreshes)
        return;
    UseProfile::SetLastTimeSyncName(Clock::Now());
    SaveName({}, nullptr);
    Service<OnlineService>().SetAvatarUrl(UseProfile::AvatarLink(), nullptr, nullptr);
}

void LoginController::RegisterError(const OnlineError& error)
{
    Log::Warning("{}", error.Report());
}

} // namespace liftora
