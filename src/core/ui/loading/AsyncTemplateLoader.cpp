/*
 * Compares the row's nearness with a loaded flag on each checked frame, and loads or clears the
 * art only when they differ. Loading is asynchronous, so a request number ties each answer to the
 * load that asked for it.
 */
#include "core/ui/loading/AsyncTemplateLoader.h"

#include <cmath>

#include "platform/scene/Bindings.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"

namespace lake {

bool IsNearScreenCenter(const Node& node) {
    // On a screen 1000 high the edge lies 500 from the centre, so loading starts up to 500 before
    // the row's centre comes into view. Sideways distance doesn't count.
    return std::abs(node.Position().y) < Screen::Size().y;
}

void AsyncTemplateLoader::Bind(Bindings& bindings) {
    bindings.OptionalLink("locationRoot", _locationRoot);
}

void AsyncTemplateLoader::Init(Node& root, std::string pathToTemplate) {
    m_root = root;
    m_pathToTemplate = std::move(pathToTemplate);
    Check();
}

void AsyncTemplateLoader::UpdateTemplate(std::string pathToTemplate) {
    m_pathToTemplate = std::move(pathToTemplate);
    // Clearing the flag lets the next check load the new path if the row is near.
    Unload();
}

void AsyncTemplateLoader::OnFrame() {
    if (NeedUpdate && m_root) Check();
}

void AsyncTemplateLoader::Check() {
    const bool isNear = IsNearScreenCenter(GetNode());
    if (_locationRoot) _locationRoot->SetActive(isNear);
    if (isNear == m_wasTemplateLoaded) return;
    if (isNear) {
        Load();
    } else {
        Unload();
    }
}

void AsyncTemplateLoader::Load() {
    // Set when the load is asked for, not when it ends, or each frame would ask again.
    m_wasTemplateLoaded = true;
    const auto show = [this, request = m_request](bool exists) {
        // A load begun as request 3 is dropped if an unload has since made it 4.
        Node* art = exists && request == m_request && m_root ? Instantiate(m_pathToTemplate, *m_root) : nullptr;
        if (!art || !Grey) return;
        for (Image* image : art->GetAllInChildren<Image>()) image->Grey = true;
    };
    LoadTemplateAsync(m_pathToTemplate, {*this, show});
}

void AsyncTemplateLoader::Unload() {
    ++m_request;
    m_wasTemplateLoaded = false;
    if (m_root) m_root->DestroyChildren();
}

}  // namespace lake
