#pragma once

#include "platform/scene/Component.h"

namespace lake {

class Button;
class GeneratorCoins;
class Group;
class Text;

/// The generator in the menu's left column: it shows the time left and opens the generator's dialog.
class GeneratorCoinsIcon final : public Component {
public:
    /// The next dialog opens without its close button.
    bool ForTutorial = false;

    void Init(GeneratorCoins& generatorCoins);
    void ShowSmoothly();
    /// Whether a tap opens the dialog.
    void SetEnable(bool value) { _enable = value; }

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;

    void OpenDialog();

    Ref<Text> _timeLabel;
    /// Shown while the coins wait.
    Ref<Node> _coins;
    Ref<Button> _button;
    Ref<Group> _canvasGroup;
    Ref<GeneratorCoins> _generatorCoins;
    bool _enable = true;
};

}  // namespace lake
