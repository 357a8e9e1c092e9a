#pragma once

#include "platform/base/Callback.h"
#include "platform/services/Ads.h"

namespace lake {

/// One ad network, as the ads manager sees it. It keeps an ad of each kind loaded by itself.
class AdSource : public Object {
public:
    /// An interstitial has closed, or a rewarded ad that was watched to its end.
    Callback<AdKind> OnAdDone;

    [[nodiscard]] virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;

protected:
    /// A listener for a network's event, which falls silent when this source is gone: the networks outlive the game.
    template <class Listener>
    auto WhileAlive(Listener listener) {
        return [self = Ref<AdSource>(this), listener](const auto&... arguments) {
            if (self) listener(arguments...);
        };
    }
};

}  // namespace lake
