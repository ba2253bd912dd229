// The kit's buttons, tabs and switches.

#include "game/framework/ui/ButtonController.h"
#include "game/framework/util/LocalizedManager.h"
#include "scenes/kit/Kit.h"

namespace liftora::kit {
namespace {

/// The height of a button that follows its parent's is not known yet; this is the usual one.
constexpr float UsualHeight = 88;

// With equal vertical anchors sizeDelta is the height itself. With stretched ones it is only the
// difference from the parent's height, which can't size a label or an icon, so UsualHeight stands
// in.
float HeightOf(const Place& place)
{
    return place.anchorMin.y == place.anchorMax.y ? place.sizeDelta.y : UsualHeight;
}

// The common base of the filled buttons. It leaves `label` and `icon` empty for the caller to set.
ButtonParts Blank(Object& parent, std::string name, Tone tone, Place place)
{
    Image& face = Card(parent, std::move(name), place, tone);
    face.SetSprite(FaceSprite(tone));
    return {Pressable(face.Owner()), face.Owner(), face};
}

// Takes its width from the toggle's sizeDelta, so the toggle needs a fixed width rather than a
// stretched place.
Object& SwitchLook(Object& toggle, std::string name, Color color, Place knob)
{
    Image& look = Pill(toggle, std::move(name), Size(toggle.Rect().SizeDelta().x, 58), color);
    Pill(look.Owner(), "knob", knob, colors::White);
    return look.Owner();
}

} // namespace

engine::Button& Pressable(Object& object)
{
    // The buttons of this file all come through here, directly or by way of Blank, so this value
    // changes the press effect of every one of them.
    object.Add<ButtonController>().scaleValue = 1.07f;
    return object.Add<engine::Button>();
}

// All inner sizes are fractions of the height. At height 100 with an icon, the lip is 10 and the
// margin 16; the icon is 60 wide and centred at 46, the text starts at 16 + 60 + 2 = 78 and its
// largest size is 43. Without an icon the text starts at the margin.
ButtonParts Button(Object& parent, std::string name, Tone tone, std::string text, Place place, Sprite icon)
{
    ButtonParts parts = Blank(parent, std::move(name), tone, place);
    const float height = HeightOf(place);
    const float lip = height * 0.1f;
    const float margin = height * 0.16f;
    float left = margin;
    if (icon) {
        const float side = height * 0.6f;
        parts.icon = Icon(parts.object, "icon", std::move(icon), Left(margin + side / 2, lip / 2, side, side));
        left += side + 2;
    }
    // The extra `lip` in the bottom inset centres the text on the face above the lip, as lip / 2
    // does for the icon.
    parts.label
        = Text(parts.object, "label", std::move(text), Outlined(height * 0.43f), Fill(left, 4, margin, 4 + lip));
    return parts;
}

ButtonParts AdButton(Object& parent, std::string name, std::string text, Place place)
{
    return Button(parent, std::move(name), Yellow, std::move(text), place, "icons/ad");
}

ButtonParts IconButton(Object& parent, std::string name, Tone tone, Sprite icon, Place place)
{
    ButtonParts parts = Blank(parent, std::move(name), tone, place);
    const float height = HeightOf(place);
    parts.icon = Icon(parts.object, "icon", std::move(icon), Center(0, height * 0.04f, height * 0.7f, height * 0.7f));
    return parts;
}

ButtonParts SideButton(Object& parent, std::string name, Tone tone, Sprite icon, std::string caption, Place place)
{
    ButtonParts parts = IconButton(parent, std::move(name), tone, std::move(icon), place);
    // The negative inset widens the strip past the button: on one 74 wide, the caption gets 74 + 2
    // * 6 = 86.
    parts.label
        = Text(parts.object, "label", std::move(caption), Outlined(21), BottomStrip(0, 26, -SideCaptionOverhang));
    return parts;
}

ButtonParts TextButton(Object& parent, std::string name, std::string text, Place place, TextStyle style)
{
    // The clear shade covers the whole place, so the parts still have a face although only the
    // text is visible.
    Image& area = Shade(parent, std::move(name), place, colors::Clear);
    Object& object = area.Owner();
    return {Pressable(object), object, area, Text(object, "label", std::move(text), style, Fill())};
}

ButtonParts CloseButton(Object& card, std::string name)
{
    return IconButton(card, std::move(name), Red, "icons/close", TopRight(22, 14, 78, 78));
}

Object& Badge(Object& parent, std::string name, std::string text)
{
    // Read before `text` is moved from below. A badge made without a text has no "count" child, so
    // one that is to show a number later needs a text from the start.
    const float side = text.empty() ? 30 : 40;
    Object& dot = Pill(parent, std::move(name), TopRight(6, 6, side, side), Red.face).Owner();
    if (!text.empty())
        Text(dot, "count", std::move(text), Outlined(24), Fill(4));
    return Pulse(dot, 0.18f);
}

Object& SideBadge(Object& button, std::string name)
{
    Object& badge = Badge(button, std::move(name));
    // Replaces the place that Badge chose. The side stays at 30, the size of a dot without a text.
    TopRight(4, 13, 30, 30).ApplyTo(badge);
    return badge;
}

// One button serves both states: the coloured look is laid over the grey face and under the label,
// so showing or hiding `selected` is enough to switch.
TabParts Tab(Object& parent, std::string name, std::string text, Place place, Tone tone)
{
    ButtonParts button = Button(parent, std::move(name), Grey, std::move(text), place);
    Image& selected = Icon(button.object, "selected", FaceSprite(tone), Fill());
    // Gives the sliced look the same corner scale as the face, so that it covers the grey exactly.
    selected.sliceScale = button.face.sliceScale;
    // Icon adds its object after the label, where it would cover the text; as the first child it
    // is drawn below.
    selected.Owner().SetSiblingIndex(0);
    return {button, Hidden(selected.Owner())};
}

SwitchParts Switch(Object& parent, std::string name, Place place)
{
    Object& object = Node(parent, std::move(name), place);
    auto& toggle = object.Add<Toggle>();
    // The off look comes first, so the on mark is drawn over it. Each knob is 58 across and
    // centred 29 from its end, flush with the pill's round end.
    Object& off = SwitchLook(object, "objOff", Grey.lip, Left(29, 0, 58, 58));
    toggle.onMark = SwitchLook(object, "onMark", Green.face, Right(29, 0, 58, 58));
    return {toggle, off};
}

UIToggle& SwitchRow(Object& parent, std::string caption, ToggleBt type, Place place)
{
    const bool isMusic = type == ToggleBt::Toggle_Music;
    // Passes a copy of `caption`, since the text below still needs it; that one may take it by
    // move.
    Object& row = Card(parent, caption, place, Sand).Owner();
    Icon(row, "icon", isMusic ? "icons/music" : "icons/sound", Left(56, 4, 64, 64));
    Text(row, "caption", std::move(caption), Plain(36).Left(), Fill(104, 10, 260, 18));

    const SwitchParts parts = Switch(row, isMusic ? "Toggle_Music" : "Toggle_Sound", Right(86, 4, 124, 76));
    auto& setting = parts.toggle.Owner().Add<UIToggle>();
    setting.toggleType = type;
    setting.objOff = parts.off;
    // Measured from the right, the switch covers 24 to 148 and the status 158 to 254, so the
    // caption's right inset of 260 keeps it clear of both.
    Label& status = Text(row, "status", "", Plain(26, SoftInk).Right(), Right(206, 4, 96, 40));
    setting.status = status.Owner().Add<UILocalizedText>();
    return setting;
}

} // namespace liftora::kit
