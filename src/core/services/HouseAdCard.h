#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/services/Ads.h"

namespace lake {

class Button;
class Group;
class Image;
class Text;

/// What a network without a screen of its own shows as an ad: a card over the whole game that counts down and
/// closes. The player may close it sooner.
class HouseAdCard final : public Component {
public:
    void Init(AdKind kind, std::function<void(bool watched)> finished);

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;

    void ShowTimeLeft();
    void Close(bool watched);

    Ref<Group> _group;
    Ref<Button> _buttonClose;
    Ref<Text> _labelCountdown;
    Ref<Image> _timeBar;
    float _duration = 5;
    float _timeLeft = 0;
    AdKind _kind = AdKind::Rewarded;
    std::function<void(bool)> _finished;
    bool _closing = false;
};

}  // namespace lake
