/*
 * Shows one location on the map according to how its id compares with the player's current one.
 * Init stores the data and starts the picture's loading, then UpdateLocationIcon sets lock,
 * progress bar, view button and colour. IsFinished is the shared test behind the buttons and the
 * choice of picture.
 */
#include "meta/map/LocationIcon.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "core/ui/ProgressBar.h"
#include "core/ui/buttons/ColorChanger.h"
#include "core/ui/loading/AsyncTemplateLoader.h"
#include "meta/building/BuildObjectManager.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

constexpr int kLocationText = 3;
constexpr std::string_view kEmptyPicture = "Prefabs/BackgroundLocations/LocationBackgroundEmpty";

}  // namespace

std::string LocationTitle(int locationId) {
    return fmt::format("{} {}", GameText(kLocationText), locationId);
}

void LocationIcon::Bind(Bindings& bindings) {
    bindings.Link("backgroundRoot", _backgroundRoot);
    bindings.Link("lock", _lock);
    bindings.Link("locationNumber", _locationNumber);
    bindings.Link("nameLocation", _nameLocation);
    bindings.Link("progressBarLabel", _progressBarLabel);
    bindings.Link("progressBar", _progressBar);
    bindings.Link("buttonView", _buttonView);
    bindings.Link("comingSoonLabel", _comingSoonLabel);
    bindings.Own(_colorChanger);
    bindings.Own(m_asyncTemplateLoader);
}

void LocationIcon::Init(const LocationIconInfo& info, Callback<int> onView) {
    // Comes first, because PicturePath and IsFinished read it.
    _info = info;
    _locationNumber->SetText(LocationTitle(info.Id));
    _nameLocation->SetText(GameText(info.HeaderTextId));
    _buttonView->OnClick(*this, [this, onView = std::move(onView)] { onView(_info.Id); });
    // Recorded before UpdateLocationIcon, whose call to OnChangeLocation compares against it and
    // would otherwise load the same picture again.
    _picturePath = PicturePath();
    m_asyncTemplateLoader->Init(*_backgroundRoot, _picturePath);
    UpdateLocationIcon();
}

void LocationIcon::UpdateLocationIcon() {
    // With the player at location 4, icon 3 is finished, 5 is locked, and 4 shows its progress
    // until it is complete.
    const bool isLocked = _info.Id > Profile().CurrentLocationId;
    _buttonView->GetNode().SetActive(IsFinished());
    _lock->SetActive(isLocked);
    _progressBar->GetNode().SetActive(!isLocked && !IsFinished());
    SetGrey(isLocked);
    OnChangeLocation();
    UpdateProgress();
}

void LocationIcon::OnChangeLocation() {
    // The label belongs to a single icon: the one without a picture, directly after the last
    // existing location, and only when the player has no further location to go to.
    _comingSoonLabel->SetActive(_info.IconLocationPath.empty() && _info.Id == User::MaxCountLocation + 1 &&
                                !Profile().IsHaveAvailableLocation());
    if (PicturePath() == _picturePath) return;
    _picturePath = PicturePath();
    m_asyncTemplateLoader->UpdateTemplate(_picturePath);
}

bool LocationIcon::IsFinished() const {
    const Ref<BuildObjectManager>& manager = Main().BuildObjectsManager;
    // The manager knows the current location alone, so other ids are judged by their order.
    // Without a manager the current one counts as unfinished.
    if (_info.Id != Profile().CurrentLocationId) return _info.Id < Profile().CurrentLocationId;
    return manager && manager->LocationComplete();
}

std::string LocationIcon::PicturePath() const {
    if (_info.IconLocationPath.empty()) return std::string(kEmptyPicture);
    // A finished location has a second picture under the same path with "_2" added.
    return IsFinished() ? _info.IconLocationPath + "_2" : _info.IconLocationPath;
}

void LocationIcon::SetGrey(bool grey) {
    if (grey) {
        _colorChanger->Decolorize();
    } else {
        _colorChanger->MakeColor();
    }
    m_asyncTemplateLoader->Grey = grey;
    // Reaches the images that are already under the root; the loader is told separately above.
    for (Image* image : _backgroundRoot->GetAllInChildren<Image>()) image->Grey = grey;
}

void LocationIcon::UpdateProgress() {
    const Ref<BuildObjectManager>& manager = Main().BuildObjectsManager;
    if (!manager) return;
    // These are the current location's figures, whichever icon this is. That does no harm to the
    // others, as their bars are hidden.
    _progressBar->SetProgress(manager->Progress());
    _progressBarLabel->SetText(manager->ProgressText());
}

}  // namespace lake
