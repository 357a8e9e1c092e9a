#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Image;
class Text;

/// Darkens or greys the `images` and `texts` listed on it, and those of its child changers, and gives them their
/// colours back. With neither list it takes every image and text on its node and under it, short
/// of those that have a nearer changer.
class ColorChanger final : public Component {
public:
    /// 0 is the widgets' own colours and 1 is black.
    void Fade(bool smoothly, float value, float time = 0, float delay = 0);
    void Decolorize();
    void MakeColor();
    /// The child takes on this changer's look at once.
    void AddChild(ColorChanger& child);

    /// The darkening last asked for.
    [[nodiscard]] float FadeValue() const { return _fadeValue; }
    [[nodiscard]] bool IsDiscolored() const { return _isDiscolored; }

private:
    struct ImageColorInfo {
        /// The widget is gone.
        [[nodiscard]] bool IsNullReference() const { return !image; }

        Ref<Image> image;
        Color color;
        bool grey = false;
    };
    struct TextColorInfo {
        [[nodiscard]] bool IsNullReference() const { return !text; }

        Ref<Text> text;
        Color color;
        Color shadowColor;
        Color outlineColor;
    };

    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override { RecordColors(); }

    /// Once: on the first frame, or before an earlier change.
    void RecordColors();
    void SetFade(float value);
    void SetDiscolored(bool discolored);
    void PaintTexts(const std::function<Color(Color)>& paint);

    std::vector<Ref<Image>> _images;
    std::vector<Ref<Text>> _texts;
    std::vector<ImageColorInfo> _imageColorInfos;
    std::vector<TextColorInfo> _textColorInfos;
    std::vector<Ref<ColorChanger>> _child;
    Tween _fadeTween;
    float _fadeValue = 0;
    bool _isDiscolored = false;
    bool _recorded = false;
};

}  // namespace lake
