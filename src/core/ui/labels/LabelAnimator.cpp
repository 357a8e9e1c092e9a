/*
 * Builds one CharItem per character, each laying out the whole text, and places them so that
 * together they read as one label. Build runs once, from whichever comes first of the first frame
 * and an animation call. It settles the font size before AlignCharacters measures the glyphs, and
 * the animations then start the items one step later each.
 */
#include "core/ui/labels/LabelAnimator.h"

#include <cmath>
#include <utility>

#include "core/Game.h"
#include "core/ui/labels/CharItem.h"
#include "platform/base/Utf8.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

constexpr float kDelayPerCharacter = 0.05f;
constexpr float kPopScale = 1.1f;
constexpr float kJumpHeight = 20;

// Zero at both ends and 0.5 in the middle, so a curve strength of 40 lifts the middle character by
// 20.
float Arc(float t) {
    return 2 * t * (1 - t);
}

}  // namespace

void LabelAnimator::Bind(Bindings& bindings) {
    bindings.TemplatePath("charTemplate", _charTemplate);
    bindings.Value("textId", _textId);
    bindings.Value("fontSize", _fontSize);
    bindings.Value("curveStrength", _curveStrength);
}

void LabelAnimator::Build() {
    if (std::exchange(_built, true)) return;
    for (Node* child : GetNode().Children()) child->DestroyImmediately();

    const std::string text = GameText(_textId);
    for (std::size_t index = 0; index < Utf8Length(text); ++index) {
        auto* item = Instantiate<CharItem>(_charTemplate, GetNode());
        // Without the template there is nothing to align, and the empty list ends Build below.
        if (!item) break;
        item->SetLabel(text, index);
        item->SetFontSize(_fontSize);
        item->SetCurveStrength(std::max(_curveStrength, 0.f));
        _charItems.emplace_back(item);
    }
    if (_charItems.empty()) return;

    const float room = GetNode().Size().x;
    // Any item can give the width, since each holds the whole text. At size 96, a width of 400 in
    // a room of 300 gives 72. Rounding down keeps the text from coming out wider than the room,
    // and a node without width leaves the size alone.
    if (const float width = _charItems.front()->GetSize().x; room > 0 && width > room) {
        for (const Ref<CharItem>& item : _charItems) item->SetFontSize(std::floor(_fontSize * room / width));
    }
    AlignCharacters();
}

void LabelAnimator::AlignCharacters() {
    const Vec2 size = _charItems.front()->GetSize();
    float x = -size.x / 2;
    for (const Ref<CharItem>& item : _charItems) {
        const GlyphMetrics glyph = item->Label().MetricsOf(item->Char());
        // With a text 100 wide and a first advance of 20, x starts at -50, the first centre is -40
        // and the next glyph starts at -30.
        Vec2 position{x + glyph.advance / 2, (glyph.height - size.y) / 2};
        if (_curveStrength > 0 && size.x > 0) position.y += Arc(position.x / size.x + 0.5f) * _curveStrength;
        // The label moves back by the same amount as the item moves forward, so the glyph stays in
        // its place in the text while the item turns about it.
        item->SetPivot(position);
        item->GetNode().SetLocalPosition(position);
        x += glyph.advance;
    }
}

void LabelAnimator::StartAnimation(float delay) {
    Build();
    for (const Ref<CharItem>& item : _charItems) {
        DelayedCall(*item, delay, [item] { item->SetTrigerAnimation("show"); });
        delay += kDelayPerCharacter;
    }
}

void LabelAnimator::StartScaleAnimation(float time, float delay) {
    Build();
    for (const Ref<CharItem>& item : _charItems) {
        Node& node = item->GetNode();
        // The resting height is read before the jump starts, so the landing returns to it.
        const float y = node.LocalPosition().y;
        node.SetScale(0);
        TweenScale(node, kPopScale, time).WithEase(Ease::InOutBack).After(delay);
        TweenMoveLocalY(node, y + kJumpHeight, time)
            .WithEase(Ease::InOutBack)
            .After(delay)
            .OnComplete(node, [&node, y, time] { TweenMoveLocalY(node, y, time / 2); });
        delay += kDelayPerCharacter;
    }
}

}  // namespace lake
