#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace lake {

class Button;
class Group;
class Text;

/// The menu's icon of the running offer: it shows the time left and opens the offer. It is hidden until the offer
/// has had its first showing.
class OfferButton final : public Component {
public:
    void Show();
    void RemoveIcon(bool smoothly, Callback<> onCompleted = {});

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;

    void Hide();
    void OpenDialog() const;

    Ref<Text> _leftTime;
    Ref<Button> _button;
    Ref<Group> _canvasGroup;
    bool _willBeRemove = false;
};

}  // namespace lake
