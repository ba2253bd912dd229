#include "game/framework/ui/ToastManager.h"

#include "game/framework/ui/BaseBox.h"

namespace liftora {
namespace {

constexpr float Spacing = 1.5f; ///< Real time between two toasts.
constexpr float StayTime = 1.5f; ///< Real time.
constexpr float FadeTime = 2;
constexpr float Lifetime = 5;

PerRun<double> lastShowToast{-100};

} // namespace

void ToastManager::Show(std::string_view tittle, Object& pos)
{
    const double now = Time::Elapsed(TimeBase::Real);
    if (now - *lastShowToast < Spacing)
        return;
    Template(pathToast).Create(pos).FindInChildren<Label>()->SetText(tittle);
    *lastShowToast = now;
}

void ToastManager::Show(std::string_view tittle)
{
    Show(tittle, PopupParent());
}

void ToastMess::Start()
{
    AfterReal(StayTime, &ToastMess::FadeAway);
    // On real time too, or a quickened gym would remove the toast before it could be read.
    AfterReal(Lifetime, [this] { Owner().Destroy(); });
}

void ToastMess::FadeAway()
{
    tween::Tint(*txtOb, colors::Clear, FadeTime);
    if (backing)
        tween::Fade(*backing, 0, FadeTime);
}

} // namespace liftora
