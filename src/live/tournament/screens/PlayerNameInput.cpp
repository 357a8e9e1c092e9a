/*
 * Puts the stored name into a field, then hooks the filter to later changes and, for a default
 * name, a one-time clearing to the first edit.
 */
#include "live/tournament/screens/PlayerNameInput.h"

#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "platform/ui/InputField.h"

namespace lake {

namespace {

void OnChangeUserName(InputField& input, const std::string& value) {
    input.SetText(Utility::ReturnNoSpecialCharacters(value));
}

}  // namespace

void ShowPlayerNameIn(InputField& input) {
    // On a repeated call the old filter must go before the name is set, or it would clean that
    // too.
    input.Changed.Remove(input);
    input.SetText(Tournaments()->GetUserName());
    input.Changed.Add(input, [&input](const std::string& value) { OnChangeUserName(input, value); });

    input.EditBegan.Remove(input);
    if (Tournaments()->GetUserName() != InternetUserData::DefaultName(Tournaments()->GetUserUid())) return;
    input.EditBegan.Add(input, [&input] {
        input.EditBegan.Remove(input);
        input.SetText("");
    });
}

}  // namespace lake
