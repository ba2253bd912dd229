#include "game/services/online/LoginClone.h"

#include "game/features/leaderboard/LeaderBoardManager.h"

namespace liftora {

namespace {

constexpr float Interval = 5;
constexpr int RegisterAfter = 200, LogInAfter = 1, LastAccount = 300;
constexpr int LowestScore = 20'000'000, ScoreLimit = 40'000'000;

void LogFailure(const OnlineError& error)
{
    Log::Error("noOK{}", error.Report());
}

} // namespace

void LoginClone::OnButton()
{
    coutn = RegisterAfter;
    batch.Stop();
    batch = StartRoutine(RunBatch(&LoginClone::HandelRegister100, "==============100OK"));
}

void LoginClone::OnbtnLogginAndPvPScore()
{
    coutn = LogInAfter;
    batch.Stop();
    batch = StartRoutine(RunBatch(&LoginClone::LoginWithEmail100, "==============1000OK"));
}

Routine LoginClone::RunBatch(void (LoginClone::*handle)(int), const char* lastWords)
{
    while (coutn < LastAccount) {
        co_await Seconds(Interval);
        (this->*handle)(++coutn);
    }
    Log::Error("{}", lastWords);
    co_await Seconds(Interval);
}

void LoginClone::HandelRegister100(int id)
{
    const Action registered = Bind([this, id] {
        LoginWithEmail100(id);
        Log::Error("+ 1 cháu");
    });
    Service<OnlineService>().Register(Email(id), Password(id), UserName(id), registered, LogFailure);
}

void LoginClone::LoginWithEmail100(int id)
{
    Service<OnlineService>().LogInWithEmail(
        Email(id), Password(id), Bind<const OnlineService::Login&>(&LoginClone::HandleLoginSugget), LogFailure);
}

void LoginClone::HandleLoginSugget(const OnlineService::Login& /*result*/)
{
    const Action named = Bind([this] {
        UpdateScoreToALeaderBroad(LeaderBoardManager::Instance->NAME_OF_LEADER_BOARD,
            Random::Range(LowestScore, ScoreLimit), Bind([this] { ++scored; }));
    });
    Service<OnlineService>().SetDisplayName(LeaderBoardManager::Instance->DrawName(), named, nullptr);
}

void LoginClone::UpdateScoreToALeaderBroad(const std::string& nameTable, int param, Action onDone)
{
    const auto pushed = [onDone] {
        onDone();
        Log::Info("Sync Data Success");
    };
    Service<OnlineService>().SetStatistic(
        nameTable, param, pushed, [](const OnlineError& error) { Log::Error("{} error", error.Report()); });
}

} // namespace liftora
