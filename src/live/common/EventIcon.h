#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace lake {

class Button;
class Group;
class Text;

/// What the menu icons of the timed events share: a tap, a label for the time left, and the way they leave.
class EventIcon : public Component {
public:
    /// `onCompleted` runs only after a smooth removal.
    void RemoveIcon(bool smoothly, Callback<> onCompleted = {});

protected:
    void Bind(Bindings& bindings) override;
    /// Each frame until the icon is removed.
    virtual void UpdateIcon() = 0;
    virtual void OpenDialog() = 0;

    Ref<Text> _timeLabel;
    Ref<Group> _canvasGroup;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Button> _button;
    bool _willBeRemove = false;
};

}  // namespace lake
