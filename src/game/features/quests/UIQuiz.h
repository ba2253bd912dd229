#pragma once

#include "game/framework/ui/BaseBox.h"

#include <vector>

namespace liftora {

class UIQuiz;
struct AnswerInformation;
struct QuizInformation;

enum class QuizAnswerType { NormalType, RightType, WrongType };

/// One answer of the quiz.
class QuizAnswerBtn : public Component {
public:
    Ref<UIQuiz> uiQuiz;
    int id = 0; ///< Its position among the answers.
    Ref<Button> answerBtn;
    Ref<Label> answerTxt;
    Ref<Image> answerImg;
    Sprite normalType, chooseType, rightType, wrongType;

    QuizAnswerType Type() const { return type; }
    bool IsCorrectAnswer() const { return isCorrectAnswer; }

    void Fill(const AnswerInformation& answer);
    /// Takes no more touches, and lights up when it is the chosen one.
    void Lock(bool isChosen);
    void ShowResult();

private:
    void Awake() override;

    QuizAnswerType type = QuizAnswerType::NormalType;
    bool isCorrectAnswer = false;
    bool isChosenAnswer = false;
};

/// Asks random questions until one is answered rightly, which pays a multiple of the last income tick. The very first
/// one cannot be skipped.
class UIQuiz : public Popup<UIQuiz, PathPrefabs::UI_QUIZ> {
public:
    Ref<Label> rewardTxt, quizTxt;
    Ref<Button> closeBtn;
    Ref<Object> confetti;
    Ref<Object> dollarPos; ///< Where the reward flies from.
    std::vector<Ref<QuizAnswerBtn>> listBtn;

    void OnChooseAnswer(int id);
    /// What the close button does, while that is there.
    void OnBackKey() override;

private:
    void OnAwake() override;
    void OnStart() override;
    void Fill();
    void OnClickCloseBtn();
    Routine Judge(int id);

    const QuizInformation* _quizInformation = nullptr; ///< In the catalog.
    double _currentReward = 0;
    bool isRewardDue = false; ///< The chosen answer is right. Closing now would leave it unpaid.
    bool isPaid = false; ///< Its money is on its way to the wallet.
    Task judging;
};

} // namespace liftora
