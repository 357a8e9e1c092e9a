/*
 * Shows a chest's rewards as scaled icons in a bubble sorted by the highest dialog order, and
 * closes it at the next pointer press, wherever that lands. The closing press also sets the rest
 * time on the row that opened the bubble, and the node is destroyed once it has shrunk.
 */
#include "live/tournament/screens/TournamentRewardList.h"

#include "core/Game.h"
#include "core/util/Utility.h"
#include "live/tournament/TournamentRewardIcon.h"
#include "live/tournament/screens/TournamentPlayerObject.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Layout.h"

namespace lake {
namespace {

constexpr float kIconScale = 0.85f;
constexpr float kOpenTime = 0.25f;
constexpr float kCloseTime = 0.1f;
/// Keeps the tap that closes the bubble from opening it again.
constexpr float kChestRestTime = 0.2f;

}  // namespace

void TournamentRewardList::Bind(Bindings& bindings) {
    bindings.Own(_canvas);
    bindings.Link("icons", _icons);
}

void TournamentRewardList::Init(const std::vector<TournamentRewardedData>& tournamentRewardedDatas,
                                TournamentPlayerObject& tournamentPlayerObject) {
    _tournamentPlayerObject = tournamentPlayerObject;
    _canvas->SortAt(SortingLayer::DialogLayer, Dialogs().GetMaxDialogOrder());
    for (const TournamentRewardedData& reward : tournamentRewardedDatas) {
        if (auto* icon = TournamentRewardIcon::Create(reward, *_icons)) icon->GetNode().SetScale(kIconScale);
    }
    // The icons are laid out before the bubble starts to grow.
    Layout::Rebuild(GetNode());
    Utility::PopIn(GetNode(), kOpenTime);
}

void TournamentRewardList::OnFrame() {
    if (!Input::PointerWentDown()) return;
    if (_tournamentPlayerObject) _tournamentPlayerObject->IgnorLeftTime = kChestRestTime;
    // Stops a second press from starting another closing tween.
    SetEnabled(false);
    // A press within the first 0.25 seconds finds the opening tween still running, and it would
    // work against the shrinking.
    CancelTweens(GetNode());
    TweenScale(GetNode(), 0, kCloseTime).WithEase(Ease::InQuad).OnComplete(*this, [this] { GetNode().Destroy(); });
}

}  // namespace lake
