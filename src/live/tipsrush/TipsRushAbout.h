#pragma once

#include "live/common/EventAboutDialog.h"

namespace lake {

class Text;
class TipsRushBar;

/// Explains the tips rush by the chain that is being filled.
class TipsRushAbout final : public EventAboutDialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<TipsRushBar> _bar;
    Ref<Text> _timeLabel;
    Ref<Text> _descriptionLabel;
};

}  // namespace lake
