#pragma once

#include <string>
#include <vector>

#include "core/dialogs/Dialog.h"

namespace lake {

class BuildingQuestObject;
class Button;
class Image;
class Text;

/// The location's open tasks, a row each. After a build it plays the finished row out and the new ones in.
class BuildingDialog final : public Dialog {
public:
    /// Null past the last row.
    [[nodiscard]] Node* GetButtonBuildObjectByIndex(int index) const;
    [[nodiscard]] BuildingQuestObject* GetLastBuildObject() const;
    [[nodiscard]] std::vector<BuildingQuestObject*> GetNewBuildObjects() const;

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnShowCompleted() override;

    void CreateRows();
    void RevealNewRows();

    Ref<Node> _rootTrans;
    Ref<Button> _buttonClose;
    std::string _templateBuildingQuest;
    Ref<Image> _progressFillImg;
    Ref<Text> _progressLabel;
    std::vector<Ref<BuildingQuestObject>> _buildingQuestObjects;
};

}  // namespace lake
