#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace lake {

class Animator;
class BuildObject;
class Button;
class Image;
class Text;

/// One task's row in the building dialog.
class BuildingQuestObject final : public Component {
public:
    void Init(BuildObject& buildObj);
    /// Pays for the task and builds it, or says that the stars don't suffice.
    void OnBuild();
    /// Ticks the task off and closes the row up.
    void StartHideAnimation(const Callback<>& onCompleted);
    void StartShowAnimation(const Callback<>& onCompleted);

    [[nodiscard]] BuildObject& GetBuildObject() const { return *_buildObject; }
    [[nodiscard]] Node& GetButtonBuildObject() const;

private:
    void Bind(Bindings& bindings) override;
    void StarsCompletedFlight();

    Ref<Animator> _animator;
    Ref<Image> _icon;
    Ref<Text> _labelName;
    Ref<Text> _labelPrice;
    Ref<Button> _buttonBuild;
    Ref<Node> _starObj;
    Ref<BuildObject> _buildObject;
};

}  // namespace lake
