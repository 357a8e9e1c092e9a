#pragma once

#include <string>
#include <vector>

#include "core/dialogs/Dialog.h"
#include "live/tournament/TournamentData.h"
#include "live/tournament/TournamentRewardedData.h"

namespace lake {

class Button;
class Clock;
class ScrollView;
class Text;
class Tournament;
class TournamentPlayerObject;

/// The leaderboard as it stood when the dialog opened. It leads to the next level while the tournament runs, and to
/// the prize once it is finished.
class TournamentDialog final : public Dialog {
public:
    /// Empty once it has been removed.
    [[nodiscard]] const Ref<Tournament>& GetTournament() const { return _tournament; }
    /// Where the own row is pinned while it lies below the visible ones.
    [[nodiscard]] Node& DummyToPlayerObject() const { return *_dummyToPlayerObject; }

    void UpdateUserName(const std::string& name);
    void ScrollToPlayerObject(const TournamentPlayerObject& row);

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void CreateRows();
    void CreateRow(const TournamentPlayerData& entry);
    void InitPlayButton();
    void ApplySafeArea();
    void OfferNameEditor();
    void OpenDescription();

    /// Empty when the player has won nothing.
    [[nodiscard]] std::vector<TournamentRewardedData> EarnedPrize() const;
    void Claim();
    void OpenChest(Node& chest, const std::vector<TournamentRewardedData>& prize);
    void TakePrize(const std::vector<TournamentRewardedData>& prize);
    void SlideBottomPartAway();

    TournamentType _type = TournamentType::Daily;
    Ref<Button> _buttonClose;
    Ref<Button> _playButton;
    Ref<Text> _labelPlayButton;
    Ref<Button> _tipsRushAboutButton;
    Ref<Text> _tournamentTimeLabel;
    Ref<Clock> _clock;
    Ref<Node> _header;
    Ref<Node> _bottomPart;
    Ref<ScrollView> _scrollView;
    Ref<Node> _contentRoot;
    Ref<Node> _dummyToPlayerObject;
    std::string _playerTemplate;

    Ref<Tournament> _tournament;
    /// When the dialog was made.
    bool _tournamentFinished = false;
    std::vector<Ref<TournamentPlayerObject>> _tournamentPlayerObjects;
    Ref<TournamentPlayerObject> _mainPlayerItem;
};

}  // namespace lake
