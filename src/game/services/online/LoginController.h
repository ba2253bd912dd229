#pragma once

#include "engine/device/OnlineService.h"
#include "game/Engine.h"

namespace liftora {

/// What identifies this device to the backend.
class GUtils {
public:
    static std::string GetDeviceId();
};

/// Signs the device in to the backend, one attempt at a time, and gives a new account its name. Callers that come
/// while an attempt is in flight join it.
class LoginController : public Component {
public:
    /// Once any login of this run has succeeded.
    static inline PerRun<bool> IsConnected;

    static bool isSyncingData();
    static bool IsLoginPlayFab() { return *IsConnected; }
    /// The last five characters, from the last backwards, filled up with zeros.
    static std::string GetLastFiveCharOfId(const std::string& param);
    /// Stores the name unless it is empty, and sends the stored one.
    static void SaveName(const std::string& playerName, OnlineService::Failure onFail);

    /// The login at start-up.
    void Init();
    // Of the three, only the first logs a failure.
    void LoginPlayFab(Action onLoginSuccess, Action onError);
    void LoginPlayFab(const std::string& customID, Action onLoginSuccess, Action onError);
    void ReLoginPlayFab(Action onLoginSuccess, Action errorAction = nullptr);

private:
    void Attempt(const std::string& customId, Action onLoginSuccess, Action onError, bool logsFailure);
    void EndAttempt(bool succeeded);
    void LoginSuccess(const OnlineService::Login& result);
    void LoginSuccessHandle();
    static void RegisterError(const OnlineError& error);

    bool _isTryLogin = false;
    std::vector<Action> _onLoginSuccess;
    std::vector<Action> _onLoginFail;
};

} // namespace liftora
