#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class Image;
class Mask;

enum class ObjectMarker { BuildButton, AdsButton, CoinsGeneratorButton, NewLocationButton, BuyButton };

/// A shine that sweeps over a button every few seconds while a tap on it is worth making.
class ObjectHighlight final : public Component {
private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;

    [[nodiscard]] bool IsActionPossible() const;
    [[nodiscard]] bool IsNeedBlink() const;
    void Sweep();
    void SetSweeping(bool sweeping);

    ObjectMarker _marker = ObjectMarker::BuildButton;
    Ref<Image> _highlightObj;
    Ref<Mask> _maskComponent;
    int _minDelayTime = 2;
    int _maxDelayTime = 3;
    float _moveTime = 0.8f;
    Vec2 _startPos{};
    float _currentTime = 0;
    float _neededDelayTime = 0;
    bool _needUpdateTime = true;
};

}  // namespace lake
