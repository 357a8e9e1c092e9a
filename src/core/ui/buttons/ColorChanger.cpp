/*
 * Darkens or greys a group of images and texts, and passes both effects on to its child changers.
 * The first use records the original colours, and later painting starts from those records and not
 * from what is on screen, so repeated fades don't pile up.
 */
#include "core/ui/buttons/ColorChanger.h"

#include <utility>

#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

// A value of 0 keeps the colour and 1 gives black; alpha stays the same throughout.
Color Darkened(Color color, float value) {
    return Lerp(color, kBlack.WithAlpha(color.a), value);
}

Color Greyed(Color color) {
    // Weighs the channels by how bright they look, so pure red becomes a grey of 0.299 and pure
    // green a lighter one of 0.587.
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {luma, luma, luma, color.a};
}

/// Leaves out what another changer further down looks after.
template <class Widget>
void CollectWidgets(const ColorChanger& changer, std::vector<Ref<Widget>>& widgets) {
    for (Widget* widget : changer.GetNode().GetAllInChildren<Widget>()) {
        if (widget->GetNode().template GetInParents<ColorChanger>() == &changer) widgets.emplace_back(widget);
    }
}

}  // namespace

void ColorChanger::Bind(Bindings& bindings) {
    bindings.Link("images", _images);
    bindings.Link("texts", _texts);
}

void ColorChanger::RecordColors() {
    // Runs once only, as a second pass would take faded colours for the originals. Widgets added
    // later aren't picked up.
    if (std::exchange(_recorded, true)) return;
    // A single linked image or text is enough to turn off the search for both kinds.
    if (_images.empty() && _texts.empty()) {
        CollectWidgets(*this, _images);
        CollectWidgets(*this, _texts);
    }
    for (const Ref<Text>& text : _texts) {
        if (text) _textColorInfos.push_back({text, text->Tint, text->ShadowColor, text->OutlineColor});
    }
    for (const Ref<Image>& image : _images) {
        if (image) _imageColorInfos.push_back({image, image->Tint, image->Grey});
    }
}

void ColorChanger::AddChild(ColorChanger& child) {
    std::erase(_child, Ref<ColorChanger>());
    if (Utility::Contains(_child, &child)) return;
    _child.emplace_back(child);
    // Brings a new child to the parent's present state. Both calls write the text colours, so the
    // order leaves the texts of a discoloured child grey.
    child.Fade(false, _fadeValue);
    if (_isDiscolored) child.Decolorize();
}

void ColorChanger::Fade(bool smoothly, float value, float time, float delay) {
    RecordColors();
    _fadeTween.Cancel();
    if (smoothly) {
        _fadeTween = TweenValue(*this, _fadeValue, value, time, [this](float step) { SetFade(step); }).After(delay);
    } else {
        SetFade(value);
    }
    for (const Ref<ColorChanger>& child : _child) {
        if (child) child->Fade(smoothly, value, time, delay);
    }
    // Set last, because the tween above takes the old value as its start. From here on it holds
    // the target, even while the tween is still running.
    _fadeValue = value;
}

void ColorChanger::SetFade(float value) {
    for (const ImageColorInfo& info : _imageColorInfos) {
        if (!info.IsNullReference()) info.image->Tint = Darkened(info.color, value);
    }
    PaintTexts([value](Color color) { return Darkened(color, value); });
}

void ColorChanger::Decolorize() {
    SetDiscolored(true);
}

void ColorChanger::MakeColor() {
    SetDiscolored(false);
}

void ColorChanger::SetDiscolored(bool discolored) {
    RecordColors();
    _isDiscolored = discolored;
    for (const ImageColorInfo& info : _imageColorInfos) {
        // An image that was grey when recorded stays grey after MakeColor.
        if (!info.IsNullReference()) info.image->Grey = discolored || info.grey;
    }
    PaintTexts([discolored](Color color) { return discolored ? Greyed(color) : color; });
    for (const Ref<ColorChanger>& child : _child) {
        if (child) child->SetDiscolored(discolored);
    }
}

void ColorChanger::PaintTexts(const std::function<Color(Color)>& paint) {
    for (const TextColorInfo& info : _textColorInfos) {
        if (info.IsNullReference()) continue;
        info.text->Tint = paint(info.color);
        info.text->ShadowColor = paint(info.shadowColor);
        info.text->OutlineColor = paint(info.outlineColor);
    }
}

}  // namespace lake
