#pragma once

#include "live/tournament/TournamentButtonAbstract.h"
#include "live/tournament/TournamentData.h"

namespace lake {

class Button;
class Text;

/// A tournament's button in the menu, with the time left and the player's place.
class TournamentButton final : public TournamentButtonAbstract {
public:
    void UpdateButton() override;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;

    void SetNumber();
    void OpenDialog();
    void OpenNotice();

    TournamentType _type = TournamentType::Daily;
    Ref<Button> _button;
    Ref<Text> _timeLabel;
    Ref<Text> _number;
    /// Behind the number; hidden while there is no place.
    Ref<Node> _numberBadge;
};

}  // namespace lake
