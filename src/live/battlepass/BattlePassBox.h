#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

/// Counts the keys of one level. It slides in from the screen's edge to catch each key of the combo bar.
class BattlePassBox final : public Component {
public:
    int CollectedProgressInLevel = 0;

    /// At the start of a level.
    void Init();
    /// Takes the key's node over.
    void AddKey(Node& key, bool needDouble);
    /// Hands the level's keys to the pass.
    void OnWin() const;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    [[nodiscard]] float ShownX() const;
    void FlyKey(Node& key, float delay);
    void OnKeyLanded(Node& key);
    void PutAway();

    Ref<Node> _root;
    Ref<Node> _flightKeyPosition;
    Tween _slide;
    int _countFlyKey = 0;
    /// Keys that have landed, until the box slides out.
    std::vector<Ref<Node>> _keys;
};

}  // namespace lake
