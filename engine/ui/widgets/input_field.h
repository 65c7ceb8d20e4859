#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/input/key_code.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/ui_event.h"

namespace Engine {

class Graphic;
class Text;

// A one-line text field. Selecting it (a click, or SetSelectedGameObject) starts editing;
// while it edits it takes the typed text and the keys of each frame: Backspace removes the
// last character, Return (or keypad Enter) ends the edit, Escape ends it and puts the text
// back as it was when the edit began. Selecting something else ends the edit too.
// onEndEdit is called with the text whenever an edit ends, however it ended.
//
// Typed text reaches the field being edited through TypeText: the window's text input and
// tests call it. The caret always stands at the end. Lengths and limits count code points
// of UTF-8 text.
//
// Text set from code is filtered like typed text (digits for integer fields and so on) and
// cut at the character limit.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, Alphanumeric, IntegerNumber, DecimalNumber, Password };

    // Called with the text whenever it changes (not for SetTextWithoutNotify).
    UIEvent<InputField, const std::string&> onValueChanged;
    UIEvent<InputField, const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(std::string_view value) { SetTextInternal(value, false); }

    // 0: no limit; below 0 is refused.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int value);
    ContentType contentType() const { return contentType_; }
    // Filters the current text for the new type.
    void SetContentType(ContentType value);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    // The label that shows the text (asterisks for a password), and what shows while the
    // text is empty.
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* value);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* value);

    bool isFocused() const { return focused_; }
    // Starts editing (and selects the field); nothing when it is not live or interactable.
    void ActivateInputField();
    // Ends editing: onEndEdit with the text.
    void DeactivateInputField();

    // Adds typed text at the end: each code point is filtered by the content type, the limit
    // holds, control characters are dropped ("\n" and "\r" end the edit as Return does). False
    // when the field is not editing or is read-only.
    bool AppendText(std::string_view utf8);
    // Removes the last code point; false when not editing, read-only or empty.
    bool Backspace();
    // Handles a key as the field does each frame: Backspace, Return, KeypadEnter, Escape.
    bool ProcessKey(KeyCode key);

    // The field being edited, or nullptr.
    static InputField* focusedField();
    // Typed text for the field being edited; false when none is.
    static bool TypeText(std::string_view utf8);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTextInternal(std::string_view value, bool sendCallback);
    // The text with each code point of `more` that the content type accepts after it.
    std::string Filtered(std::string base, std::string_view more) const;
    void UpdateLabel();
    void Finish(bool canceled);

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace Engine
