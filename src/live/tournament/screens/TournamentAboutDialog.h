#pragma once

#include <string>

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class Text;
class Tournament;

/// Explains the daily tournament: as an invitation from the menu, or over the leaderboard.
class TournamentAboutDialog final : public Dialog {
public:
    bool OpenedFromTournamentDialog = false;

    /// Makes the dialog with that text, without showing it. Null when it can't be made.
    static TournamentAboutDialog* Create(int textId);

    void Init(const std::string& descriptionText);
    void HideButtonPlay();
    /// Its own dimming, for when it lies over another dialog.
    void EnableFade(bool enable);

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;

    void Play();
    void Close();
    /// The leaderboard underneath, or null.
    [[nodiscard]] Dialog* Leaderboard() const;

    Ref<Button> _buttonClose;
    Ref<Button> _buttonPlay;
    Ref<Text> _timeLabel;
    Ref<Node> _fadeObj;
    Ref<Text> _descriptionLabel;
    /// Shrinks when the Play button is hidden.
    Ref<Node> _body;
    Ref<Tournament> _tournament;
};

}  // namespace lake
