/*
 * Builds the quest list with its row template, and the quiz popup, and connects the list to the
 * main screen. Rows are not made here: the list gets the template's name, so the template has to
 * be registered before rows are created from it. AddQuests puts the QuestManager on the safe area
 * and reuses the main screen's achievement button as the way in. It also adds a hidden second
 * button there, which the tutorial later picks up, so the quests must be added before the
 * tutorial.
 */
#include "game/data/assets/QuizData.h"
#include "game/features/main/Beckon.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/quests/QuestManager.h"
#include "game/features/quests/UIQuiz.h"
#include "game/features/quests/UiQuest.h"
#include "scenes/effects/Effects.h"
#include "scenes/features/Features.h"
#include "scenes/kit/Kit.h"

namespace liftora {
namespace {

using namespace kit;

// Used both to register the template and to tell the list what to create, so the two cannot drift
// apart.
constexpr const char* RowTemplate = "UI/ItemQuest";

// A strip placed from the row's middle. The right inset of 236 keeps texts and bar off the claim
// button, which is centred 118 from the right edge and 204 wide, and so reaches 220 inwards.
Place Line(float y, float height)
{
    return Strip(anchor::Center, y, height, 24, 236);
}

void BuildQuestRow(Object& root)
{
    Size(0, 118).ApplyTo(root);
    auto& row = root.Add<ItemQuest>();
    Card(root, "card", Fill(), Sand);
    row.txtName = Text(root, "txtName", "", Plain(28).Left(), Line(29, 34));
    row.txtDes = Text(root, "txtDes", "", Plain(17, SoftInk).Left(), Line(4, 18));
    const BarParts bar = Bar(root, "fill", Blue, Line(-21, 34));
    row.fill = bar.fill;
    row.txtCount = Named(bar.label, "txtCount");

    const ButtonParts claim = kit::Button(root, "btnClaim", Green, "", Right(118, 4, 204, 92));
    row.btnClaim = claim.face;
    // The caption is empty, yet the button must still bring a label, as it is dereferenced here
    // and moved into the column below.
    row.txtClaim = Named(*claim.label, "txtClaim");
    row.txtClaim->fontSize = 26;
    // The reward and the word share the button, and the word has it alone once the reward is hidden.
    Object& lines = Column(claim.object, "lines", Fill(12, 8, 12, 14), 0);
    lines.Require<LayoutGroup>().alignment = anchor::Center;
    row.txtReward = Amount(lines, "txtReward", "icons/dollar", "", Size(176, 36), colors::White);
    // The label's parent holds both the icon and the amount, so hiding objCoin removes the whole
    // reward.
    row.objCoin = Named(*row.txtReward->Owner().Parent(), "objCoin");
    row.iconCoin = Named(row.objCoin->Find("icon")->Require<Image>(), "iconCoin");
    // Moved only after the reward has been added, so that the word comes below it. The column has
    // 92 - 8 - 14 = 70 units of height, and the reward's 36 and the word's 30 use 66.
    row.txtClaim->Owner().SetParent(lines, false);
    Size(176, 30).ApplyTo(row.txtClaim->Owner());

    row.spClaim = FaceSprite(Green);
    row.spLock = FaceSprite(Grey);
    row.spCoin = "icons/dollar";
    row.spCoinLock = "icons/dollar_grey";
}

UiQuest& AddQuestList(Object& safeArea)
{
    UIAnimation& panel = Panel(safeArea, "uiQuest");
    // The tutorial's pointing tips use order 25 on the same layer, so raising this 20 above it
    // would put the list over them.
    Object& root = Layered(panel.Owner(), SortingLayer::Default, 20);
    auto& list = root.Add<UiQuest>();
    list.uIAnimation = panel;
    list.itemQuest = RowTemplate;

    Backdrop(root);
    Object& card = TitledCard(root, "card", "QUESTS", {670, 990});
    list.content = ScrollList(card, "rows", Fill(20, 66, 20, 28), 8).content;
    list.closeBtn = CloseButton(card);

    list.bgTut = Pill(card, "bgTut", Bottom(0, 4, 620, 64), Ink).Owner();
    list.tutTxt
        = Text(*list.bgTut, "tutTxt", "Finish quests and claim their rewards!", Outlined(30), Fill(24, 6, 24, 6));
    list.handTut = TappingHand(list.closeBtn->Owner(), "handTut", Center(-12, -12, 0, 0));
    // The negative x scale mirrors the hand.
    list.handTut->SetLocalScale({-1, 1, 1});
    return list;
}

void BuildQuiz(UIQuiz& popup)
{
    Object& card = PopupCard(popup, "QUIZ TIME", {640, 860});
    popup.rewardTxt = Amount(card, "rewardTxt", "icons/dollar", "", Top(0, 108, 280, 68));
    // An empty node at the same place as the reward, which gives the popup a position without
    // tying it to the label.
    popup.dollarPos = Node(card, "dollarPos", Top(0, 108, 0, 0));
    Object& board = Plate(card, "board", TopStrip(268, 216, 34)).Owner();
    Wobble(Icon(board, "bulb", "icons/bulb", TopLeft(22, 6, 84, 84)).Owner());
    popup.quizTxt = Text(board, "quizTxt", "", Plain(36).Wrapped(), Fill(34, 30, 34, 22));

    Object& answers = Column(card, "answers", Fill(30, 400, 30, 30), 14);
    // The id equals the answer's index in listBtn, both counting from 0. The column is 860 - 400 -
    // 30 = 430 high: four answers of 92 with gaps of 14 need 410, and a fifth would not fit.
    for (int id = 0; id < QuizData::AnswersPerQuestion; ++id) {
        auto& answer = Node(answers, "listBtn", Size(560, 92)).Add<QuizAnswerBtn>();
        const ButtonParts button = kit::Button(answer.Owner(), "answerBtn", Blue, "", Size(560, 92));
        answer.uiQuiz = popup;
        answer.id = id;
        answer.answerBtn = button;
        answer.answerTxt = Named(*button.label, "answerTxt");
        answer.answerTxt->fontSize = 34;
        answer.answerImg = button.face;
        answer.normalType = FaceSprite(Blue);
        answer.chooseType = FaceSprite(Yellow);
        answer.rightType = FaceSprite(Green);
        answer.wrongType = FaceSprite(Red);
        popup.listBtn.push_back(answer);
    }
    popup.closeBtn = CloseButton(card);
    // On the popup rather than on the card, and hidden until it is wanted.
    popup.confetti = Hidden(effects::Confetti(Node(popup.Owner(), "confetti", Center(0, 220, 0, 0))).Owner());
}

} // namespace

void RegisterQuestTemplates()
{
    // The list knows its rows by this name alone.
    Template::Register(RowTemplate, BuildQuestRow);
    RegisterPopup(BuildQuiz);
}

void AddQuests(GameUIManager& gym)
{
    // Above the main screen, since actions count while that is hidden too.
    auto& quests = gym.safeArea->Owner().Add<QuestManager>();
    Object& button = gym.mainScreen->achievementBtn->Owner();
    quests.uiQuest = AddQuestList(gym.safeArea->Owner());
    quests.btnQuest = gym.mainScreen->achievementBtn;
    Node(button, "btnQuest"); // The button itself bears the main screen's name for it.
    // A touch target inside the real button, hidden at first. AddFeatureTips hands it to the tip
    // about quests.
    quests.btnQuestTut = Hidden(Pressable(Node(button, "btnQuestTut")));
    quests.notiQuest = SideBadge(button, "notiQuest");
    quests.attention = Beckon::AddTo(button);
}

} // namespace liftora
