/*
 * Holds the quiz questions with their possible answers and finds a question by its `id` rather
 * than by list position, so callers need not turn ids that start at 1 into positions.
 */
#pragma once

#include "game/data/assets/FindFirst.h"

#include <string>

namespace liftora {

struct AnswerInformation {
    std::string answer;
    bool isCorrect = false;
};

struct QuizInformation {
    int id = 0; ///< From 1, without gaps.
    std::string quiz;
    std::vector<AnswerInformation> listAnswers;
};

/// The quiz questions.
struct QuizData {
    static constexpr int AnswersPerQuestion = 4;

    std::vector<QuizInformation> listQuizInformation;

    const QuizInformation* GetQuizInformationById(int id) const
    {
        return FindFirst(listQuizInformation, &QuizInformation::id, id);
    }
};

} // namespace liftora
