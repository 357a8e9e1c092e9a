#pragma once

#include <string>
#include <vector>

#include "meta/carousel/ListScreen.h"
#include "platform/tween/Tween.h"

namespace lake {

class Button;
class LocationIcon;

/// The map: one row for each location, the first at the bottom, and the replay of a finished one.
class LocationScreen final : public ListScreen {
public:
    LocationScreen() : ListScreen(TypeScreen::LOCATION) {}

    /// The player has moved on to the next location.
    void OnChangeLocation();
    /// Builds that location again over the whole screen, until the stop button is tapped.
    void OnPlayAnimationBuild(int locId);

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnScreenActivated() override;

    void StopPreview();
    void RemovePreview();
    Tween FadePreview(float alpha);

    std::string m_locationsObj;
    Ref<Button> _stopButton;
    /// From the bottom up.
    std::vector<Ref<LocationIcon>> m_locations;
    /// Of the running preview.
    Ref<Node> _locationObject;
};

}  // namespace lake
