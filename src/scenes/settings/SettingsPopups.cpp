/*
 * Builds the settings popup and the rating popup from kit parts and hands each popup component the
 * controls it works with. `RegisterSettingsPopups` registers the two builders; they lay out and
 * wire fields, and give no button an action here. The rating popup is one component with two
 * cards, the stars and a feedback form, on a single layer.
 */
#include "scenes/settings/SettingsPopups.h"

#include "engine/core/Build.h"
#include "engine/ui/TextInput.h"
#include "game/features/settings/UIRate.h"
#include "game/features/settings/UISetting.h"
#include "game/framework/ui/UIToggle.h"
#include "scenes/kit/Kit.h"

namespace liftora {
namespace {

using namespace kit;

void BuildSettings(UISetting& popup)
{
    // Places give centres measured from the card's edge: the sound row is 100 tall around 130, so
    // it spans 80 to 180, and the music row spans 194 to 294.
    Object& card = PopupCard(popup, "SETTINGS", {600, 530});
    SwitchRow(card, "Sound", ToggleBt::Toggle_Sound, TopStrip(130, 100, 36));
    SwitchRow(card, "Music", ToggleBt::Toggle_Music, TopStrip(244, 100, 36));
    popup.storyBtn = kit::Button(card, "storyBtn", Blue, "WATCH STORY", Bottom(0, 150, 420, 96), "icons/book");
    Text(card, "version", "Liftora " + Version(), Plain(24, Grey.lip), Bottom(0, 56, 400, 32));
    popup.closeBtn = CloseButton(card);
}

void AddStars(UIRate& popup, Object& card)
{
    Object& row = Row(card, "stars", Top(0, 250, 540, 96), 10);
    // Ids count from 1 and the list from 0, so star 3 is `rateStarBtn[2]`. The row is 540 wide,
    // which has room for five stars: 5 * 96 + 4 * 10 = 520.
    for (int id = 1; id <= UIRate::MostStars; ++id) {
        auto& star = Node(row, "rateStarBtn", Size(96, 96)).Add<RateStarBtn>();
        Object& object = Icon(star.Owner(), "btn", "icons/star_empty", Fill()).Owner();
        star.id = id;
        star.btn = Pressable(object);
        star.starImg = Hidden(Icon(object, "starImg", "icons/star", Fill()));
        star.uiRate = popup;
        popup.rateStarBtn.push_back(star);
    }
}

TextInput& AddFeedbackField(Object& card)
{
    constexpr int LongestFeedback = 200;

    Object& well = Plate(card, "feedbackField", TopStrip(270, 220, 36), colors::White).Owner();
    auto& field = well.Add<TextInput>();
    field.multiLine = true;
    field.characterLimit = LongestFeedback;
    field.label = Text(well, "text", "", Plain(30).Wrapped(), Fill(20));
    field.label->alignment = anchor::TopLeft;
    field.placeholder = Text(well, "placeholder", "Tap here to write", Plain(30, Grey.lip), Fill(20)).Owner();
    return field;
}

void BuildRating(UIRate& popup)
{
    Object& layer = PopupLayer(popup);

    Object& rate = TitledCard(layer, "popupRate", "RATE US", {620, 480});
    Text(rate, "question", "How do you like Liftora so far?", Plain(36).Wrapped(), TopStrip(130, 90, 40));
    AddStars(popup, rate);
    popup.rateBtn = kit::Button(rate, "rateBtn", Green, "RATE", Bottom(0, 86, 340, 96));
    popup.closeRateBtn = CloseButton(rate, "closeRateBtn");
    popup.popupRate = rate;

    // Hidden from the start, so the popup opens on the stars. Both cards share the layer, and this
    // later one would lie on top.
    Object& feedback = Hidden(TitledCard(layer, "popupFeedback", "FEEDBACK", {620, 550}));
    Text(feedback, "question", "What could we do better?", Plain(36), TopStrip(110, 56, 40));
    popup.feedbackField = AddFeedbackField(feedback);
    popup.sendBtn = kit::Button(feedback, "sendBtn", Green, "SEND", Bottom(0, 86, 340, 96));
    popup.closeFeedbackBtn = CloseButton(feedback, "closeFeedbackBtn");
    popup.popupFeedback = feedback;
}

} // namespace

void RegisterSettingsPopups()
{
    RegisterPopup(BuildSettings);
    RegisterPopup(BuildRating);
}

} // namespace liftora
