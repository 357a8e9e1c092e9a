#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace lake {

class Text;

/// One reward of a finished location: an icon, found by the reward's name, and a count.
class RewardItem final : public Component {
public:
    void Init(std::string name, int count);
    void ChangeCount(int count, bool smoothly);
    void HideCount();
    void HideIcon();

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Count() const { return _value; }

private:
    void Bind(Bindings& bindings) override;

    Ref<Text> _count;
    Ref<Node> _icon;
    std::string _name;
    int _value = 0;
};

}  // namespace lake
