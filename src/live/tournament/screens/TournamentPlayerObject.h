#pragma once

#include <string>

#include "live/tournament/TournamentData.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class Button;
class ButtonClickVisual;
class Image;
class Text;
class TournamentDialog;

/// One row of the leaderboard. The player's own stays in sight, pinned under the list while it lies further down.
class TournamentPlayerObject final : public Component {
public:
    /// Seconds for which the chest ignores taps.
    float IgnorLeftTime = 0;

    void Init(TournamentDialog& dialog, TournamentType tournamentType, int place, const std::string& name,
              const std::string& region, int scores, bool isMain);
    /// Gives the row the chest of that rank.
    void SetCoinsPrize(int number);
    void ChangeName(const std::string& name);

    /// Empty when the row has none.
    [[nodiscard]] const Ref<Node>& Chest() const { return _chest; }

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;
    void OnLateFrame() override;

    void SetRegion(const std::string& region);
    void SetPlace(int place);
    void MarkAsOwn();
    void SetPinned(bool pinned);
    void OpenRewardList();

    Ref<Node> _root;
    Ref<Image> _background;
    Ref<Image> _regionImage;
    Ref<Text> _placeLabel;
    Ref<Text> _playerNameLabel;
    Ref<Text> _starCountLabel;
    Ref<Node> _placeIcon1;
    Ref<Node> _placeIcon2;
    Ref<Node> _placeIcon3;
    Ref<Node> _rewardDummy;
    Ref<Node> _rewardListDummy;
    Color _placeColorNotPrize;
    Color _ownRowColor;
    std::string _tournamentRewardListTemplate;

    Ref<TournamentDialog> _dialog;
    Ref<Node> _chest;
    /// On the own row only.
    Ref<Button> _button;
    Ref<ButtonClickVisual> _buttonClickVisual;
    TournamentType _tournamentType = TournamentType::Daily;
    int _place = 0;
    bool _isMain = false;
    bool _wasAttach = false;
};

}  // namespace lake
