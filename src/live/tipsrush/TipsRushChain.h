#pragma once

#include "platform/scene/Component.h"

namespace lake {

class Button;
class Text;
struct TipsRushChainInfo;

/// One row of the tips rush's ladder: passed, being filled, or still ahead.
class TipsRushChain final : public Component {
public:
    void Init(const TipsRushChainInfo& info);

private:
    void Bind(Bindings& bindings) override;

    Ref<Button> _buttonReward;
    Ref<Node> _rewardIconRoot;
    Ref<Text> _pointNumberLabel;
    Ref<Text> _needLabel;
    Ref<Node> _pointfieldGreen;
    Ref<Node> _glow;
    Ref<Node> _lock;
    Ref<Node> _checker;
    Ref<Node> _lineUp;
    Ref<Node> _lineDown;
};

}  // namespace lake
