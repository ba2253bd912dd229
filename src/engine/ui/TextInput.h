#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Label;

/// A field that the player types into once a tap has focused it.
class TextInput : public Control {
public:
    Ref<Label> label; ///< Shows the text, never as rich text.
    Ref<Object> placeholder; ///< Optional; active while the text is empty.
    int characterLimit = 0; ///< 0 is none.
    bool multiLine = false;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit; ///< The keyboard's Done key.

    /// The field that takes the keyboard, or null.
    static TextInput* Focused();
    void Focus();
    void Blur();

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    // For the program.
    void Type(std::string_view typed) { SetText(text + std::string(typed)); }
    void Backspace();
    void PressDone();

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { Blur(); }
    void OnPointerClick(const Pointer&) override;
    void Show();

    std::string text;
};

} // namespace engine
