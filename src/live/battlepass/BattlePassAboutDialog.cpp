/*
 * Shows the explanation of the pass and, when opened from the pass dialog, fits itself over it by
 * hiding its own banner and changing its height.
 */
#include "live/battlepass/BattlePassAboutDialog.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"

namespace lake {

void BattlePassAboutDialog::OpenInBattlePassDialog(Dialog& battlePassDialog) {
    LieOver(battlePassDialog);
    _subHeaderback->SetActive(false);
    _root->SetSizeY(_heightOverPassDialog);
}

void BattlePassAboutDialog::Bind(Bindings& bindings) {
    // The base class links its own members here; without this call they would stay unlinked.
    EventAboutDialog::Bind(bindings);
    bindings.Link("root", _root);
    bindings.Link("subHeaderback", _subHeaderback);
    bindings.Link("playToCollectedStars", _playToCollectedStars);
    bindings.Value("heightOverPassDialog", _heightOverPassDialog);
}

void BattlePassAboutDialog::OnFirstFrame() {
    _playToCollectedStars->SetTrigger("show");
}

}  // namespace lake
