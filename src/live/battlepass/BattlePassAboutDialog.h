#pragma once

#include "live/common/EventAboutDialog.h"

namespace lake {

/// Explains the pass in three pictures.
class BattlePassAboutDialog final : public EventAboutDialog {
public:
    /// Lies over the pass dialog, without the banner that this one has already.
    void OpenInBattlePassDialog(Dialog& battlePassDialog);

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    Ref<Node> _root;
    Ref<Node> _subHeaderback;
    Ref<Animator> _playToCollectedStars;
    float _heightOverPassDialog = 0;
};

}  // namespace lake
