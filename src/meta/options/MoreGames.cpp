/*
 * Gives each game button the store page at the same position in the link list.
 */
#include "meta/options/MoreGames.h"

#include <algorithm>

#include "meta/options/Links.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

void MoreGames::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("clodeButton", _clodeButton);
    bindings.Link("gameButtons", _gameButtons);
}

void MoreGames::OnFirstFrame() {
    _clodeButton->OnClick(*this, [this] { Hide({.delay = kCloseDelay}); });
    const std::vector<std::string> urls = Links::Load().PromotedGames;
    // Stops at the shorter list, so surplus buttons get no handler and surplus pages no button.
    for (std::size_t i = 0; i < std::min(urls.size(), _gameButtons.size()); ++i) {
        // The handler holds its own copy, as urls ends with this method.
        _gameButtons[i]->OnClick(*this, [url = urls[i]] { OpenUrl(url); });
    }
}

}  // namespace lake
