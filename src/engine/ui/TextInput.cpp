/*
 * Holds a field's text as UTF-8 and passes each change through SetText, which filters and limits
 * it. A single shared reference names the field that has the keyboard, so focusing one takes it
 * from another.
 */
#include "engine/ui/TextInput.h"

#include "engine/ui/Label.h"

namespace engine {

namespace {

Ref<TextInput> focused;

bool ContinuesCharacter(char byte)
{
    return (byte & 0xc0) == 0x80;
}

} // namespace

TextInput* TextInput::Focused()
{
    return focused.Get();
}

void TextInput::Focus()
{
    // The exchange comes first, so that the old field's Show already finds it unfocused and can
    // bring back its placeholder.
    if (const Ref<TextInput> last = std::exchange(focused, this))
        last->Show();
    Show();
}

void TextInput::Blur()
{
    if (Focused() == this)
        focused = nullptr;
    Show();
}

void TextInput::SetText(std::string_view value)
{
    std::string next;
    int characters = 0;
    for (const char byte : value) {
        // The cast matters where char is signed: bytes of multi-byte characters would be negative
        // and get dropped as control characters.
        if (static_cast<unsigned char>(byte) < ' ' && !(byte == '\n' && multiLine))
            continue;
        // Counts only a character's first byte, so the limit never cuts one in half.
        if (!ContinuesCharacter(byte) && ++characters > characterLimit && characterLimit > 0)
            break;
        next += byte;
    }
    if (next == text)
        return;
    text = next;
    Show();
    onValueChanged(next);
}

void TextInput::Backspace()
{
    std::size_t length = text.size();
    // Removes trailing bytes up to and including the character's first byte.
    while (length > 0 && ContinuesCharacter(text[--length])) { }
    SetText(text.substr(0, length));
}

void TextInput::PressDone()
{
    Blur();
    onSubmit(std::string(text));
}

void TextInput::OnPointerClick(const Pointer&)
{
    if (CanInteract())
        Focus();
}

void TextInput::Show()
{
    if (label) {
        label->richText = false;
        label->SetText(text);
    }
    if (placeholder)
        placeholder->SetActive(text.empty() && Focused() != this);
}

} // namespace engine
