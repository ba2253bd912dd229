#pragma once

// The kit that every screen is built from. Each function adds a child to `parent` and takes its name next; name it
// after the field that it is bound to. Icons are "icons/<name>", from assets/sprites/icons.
//
//     void BuildSettingsPopup(Object& root)
//     {
//         auto& popup = root.Add<UISetting>();
//         Object& card = kit::PopupCard(popup, "SETTINGS", {600, 520});
//         kit::SwitchRow(card, "Sound", ToggleBt::Toggle_Sound, kit::TopStrip(130, 100, 30));
//         popup.storyBtn = kit::Button(card, "storyBtn", kit::Blue, "WATCH STORY", kit::Bottom(0, 90, 380, 96));
//         popup.closeBtn = kit::CloseButton(card);
//     }

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/ui/AutoTween.h"
#include "game/framework/ui/BaseBox.h"
#include "game/framework/ui/SafeArea.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/framework/ui/UIToggle.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Place.h"

#include <string>

namespace liftora::kit {

// Plain pieces

/// An empty rectangle.
Object& Node(Object& parent, std::string name, Place place = Fill());
/// A picture, fitted into its place.
Image& Icon(Object& parent, std::string name, Sprite sprite, Place place);
/// A rounded slab with a lip: a card, a list's row, a tray. It stops touches.
Image& Card(Object& parent, std::string name, Place place, Tone tone = Cream);
/// Flat and outlined: the tile behind an icon, a well, a field.
Image& Plate(Object& parent, std::string name, Place place, Color color = Sky);
/// Round-ended: a counter, a timer, a dot.
Image& Pill(Object& parent, std::string name, Place place, Color color = Track);
/// Rounded, with no outline; `color` may be translucent.
Image& Shade(Object& parent, std::string name, Place place, Color color);
/// Darkens the whole screen and stops touches.
Image& Backdrop(Object& parent, std::string name = "backdrop", float alpha = 0.72f);
/// Slowly turning rays, for behind a reward.
Image& Rays(Object& parent, Place place, Color color = Yellow.face.WithAlpha(0.55f));

/// Renames the object of a part, for binding it to a field.
template <class T>
T& Named(T& part, std::string name)
{
    if constexpr (std::is_same_v<T, Object>)
        part.SetName(std::move(name));
    else
        part.Owner().SetName(std::move(name));
    return part;
}

/// Switches the object of a part off, to be shown later.
template <class T>
T& Hidden(T& part)
{
    part.SetActive(false);
    return part;
}

// Text

struct TextStyle {
    float size = 32; ///< The largest; text shrinks to fit its place.
    Color color = colors::White;
    bool outlined = true;
    Vec2 alignment = anchor::Center;
    bool wraps = false;

    TextStyle Left() const { return {size, color, outlined, anchor::Left, wraps}; }
    TextStyle Right() const { return {size, color, outlined, anchor::Right, wraps}; }
    TextStyle Wrapped() const { return {size, color, outlined, alignment, true}; }
};

/// With an ink outline, for on colour.
inline TextStyle Outlined(float size, Color color = colors::White)
{
    return {size, color, true};
}
/// For on cream.
inline TextStyle Plain(float size, Color color = Ink)
{
    return {size, color, false};
}

Label& Text(Object& parent, std::string name, std::string text, TextStyle style, Place place);
/// A glossy ribbon with a text: a title, a level, a "NEW". Returns the text, which gets the name.
Label& Tag(Object& parent, std::string name, Tone tone, std::string text, Place place);
/// An icon with an outlined amount to its right. Returns the amount, which gets the name.
Label& Amount(Object& parent, std::string name, Sprite icon, std::string text, Place place, Color color = Money);

// Buttons

/// A button and its parts. It can be assigned straight to a `Ref` of a button or of an object.
struct ButtonParts {
    engine::Button& button;
    Object& object;
    Image& face; ///< On the button's own object; recolour it with `FaceSprite`.
    Ref<Label> label; ///< The object "label", when there is a text.
    Ref<Image> icon; ///< The object "icon", when there is one.

    operator Ref<engine::Button>() const { return button; }
    operator Ref<Object>() const { return object; }
};

/// Makes any object a button, with the press effect and the click.
engine::Button& Pressable(Object& object);
/// With `icon`, it stands to the left of the text: a price, a reward.
ButtonParts Button(Object& parent, std::string name, Tone tone, std::string text, Place place, Sprite icon = {});
/// Yellow, with the mark of a video.
ButtonParts AdButton(Object& parent, std::string name, std::string text, Place place);
ButtonParts IconButton(Object& parent, std::string name, Tone tone, Sprite icon, Place place);
/// How far a side button's caption reaches past each side of the button.
inline constexpr float SideCaptionOverhang = 6;
/// An icon button with a caption across its lower edge, for the sides of the screen; about 88 square.
ButtonParts SideButton(Object& parent, std::string name, Tone tone, Sprite icon, std::string caption, Place place);
/// Only a quiet text, as in "No thanks".
ButtonParts TextButton(
    Object& parent, std::string name, std::string text, Place place, TextStyle style = Plain(30, Grey.lip));
/// On the top right corner of a card.
ButtonParts CloseButton(Object& card, std::string name = "closeBtn");
/// The pulsing red dot on the top right corner of `parent`; with a text, that is its child "count". It starts shown.
Object& Badge(Object& parent, std::string name, std::string text = {});
/// A badge that stays inside the top of a side button, clear of the caption of the button above.
Object& SideBadge(Object& button, std::string name);

struct TabParts {
    ButtonParts button; ///< Grey, under the look that `selected` puts over it.
    Object& selected; ///< Starts hidden.
};
TabParts Tab(Object& parent, std::string name, std::string text, Place place, Tone tone = Blue);

struct SwitchParts {
    Toggle& toggle;
    Object& off; ///< The look of the off state, under the toggle's on mark.
};
SwitchParts Switch(Object& parent, std::string name, Place place);
/// A row with an icon, a caption and the working switch of the sound or the music, which is named after `type`.
UIToggle& SwitchRow(Object& parent, std::string caption, ToggleBt type, Place place);

// Bars and lists

struct BarParts {
    Object& object;
    Image& fill; ///< Gets the name; set its `fillAmount`.
    Label& label; ///< The object "label", across the middle; starts empty.
};
BarParts Bar(Object& parent, std::string name, Tone tone, Place place);

// Each lays its active children out, centred across it; give those a `Size`.
Object& Row(Object& parent, std::string name, Place place, float gap);
Object& Column(Object& parent, std::string name, Place place, float gap);
Object& Grid(Object& parent, std::string name, Place place, int columns, float gap);

struct ListParts {
    ScrollView& view;
    Object& content; ///< The parent of the rows.
};
/// Scrolls up and down. With one column, the rows take its width.
ListParts ScrollList(Object& parent, std::string name, Place place, float gap = 10, int columns = 1);

// Screens

/// A canvas over the whole screen.
Object& ScreenCanvas(Object& parent, std::string name, SortingLayer layer = SortingLayer::Default, int order = 0);
/// A scene's main canvas, "Canvas", and within it the "safeArea" that holds its controls and its popups.
SafeArea& Screen(Object& root);
/// Gives a tree inside a canvas its own place in the drawing order.
Object& Layered(Object& object, SortingLayer layer, int order);

/// A panel that fills its parent and starts hidden. It fades, or given an edge slides from there and back.
UIAnimation& Panel(Object& parent, std::string name);
UIAnimation& Panel(Object& parent, std::string name, MovePosition edge);

/// A cream card with its title, "title", on a ribbon across the top edge; content starts 70 below that edge. It
/// shrinks when the screen is too low for it. Up to 680 x 1000 it never has to.
Object& TitledCard(Object& parent, std::string name, std::string title, Vec2 size, Tone tone = Violet);
/// Makes the popup's object a layer over the screen with a "backdrop", and returns its empty main panel.
Object& PopupLayer(BaseBox& popup, float backdropAlpha = 0.72f);
/// The usual popup: a backdrop and a titled card, which is its main panel.
Object& PopupCard(BaseBox& popup, std::string title, Vec2 size, Tone tone = Violet);

/// Registers the builder of a popup class under that class's path.
template <class T>
void RegisterPopup(void (*build)(T& popup))
{
    Template::Register(T::TemplatePath, [build](Object& root) { build(root.Add<T>()); });
}

// Decoration, on real time

Object& Pulse(Object& object, float amount = 0.08f, float period = 1);
Object& Bob(Object& object, Vec2 by = {0, 12}, float period = 1.2f);
Object& Wobble(Object& object, float degrees = 6, float period = 1.6f);
/// A hand that taps, with its fingertip at the centre of the returned object.
Object& TappingHand(Object& parent, std::string name, Place place = Size(0, 0));

} // namespace liftora::kit
