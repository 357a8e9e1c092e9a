/*
 * Fills a scrolling list with one row for each entry of the location data, and replays the
 * building of a location over the menu. A preview runs from OnPlayAnimationBuild, which loads the
 * location under the menu's build root and switches the carousel off, to RemovePreview, which
 * hides the root and switches the carousel on again. _locationObject marks the running preview: it
 * bars a second start and tells OnLateFrame whether there is something to clear away.
 */
#include "meta/map/LocationScreen.h"

#include <algorithm>

#include "core/Game.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "meta/map/LocationIcon.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kPreviewFadeTime = 0.2f;

}  // namespace

void LocationScreen::Bind(Bindings& bindings) {
    ListScreen::Bind(bindings);
    bindings.TemplatePath("locationsObj", m_locationsObj);
    bindings.Link("stopButton", _stopButton);
}

void LocationScreen::OnFirstFrame() {
    for (const LocationIconInfo& info : GameResources::Instance().GetLocationIconData().Infos) {
        auto* row = Instantiate<LocationIcon>(m_locationsObj, m_scrollRect->Content());
        if (!row) continue;
        row->GetNode().Name = info.Name;
        // Each new row goes in front of its siblings, so the last entry ends up on top, while
        // m_locations keeps the order of the data.
        row->GetNode().SetSiblingIndex(0);
        row->Init(info, {*this, [this](int locId) { OnPlayAnimationBuild(locId); }});
        m_locations.emplace_back(row);
    }
    _stopButton->OnClick(*this, [this] { StopPreview(); });
    Menu()->ViewBuildRoot().SetActive(false);
}

void LocationScreen::OnLateFrame() {
    // A dialog that opens over the preview may lead to a level or the store, and the stop button goes with this page.
    if (_locationObject && Carousel()->CurrentScreen() != TypeScreen::LOCATION) RemovePreview();
}

void LocationScreen::OnScreenActivated() {
    const auto current = std::ranges::find(m_locations, Profile().CurrentLocationId,
                                           [](const Ref<LocationIcon>& row) { return row->Id(); });
    const auto index = static_cast<float>(current - m_locations.begin());
    // Row 0 lies at the bottom, at position 0. With five rows and the current location at index 2,
    // the list scrolls to 2 / 4 = 0.5.
    m_scrollRect->SetVerticalPosition(InverseLerp(0, static_cast<float>(m_locations.size()) - 1, index));
    for (const Ref<LocationIcon>& row : m_locations) row->UpdateLocationIcon();
}

void LocationScreen::OnChangeLocation() {
    for (const Ref<LocationIcon>& row : m_locations) row->OnChangeLocation();
}

void LocationScreen::OnPlayAnimationBuild(int locId) {
    if (_locationObject) return;
    Node& root = Menu()->ViewBuildRoot();
    BuildObjectManager* location = BuildObjectManager::Load(locId, root, true);
    // A failed load leaves before the root, the button or the carousel has been touched.
    if (!location) return;

    root.SetActive(true);
    // The fade to 1 has to start from an invisible root.
    root.GetOrAdd<Group>().Alpha = 0;
    _stopButton->GetNode().SetActive(true);
    FadePreview(1);
    _locationObject = location->GetNode();
    location->SetBuildingHideState();
    location->StartLocationCompleteBuildAction(true);
    Carousel()->SetEnable(false);
}

void LocationScreen::StopPreview() {
    // The location stays until the fade is over; FadePreview has already made the button deaf to
    // further taps.
    FadePreview(0).OnComplete(*this, [this] { RemovePreview(); });
}

void LocationScreen::RemovePreview() {
    Menu()->ViewBuildRoot().SetActive(false);
    _stopButton->GetNode().SetActive(false);
    Carousel()->SetEnable(true);
    if (_locationObject) _locationObject->Destroy();
}

// Fades the button and the build root together, and returns the root's tween so that StopPreview
// can wait for its end.
Tween LocationScreen::FadePreview(float alpha) {
    _stopButton->SetInteractive(alpha > 0);
    TweenAlpha(_stopButton->GetNode().GetOrAdd<Group>(), alpha, kPreviewFadeTime);
    return TweenAlpha(Menu()->ViewBuildRoot().GetOrAdd<Group>(), alpha, kPreviewFadeTime);
}

}  // namespace lake
