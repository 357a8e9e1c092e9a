/*
 * Changes a card's pictures, shadow, opacity, tint and drawing order. Opacity works on two levels:
 * the card's own group fades it as a whole, while separate groups on the picture and the shadow
 * leave the marker alone. The tint last asked for is kept in `_cardColor`, so the board may
 * recolour its cards freely without restarting fades.
 */
#include "board/GameBoard.h"
#include "board/cards/Card.h"
#include "board/markers/CardMarker.h"
#include "core/Game.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kGreyLevel = 150.f / 255;
constexpr float kTintTime = 0.5f;
constexpr float kAlphaTime = 0.3f;
constexpr float kShadowFadeTime = 0.2f;

Group& GroupOf(const Image& image) {
    // The group is added on first use, so an image needn't come with one.
    return image.GetNode().GetOrAdd<Group>();
}

void ShowAtOwnSize(Image& image, SpriteRef sprite) {
    image.SetSprite(std::move(sprite));
    // Without a sprite there is no size to take, and the image keeps its last one.
    if (image.GetSprite()) image.SetNativeSize();
}

}  // namespace

Node& Card::ShadowObj() const {
    return _shadowImage->GetNode();
}

void Card::SetCardImage(SpriteRef sprite) {
    ShowAtOwnSize(*_image, std::move(sprite));
}

void Card::SetShadowImage(SpriteRef sprite) {
    ShowAtOwnSize(*_shadowImage, std::move(sprite));
}

void Card::DisableShadow() {
    ShadowObj().SetActive(false);
}

void Card::EnableShadow() {
    ShadowObj().SetActive(true);
    Group& shadow = GroupOf(*_shadowImage);
    // Starting from zero makes the shadow fade in even if it was opaque when it was switched off.
    shadow.Alpha = 0;
    TweenAlpha(shadow, 1, kShadowFadeTime);
}

void Card::SetCardVisible(bool isVisible) {
    _image->GetNode().SetActive(isVisible);
    ShadowObj().SetActive(isVisible);
    // The marker is hidden by alpha alone, which leaves its node active, unlike the picture and
    // the shadow.
    _markerDummyTrans->GetOrAdd<Group>().Alpha = isVisible ? 1 : 0;
}

void Card::SetAlphaCard(float alpha, bool smoothly) {
    if (smoothly) {
        TweenAlpha(*_canvasGroup, alpha, kAlphaTime);
    } else {
        _canvasGroup->Alpha = alpha;
    }
}

void Card::SmoothlyChangeAlpha(bool onlyCarrdAndShadow, float to, float time, Callback<> oncomplite) {
    // The callback hangs on this fade only, so it is called once even when the shadow fades
    // alongside.
    TweenAlpha(onlyCarrdAndShadow ? GroupOf(*_image) : *_canvasGroup, to, time).OnComplete(std::move(oncomplite));
    if (onlyCarrdAndShadow) TweenAlpha(GroupOf(*_shadowImage), to, time);
}

void Card::SmoothlyRemoveTheCard(float time) {
    SmoothlyChangeAlpha(true, 0, time, {*this, [this] { LevelBoard()->DiscardCard(*this); }});
}

// --- Tint ---

void Card::SetUnavailableColor(bool skipMarkerCheck) {
    const CardMarker* marker = GetCardMarker();
    if (marker && !skipMarkerCheck && !marker->IsPossibleChangeColorCardUnavailable()) return;
    TweenTint(kGreyLevel);
}

void Card::SetAvailableColor(bool skipMarkerCheck) {
    // The lock comes before the marker check, so `skipMarkerCheck` can't whiten a locked card.
    if (_enabledLockCard) return;
    const CardMarker* marker = GetCardMarker();
    if (marker && !skipMarkerCheck && !marker->IsPossibleChangeColorCardAvailable()) return;
    TweenTint(1);
}

void Card::TweenTint(float level) {
    // Compared with the level asked for, not the one reached, so a repeated request lets the
    // running fade go on. The initial -1 differs from both levels, and the first request always
    // passes.
    if (_cardColor == level) return;
    _cardColor = level;

    // The list is fixed as the fade begins, and each image is checked before use because it may be
    // gone by then.
    std::vector<Ref<Image>> images{_image};
    for (Image* image : _markerDummyTrans->GetAllInChildren<Image>()) images.emplace_back(image);
    _colorTween.Cancel();
    // It starts from the present grey, so a fade that is reversed halfway turns back without a
    // jump.
    _colorTween = TweenValue(*this, _image->Tint.r, level, kTintTime, [images](float grey) {
        for (const Ref<Image>& image : images) {
            if (image) image->Tint = {grey, grey, grey, image->Tint.a};
        }
    });
}

// --- Sorting ---

int Card::GetRenderOrder() const {
    return _canvas->Order;
}

void Card::SetRenderOrder(int order) {
    _canvas->Order = order;
}

SortingLayer Card::GetSortingLayerName() const {
    return _canvas->Layer;
}

void Card::SetLayerName(SortingLayer layer) {
    _canvas->Layer = layer;
}

void Card::SetRenderOrderBySibling() {
    // The odd orders stay free for what belongs between two pieces.
    _canvas->SortAt(SortingLayer::CardLayer, 2 * GetNode().SiblingIndex());
    if (CardMarker* marker = GetCardMarker()) marker->RecalculateSortingOrder();
}

}  // namespace lake
