#include "live/tournament/screens/PlayerNameInput.h"

#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "platform/ui/InputField.h"

namespace lake {

void ShowPlayerNameIn(InputField& input) {
    input.Changed.Remove(input);
    input.SetText(Tournaments()->GetUserName());
    input.Changed.Add(input,
                      [&input](const std::string& text) { input.SetText(Utility::ReturnNoSpecialCharacters(text)); });
}

}  // namespace lake
