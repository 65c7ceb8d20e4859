#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/ui_event.h"

namespace Engine {

class GameObject;
class Image;
class Text;
class Toggle;

// One row of an open dropdown list: its label, its image and its toggle.
class DropdownItem : public Behaviour {
public:
    Ref<Text> text;
    Ref<Image> image;
    Ref<Toggle> toggle;
    int index = -1;
};

// A button that shows the chosen option (caption text and image) and, when clicked, opens a
// list of all options below itself (above when there is no room below in the canvas).
// Choosing a row sets the value and closes the list; a click anywhere outside it closes it
// without a change.
//
// The open list is a child named "Dropdown List" drawn above the rest of its canvas (its own
// canvas sorted at 30000): "Viewport" / "Content" with a vertical scroll view, an inactive
// row template "Item" and one row "Item <i>: <text>" per option, each a toggle that is on for
// the chosen option, with "Item Background", "Item Checkmark", "Item Label" and, for options
// with an image, "Item Image". A full-canvas "Blocker" under the root canvas catches the
// outside clicks. Both are destroyed when the list closes.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };

    // Called with the new value whenever it changes (not for SetValueWithoutNotify).
    UIEvent<Dropdown, int> onValueChanged;

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* value);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* value);

    // Edit freely, then RefreshShownValue.
    std::vector<OptionData>& options() { return options_; }
    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    // Removes every option; the value goes back to 0.
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; nothing happens without options.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the chosen option on the caption.
    void RefreshShownValue();

    // Height of a row and the most the list may take, in canvas units.
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float value);
    float listHeight() const { return listHeight_; }
    void SetListHeight(float value);

    // Opens the list (nothing when it is open, or the dropdown is not live and interactable,
    // or it is outside any canvas).
    void Show();
    // Closes the list and selects the dropdown again.
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list, or nullptr.
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);
    GameObject* BuildItem(Transform* content, const std::string& name, const OptionData& option, int index,
                          bool isOn);
    void OnSelectItem(int index, Toggle* toggle);
    void DestroyList();

    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    std::vector<OptionData> options_;
    int value_ = 0;
    float itemHeight_ = 40.0f;
    float listHeight_ = 300.0f;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace Engine
