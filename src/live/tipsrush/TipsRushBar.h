#pragma once

#include "platform/scene/Component.h"

namespace lake {

class Image;
class Text;
class TipsRushRewardIcon;

/// The progress inside one chain, with that chain's reward at its end. The icon and both dialogs have one.
class TipsRushBar final : public Component {
public:
    void SetProgress(int progress, int chainId);
    /// Null past the last chain.
    TipsRushRewardIcon* PutUpReward(int chainId);
    /// The record's chain, without the progress that the menu icon has yet to show.
    void ShowCurrentChain();

private:
    void Bind(Bindings& bindings) override;

    Ref<Text> _progressLabel;
    Ref<Image> _progressField;
    Ref<Node> _rewardIconRoot;
};

}  // namespace lake
