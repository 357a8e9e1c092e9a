/*
 * Shows a "+count" label that fades in, rises, fades out and then removes itself, so the caller
 * has nothing to keep or clean up. If the template can't be created, nothing is shown.
 */
#include "board/deck/CoinsPopup.h"

#include <fmt/format.h>

#include "platform/scene/Templates.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

void ShowCoinsPopup(std::string_view popupTemplate, Node& parent, Vec2 localPosition, int count,
                    const CoinsPopupMotion& motion) {
    auto* popup = Instantiate<Group>(popupTemplate, parent);
    if (!popup) return;
    Node& node = popup->GetNode();
    node.SetLocalPosition(localPosition);
    // The canvas and the text are optional; a template without one of them still plays the motion.
    if (auto* canvas = node.Get<Canvas>()) canvas->Layer = motion.layer;
    if (auto* label = node.GetInChildren<Text>()) label->SetText(fmt::format("+{}", count));

    popup->Alpha = 0;
    TweenAlpha(*popup, 1, motion.fadeTime).After(motion.delay);
    TweenMoveLocalY(node, localPosition.y + motion.rise, motion.riseTime).After(motion.delay);
    // Both fades drive the same alpha, so fadeOutAt should be no less than fadeTime.
    TweenAlpha(*popup, 0, motion.fadeTime).After(motion.delay + motion.fadeOutAt);
    // Destroyed just as the last fade ends: with a delay of 0.5, fadeOutAt 1 and fadeTime 0.25,
    // that is after 1.75 seconds.
    node.DestroyAfter(motion.delay + motion.fadeOutAt + motion.fadeTime);
}

}  // namespace lake
