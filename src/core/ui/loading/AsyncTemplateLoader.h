#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace lake {

/// Whether a node is within one screen height of the screen's centre, where a scrolled row needs its art.
[[nodiscard]] bool IsNearScreenCenter(const Node& node);

/// Keeps the heavy art of a scrolled row alive only while the row is near the screen.
class AsyncTemplateLoader final : public Component {
public:
    /// The images of the art loaded from now on are shown grey.
    bool Grey = false;
    bool NeedUpdate = true;

    /// The art is made under `root`.
    void Init(Node& root, std::string pathToTemplate);
    void UpdateTemplate(std::string pathToTemplate);

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;

    void Check();
    void Load();
    void Unload();

    /// Shown only while near.
    Ref<Node> _locationRoot;
    Ref<Node> m_root;
    std::string m_pathToTemplate;
    /// Counts the unloads, so that a load that one has overtaken is dropped.
    int m_request = 0;
    bool m_wasTemplateLoaded = false;
};

}  // namespace lake
