/*
 * Asks a random question, judges the chosen answer, and then either asks another or pays and
 * closes. `Judge` runs that sequence across several timed waits, and `isRewardDue` and `isPaid`
 * tell the close and quit handlers how far it has come. The answer buttons are reused from one
 * question to the next.
 */
#include "game/features/quests/UIQuiz.h"

#include "game/data/assets/Catalogs.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/Messages.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/income/EffectManager.h"

namespace liftora {

void QuizAnswerBtn::Awake()
{
    answerBtn->onClick.Add(this, [this] { uiQuiz->OnChooseAnswer(id); });
}

void QuizAnswerBtn::Fill(const AnswerInformation& answer)
{
    answerTxt->SetText(answer.answer);
    isCorrectAnswer = answer.isCorrect;
    // Clears what the previous question left behind, or an old choice could be shown as wrong
    // again.
    isChosenAnswer = false;
    type = QuizAnswerType::NormalType;
    answerImg->SetSprite(normalType);
    answerBtn->interactable = true;
}

void QuizAnswerBtn::Lock(bool isChosen)
{
    isChosenAnswer = isChosen;
    answerImg->SetSprite(isChosen ? chooseType : normalType);
    answerBtn->interactable = false;
}

void QuizAnswerBtn::ShowResult()
{
    if (isCorrectAnswer) {
        type = QuizAnswerType::RightType;
        answerImg->SetSprite(rightType);
    } else if (isChosenAnswer) {
        // Only the chosen button can turn wrong; other wrong answers keep their normal look.
        type = QuizAnswerType::WrongType;
        answerImg->SetSprite(wrongType);
    }
}

void UIQuiz::OnAwake()
{
    closeBtn->onClick.Add(this, &UIQuiz::OnClickCloseBtn);
    Fill();
    closeBtn->SetActive(!PlayerPrefSave::FirstTimeShowQuiz());
}

void UIQuiz::OnStart()
{
    // A right answer's money waits for the confetti; a quit in the meantime must not lose it.
    CoinManager::PayOnQuit(*this, CoinPosition::Quiz, [this] { return isRewardDue && !isPaid ? _currentReward : 0; });
}

void UIQuiz::OnBackKey()
{
    if (closeBtn->Owner().IsActiveSelf())
        OnClickCloseBtn();
}

void UIQuiz::OnClickCloseBtn()
{
    // Once a right answer is in, the box stays until `Judge` has paid and destroys it itself.
    if (!isRewardDue)
        DestroyBox();
}

void UIQuiz::Fill()
{
    constexpr double RewardInTicks = 20;
    _currentReward = CharacterIdle::Instance->finalIncome * RewardInTicks;
    rewardTxt->SetText("+" + Util::Convert(_currentReward));

    const QuizData& quizData = Catalogs::Get().quiz;
    // Question ids are taken to run from 1 up to the size of the list.
    const int id = Random::Range(1, int(quizData.listQuizInformation.size()) + 1);
    _quizInformation = quizData.GetQuizInformationById(id);
    if (!_quizInformation)
        return;
    quizTxt->SetText(_quizInformation->quiz);
    for (const Ref<QuizAnswerBtn>& answer : listBtn)
        answer->Fill(_quizInformation->listAnswers.at(answer->id));
}

void UIQuiz::OnChooseAnswer(int id)
{
    // A judgement still under way blocks further taps, so a question is judged once.
    if (!judging)
        judging = StartRoutine(Judge(id));
}

Routine UIQuiz::Judge(int id)
{
    // Settled before the first wait, so closing or quitting during the pauses already finds the
    // reward due. The lookup needs `listBtn` to be in the order of the ids.
    isRewardDue = listBtn.at(id)->IsCorrectAnswer();
    for (const Ref<QuizAnswerBtn>& answer : listBtn)
        answer->Lock(answer->id == id);
    co_await RealSeconds(1);
    for (const Ref<QuizAnswerBtn>& answer : listBtn)
        answer->ShowResult();
    co_await RealSeconds(0.5f);

    if (!isRewardDue) {
        co_await RealSeconds(0.75f);
        // The new draw does not exclude the question just missed, and the reward is worked out
        // again from the current income.
        Fill();
        PlayerPrefSave::FirstTimeShowQuiz.Set(false);
        closeBtn->SetActive(true);
        co_return;
    }

    closeBtn->SetActive(false);
    confetti->SetActive(true);
    SoundManager::Play("sfxReward");
    co_await RealSeconds(1.5f);
    // Set before the payment, so that the quit handler returns 0 from here on and the same money
    // is not paid twice.
    isPaid = true;
    ClaimMoney(_currentReward, CoinPosition::Quiz, dollarPos->Position());
    PlayerPrefSave::FirstTimeShowQuiz.Set(false);
    co_await RealSeconds(1.5f);
    // Called directly, because `isRewardDue` is still set and `OnClickCloseBtn` would refuse to
    // close.
    DestroyBox();
}

} // namespace liftora
