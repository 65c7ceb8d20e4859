/*
 * Edits a single line of UTF-8 text at its end, for one focused field at a time. Activation
 * records the field in Focused() and remembers the text to restore on cancel; Finish ends the edit
 * and reports it. Typed text enters through AppendText and keys through OnUpdateSelected and
 * ProcessKey. New text, typed or set, passes through Filtered, which applies the content type and
 * the character limit. A change to the text refreshes the label before onValueChanged is called.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Engine {

namespace {

Ref<InputField>& Focused() {
    static Ref<InputField> field;
    return field;
}

// The code point at `i` and its length in bytes; a malformed byte reads as one byte of
// nothing (0).
std::pair<char32_t, size_t> DecodeAt(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: C3 A9 starts with the bits 110, so it is 2 bytes long; C3
    // gives 3, A9 gives 29 hex, and together they make E9, the letter é.
    size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte or a sequence cut off by the end of the string still has length 1,
    // so loops over the text move forward.
    if (length == 0 || i + length > s.size()) return {0, 1};
    char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) return {0, 1};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, length};
}

// Malformed bytes and NUL decode to 0 and are not counted.
size_t CodePointCount(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size();) {
        auto [cp, length] = DecodeAt(s, i);
        if (cp != 0) ++count;
        i += length;
    }
    return count;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

InputField* InputField::focusedField() { return Focused().get(); }

bool InputField::TypeText(std::string_view utf8) {
    InputField* field = focusedField();
    return field && field->AppendText(utf8);
}

// A limit of 0 means no limit. Text already present is cut to fit: "abcdefg" with a limit of 5
// becomes "abcde", and listeners are told.
void InputField::SetCharacterLimit(int value) {
    if (value < 0) {
        Log::Error("Input field character limit refused: " + std::to_string(value) + " is below 0");
        return;
    }
    characterLimit_ = value;
    SetTextInternal(text_, true);
}

// The present text is filtered again by the new rules: "a12-3" becomes "123" as an integer.
void InputField::SetContentType(ContentType value) {
    contentType_ = value;
    SetTextInternal(text_, true);
    // SetTextInternal returns early when the text is unchanged, yet switching to or from Password
    // changes how the same text is shown.
    UpdateLabel();
}

void InputField::SetTextComponent(Text* value) {
    textComponent_ = value;
    // Typed angle brackets are text, not tags.
    if (value) value->SetSupportRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder_ = value;
    UpdateLabel();
}

// Appends to base what the rules accept of more; base itself is not checked again. As a decimal
// number "-1.5.2" becomes "-1.52": the minus is taken because base is still empty, and the second
// point is dropped.
std::string InputField::Filtered(std::string base, std::string_view more) const {
    size_t count = CodePointCount(base);
    for (size_t i = 0; i < more.size();) {
        auto [cp, length] = DecodeAt(more, i);
        const std::string_view bytes = more.substr(i, length);
        i += length;
        if (cp == 0 || cp < 0x20 || cp == 0x7F) continue;
        // The limit counts code points, not bytes, so an é uses up one place.
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        bool accepted = true;
        switch (contentType_) {
            case ContentType::Standard:
            case ContentType::Password:
                break;
            case ContentType::Alphanumeric:
                accepted = IsDigit(cp) || IsAsciiLetter(cp);
                break;
            case ContentType::IntegerNumber:
                accepted = IsDigit(cp) || (cp == U'-' && base.empty());
                break;
            case ContentType::DecimalNumber:
                accepted = IsDigit(cp) || (cp == U'-' && base.empty()) ||
                           (cp == U'.' && base.find('.') == std::string::npos);
                break;
        }
        if (!accepted) continue;
        base.append(bytes);
        ++count;
    }
    return base;
}

void InputField::SetTextInternal(std::string_view value, bool sendCallback) {
    std::string filtered = Filtered(std::string(), value);
    if (filtered == text_) return;
    text_ = std::move(filtered);
    UpdateLabel();
    // Listeners get a copy, so one that sets the text again does not change the argument under the
    // others.
    if (sendCallback) onValueChanged.Invoke(std::string(text_));
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        // One asterisk per code point, so a two-byte letter does not show as two.
        label->SetText(contentType_ == ContentType::Password ? std::string(CodePointCount(text_), '*') : text_);
    }
    if (Graphic* hint = placeholder_.get()) hint->SetEnabled(text_.empty());
}

// --- editing -----------------------------------------------------------------------------

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    // The previous field finishes first, so its onEndEdit runs before this one takes the focus.
    if (InputField* other = focusedField(); other && other != this) other->DeactivateInputField();
    // Set before the selection below, because selecting this object leads back here through
    // OnSelect and must then return at once.
    focused_ = true;
    Focused() = this;
    originalText_ = text_;
    EventSystem* system = EventSystem::current();
    if (system && system->currentSelectedGameObject() != gameObject() && !system->alreadySelecting())
        system->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() { Finish(false); }

void InputField::Finish(bool canceled) {
    if (!focused_) return;
    // Restored while the field still counts as focused; listeners hear onValueChanged with the old
    // text, then onEndEdit.
    if (canceled) SetTextInternal(originalText_, true);
    // Focus is given up before onEndEdit runs, so a listener may activate the field again, and a
    // nested call to Finish does nothing.
    focused_ = false;
    if (Focused() == this) Focused() = nullptr;
    const std::string ended = text_;
    onEndEdit.Invoke(ended);
}

bool InputField::AppendText(std::string_view utf8) {
    if (!focused_ || readOnly_) return false;
    // A line break ends the edit: "ab\ncd" adds "ab", finishes, and drops the rest. Without one,
    // the whole string is taken.
    const size_t newline = utf8.find_first_of("\r\n");
    const std::string_view typed = utf8.substr(0, newline);
    std::string next = Filtered(text_, typed);
    if (next != text_) {
        text_ = std::move(next);
        UpdateLabel();
        onValueChanged.Invoke(std::string(text_));
    }
    // The listener just called may have destroyed the field.
    if (newline != std::string_view::npos && IsAlive()) Finish(false);
    // True means that the field took the input, even if the filter let none of it through.
    return true;
}

bool InputField::Backspace() {
    if (!focused_ || readOnly_ || text_.empty()) return false;
    size_t cut = text_.size() - 1;
    // Step back over continuation bytes to the start of the last code point.
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    // For "a" followed by é, the bytes 61 C3 A9, cut goes from 2 back to 1 and both bytes of the é
    // are erased.
    text_.erase(cut);
    UpdateLabel();
    onValueChanged.Invoke(std::string(text_));
    return true;
}

// Return and Enter keep the text, Escape brings back the text from before the edit; the result
// tells whether the key was used.
bool InputField::ProcessKey(KeyCode key) {
    if (!focused_) return false;
    switch (key) {
        case KeyCode::Backspace:
            return Backspace();
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            Finish(false);
            return true;
        case KeyCode::Escape:
            Finish(true);
            return true;
        default:
            return false;
    }
}

// --- events ------------------------------------------------------------------------------

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    // The keys are the field's while it edits: Return must not also submit.
    eventData.Use();
    for (KeyCode key : {KeyCode::Backspace, KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Escape}) {
        // An earlier key in the same frame may have ended the edit, or its listener may have
        // destroyed the field.
        if (!focused_ || !IsAlive()) return;
        if (Input::GetKeyDown(key)) ProcessKey(key);
    }
}

// Being selected is enough to start editing, with no click or submit needed.
void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

// Switching the field off ends a running edit as a normal finish: the typed text stays and
// onEndEdit is called.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace Engine
