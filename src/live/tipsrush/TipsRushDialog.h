#pragma once

#include <string>

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class Clock;
class ScrollView;
class Text;
class TipsRushBar;

/// The whole ladder of the tips rush, with the safe at the top. Seeing it after the event's end lets the event go.
class TipsRushDialog final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void CreateLadder();
    void ShowDescription();
    void ChangeDescriptionSmoothly();
    void OpenAboutDialog();
    void Close();

    Ref<Button> _buttonClose;
    Ref<Button> _tipsRushAboutButton;
    Ref<Text> _timeLabel;
    Ref<Clock> _clock;
    Ref<Text> _labelDescription;
    Ref<TipsRushBar> _bar;
    Ref<ScrollView> _scrollRect;
    std::string _chainTemplate;
};

}  // namespace lake
