#pragma once

#include <string>

#include "meta/map/LocationIconData.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace lake {

class AsyncTemplateLoader;
class Button;
class ColorChanger;
class ProgressBar;
class Text;

/// "Location 3".
std::string LocationTitle(int locationId);

/// One location on the map: locked and grey, being built, or finished and ready to be viewed.
class LocationIcon final : public Component {
public:
    /// `onView` is told the location's id.
    void Init(const LocationIconInfo& info, Callback<int> onView);
    void UpdateLocationIcon();
    /// Takes the picture that goes with the player's new location.
    void OnChangeLocation();

    [[nodiscard]] int Id() const { return _info.Id; }

private:
    void Bind(Bindings& bindings) override;

    [[nodiscard]] bool IsFinished() const;
    [[nodiscard]] std::string PicturePath() const;
    void SetGrey(bool grey);
    void UpdateProgress();

    Ref<Node> _backgroundRoot;
    Ref<Node> _lock;
    Ref<Text> _locationNumber;
    Ref<Text> _nameLocation;
    Ref<Text> _progressBarLabel;
    Ref<ProgressBar> _progressBar;
    Ref<Button> _buttonView;
    Ref<Node> _comingSoonLabel;
    Ref<ColorChanger> _colorChanger;
    Ref<AsyncTemplateLoader> m_asyncTemplateLoader;
    LocationIconInfo _info;
    /// What the loader was last given.
    std::string _picturePath;
};

}  // namespace lake
