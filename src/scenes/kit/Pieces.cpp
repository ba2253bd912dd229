// The kit's plain pieces, texts, bars, lists and decoration.

#include "scenes/kit/Kit.h"

namespace liftora::kit {
namespace {

constexpr float OutlineWidth = 0.14f; ///< Of the font size.

/// The lesser of a place's fixed sides, or `otherwise` when both follow the parent.
float ShortSide(const Place& place, float otherwise)
{
    float side = 0;
    for (const int axis : {0, 1}) {
        if (place.anchorMin[axis] == place.anchorMax[axis])
            side = side > 0 ? std::min(side, place.sizeDelta[axis]) : place.sizeDelta[axis];
    }
    return side > 0 ? side : otherwise;
}

/// A nine-sliced shape whose borders shrink when its place is smaller than `fullSide`.
Image& Sliced(Object& parent, std::string name, Sprite sprite, Place place, float fullSide)
{
    Image& image = Icon(parent, std::move(name), std::move(sprite), place);
    image.sliceScale = std::min(1.0f, ShortSide(place, fullSide) / fullSide);
    return image;
}

/// A shape whose borders grow or shrink so that its ends stay round.
Image& RoundEnded(Object& parent, std::string name, Sprite sprite, Place place, float height)
{
    constexpr float SpriteHeight = 42;
    constexpr float ThickestOutline = 1.4f;
    Image& image = Icon(parent, std::move(name), std::move(sprite), place);
    image.sliceScale = std::min(height / SpriteHeight, ThickestOutline);
    return image;
}

/// Keeps the icon of an amount next to its centred text, so that the two are centred as one.
class IconBesideText : public Component {
public:
    Ref<Label> text;

private:
    void Start() override
    {
        text->changed.Add(this, &IconBesideText::Follow);
        Follow();
    }

    void Follow()
    {
        const float side = Owner().Rect().Size().x;
        const float spare = text->Owner().Rect().Size().x - text->PreferredSize().x - side * 0.2f;
        const float shift = text->alignment == anchor::Center ? std::max(spare, 0.0f) / 2 : 0;
        Owner().Rect().SetAnchoredPosition({side / 2 + shift, 0});
    }
};

Object& Group(Object& parent, std::string name, Place place, LayoutGroup::Kind kind, float gap, Vec2 alignment)
{
    Object& group = Node(parent, std::move(name), place);
    group.Add<LayoutGroup>(kind, gap).alignment = alignment;
    return group;
}

} // namespace

Object& Node(Object& parent, std::string name, Place place)
{
    Object& node = parent.AddChild(std::move(name));
    place.ApplyTo(node);
    return node;
}

Image& Icon(Object& parent, std::string name, Sprite sprite, Place place)
{
    return Node(parent, std::move(name), place).Add<Image>(std::move(sprite));
}

Image& Card(Object& parent, std::string name, Place place, Tone tone)
{
    Image& card = Sliced(parent, std::move(name), CardSprite(tone), place, 80);
    card.blocksTouches = true;
    return card;
}

Image& Plate(Object& parent, std::string name, Place place, Color color)
{
    return Sliced(parent, std::move(name), PlateSprite(color), place, 56);
}

Image& Pill(Object& parent, std::string name, Place place, Color color)
{
    return RoundEnded(parent, std::move(name), PillSprite(color), place, ShortSide(place, 42));
}

Image& Shade(Object& parent, std::string name, Place place, Color color)
{
    Image& shade = Sliced(parent, std::move(name), FlatSprite(), place, 44);
    shade.color = color;
    return shade;
}

Image& Backdrop(Object& parent, std::string name, float alpha)
{
    auto& backdrop = Node(parent, std::move(name), Everywhere()).Add<Image>();
    backdrop.color = Color::Hex(0x17102b, alpha);
    backdrop.blocksTouches = true;
    return backdrop;
}

Image& Rays(Object& parent, Place place, Color color)
{
    Image& rays = Icon(parent, "rays", "ui/rays", place);
    rays.color = color;
    rays.Owner().Add<AutoTween>(AutoTween::Kind::Spin, -360.0f, 24.0f);
    return rays;
}

Label& Text(Object& parent, std::string name, std::string text, TextStyle style, Place place)
{
    auto& label = Node(parent, std::move(name), place).Add<Label>(std::move(text), style.size);
    label.color = style.color;
    label.alignment = style.alignment;
    label.wrap = style.wraps;
    label.outlineColor = Ink;
    label.outlineWidth = style.outlined ? OutlineWidth : 0;
    return label;
}

Label& Tag(Object& parent, std::string name, Tone tone, std::string text, Place place)
{
    const float height = place.sizeDelta.y;
    Object& ribbon = Sliced(parent, "ribbon", FaceSprite(tone), place, 80).Owner();
    const Place inside = Fill(height * 0.24f, height * 0.06f, height * 0.24f, height * 0.14f);
    return Text(ribbon, std::move(name), std::move(text), Outlined(height * 0.52f), inside);
}

Label& Amount(Object& parent, std::string name, Sprite icon, std::string text, Place place, Color color)
{
    const float height = place.sizeDelta.y;
    Object& row = Node(parent, "amount", place);
    Object& picture = Icon(row, "icon", std::move(icon), Left(height / 2, 0, height, height)).Owner();
    Label& amount
        = Text(row, std::move(name), std::move(text), Outlined(height * 0.7f, color), Fill(height * 1.05f, 0, 0, 0));
    picture.Add<IconBesideText>().text = amount;
    return amount;
}

BarParts Bar(Object& parent, std::string name, Tone tone, Place place)
{
    const float height = place.sizeDelta.y;
    Image& track = Pill(parent, "bar", place);
    const float outline = 4 * track.sliceScale;
    Image& fill
        = RoundEnded(track.Owner(), std::move(name), FillSprite(tone.face), Fill(outline), height - 2 * outline);
    return {track.Owner(), fill, Text(track.Owner(), "label", "", Outlined(height * 0.66f), Fill(12, 0, 12, 0))};
}

Object& Row(Object& parent, std::string name, Place place, float gap)
{
    return Group(parent, std::move(name), place, LayoutGroup::Kind::Row, gap, anchor::Center);
}

Object& Column(Object& parent, std::string name, Place place, float gap)
{
    return Group(parent, std::move(name), place, LayoutGroup::Kind::Column, gap, anchor::Top);
}

Object& Grid(Object& parent, std::string name, Place place, int columns, float gap)
{
    Object& grid = Group(parent, std::move(name), place, LayoutGroup::Kind::Grid, gap, anchor::Top);
    grid.Require<LayoutGroup>().columns = columns;
    return grid;
}

ListParts ScrollList(Object& parent, std::string name, Place place, float gap, int columns)
{
    Object& window = Node(parent, std::move(name), place);
    window.Add<Mask>();
    const Place top = TopStrip(0, 0);
    Object& content = columns > 1 ? Grid(window, "content", top, columns, gap) : Column(window, "content", top, gap);
    content.Rect().SetPivot(anchor::Top);
    auto& layout = content.Require<LayoutGroup>();
    layout.fitContent = true;
    layout.stretchAcross = columns == 1;
    layout.padding = {0, gap / 2, 0, gap / 2};
    auto& view = window.Add<ScrollView>();
    view.content = content;
    return {view, content};
}

Object& Pulse(Object& object, float amount, float period)
{
    return object.Add<AutoTween>(AutoTween::Kind::Pulse, amount, period).Owner();
}

Object& Bob(Object& object, Vec2 by, float period)
{
    object.Add<AutoTween>(AutoTween::Kind::Bob, 1.0f, period).direction = by;
    return object;
}

Object& Wobble(Object& object, float degrees, float period)
{
    return object.Add<AutoTween>(AutoTween::Kind::Wobble, degrees, period).Owner();
}

Object& TappingHand(Object& parent, std::string name, Place place)
{
    constexpr float TapTime = 0.7f;
    Object& fingertip = Node(parent, std::move(name), place);
    Pulse(Icon(fingertip, "ripple", "ui/ring", Size(64, 64)).Owner(), 0.5f, TapTime);
    Bob(Icon(fingertip, "hand", "icons/hand", Center(34, -52, 124, 124)).Owner(), {12, -16}, TapTime);
    return fingertip;
}

} // namespace liftora::kit
