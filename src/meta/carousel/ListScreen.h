#pragma once

#include "meta/carousel/BaseScreen.h"

namespace lake {

class DragPasser;
class ScrollView;

/// A page that is a vertical list. It takes taps, and its list takes drags, only while it stands in the centre.
class ListScreen : public BaseScreen {
public:
    void OnScroll() override { SetInteractive(false); }
    void OnStay() override { SetInteractive(true); }

protected:
    using BaseScreen::BaseScreen;

    void Bind(Bindings& bindings) override;

    Ref<ScrollView> m_scrollRect;

private:
    void OnFrame() override;

    Ref<DragPasser> m_dragPasser;
};

}  // namespace lake
