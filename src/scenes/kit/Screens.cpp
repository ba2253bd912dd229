// The kit's canvases, panels and popups.

#include "scenes/kit/Kit.h"

namespace liftora::kit {

Object& ScreenCanvas(Object& parent, std::string name, SortingLayer layer, int order)
{
    Object& screen = Layered(parent.AddChild(std::move(name)), layer, order);
    screen.Add<CanvasScalerMatch>().arAanvasScaler = {screen.Require<Canvas>()};
    return screen;
}

SafeArea& Screen(Object& root)
{
    return Node(ScreenCanvas(root, "Canvas"), "safeArea").Add<SafeArea>();
}

Object& Layered(Object& object, SortingLayer layer, int order)
{
    auto& canvas = object.GetOrAdd<Canvas>();
    canvas.sortingLayer = layer;
    canvas.sortingOrder = order;
    return object;
}

UIAnimation& Panel(Object& parent, std::string name)
{
    Object& panel = Node(parent, std::move(name));
    panel.Add<CanvasGroup>();
    return panel.Add<UIAnimation>();
}

UIAnimation& Panel(Object& parent, std::string name, MovePosition edge)
{
    UIAnimation& panel = Panel(parent, std::move(name));
    panel.animationIn = UIAnimation::Type::SlideIn;
    panel.animationOut = UIAnimation::Type::SlideOut;
    panel.startPos = edge;
    panel.endPos = edge;
    return panel;
}

Object& TitledCard(Object& parent, std::string name, std::string title, Vec2 size, Tone tone)
{
    constexpr float RibbonHeight = 92;
    // A frame does the shrinking, which leaves the card's own scale to its animations.
    Object& frame = Node(parent, "frame", Center(0, -16, size.x, size.y));
    frame.Add<ShrinkToFit>().margin = {36, RibbonHeight + 28};
    Image& card = Card(frame, std::move(name), Fill());
    card.sliceScale = 1.3f;
    if (!title.empty()) {
        const float width = std::clamp(110 + 27.0f * float(title.size()), 320.0f, std::max(320.0f, size.x - 164));
        Tag(card.Owner(), "title", tone, std::move(title), Top(0, 2, width, RibbonHeight)).fontSize = 44;
    }
    return card.Owner();
}

namespace {

Object& CoverScreen(BaseBox& popup, float backdropAlpha)
{
    Object& root = Layered(popup.Owner(), SortingLayer::Popup, 0);
    Fill().ApplyTo(root);
    Backdrop(root, "backdrop", backdropAlpha);
    return root;
}

} // namespace

Object& PopupLayer(BaseBox& popup, float backdropAlpha)
{
    popup.mainPanel = Node(CoverScreen(popup, backdropAlpha), "mainPanel");
    return *popup.mainPanel;
}

Object& PopupCard(BaseBox& popup, std::string title, Vec2 size, Tone tone)
{
    popup.mainPanel = TitledCard(CoverScreen(popup, 0.72f), "mainPanel", std::move(title), size, tone);
    return *popup.mainPanel;
}

} // namespace liftora::kit
