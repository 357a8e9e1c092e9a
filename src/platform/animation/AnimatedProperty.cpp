/*
 * Translates between the values keyed in a clip and one property of a node. The constructor reads
 * the node's look at that moment: _authored keeps the base for what is keyed as an offset or a
 * factor, _rest the keyed value that brings the look back. Show applies a keyed value and
 * remembers it in Shown, from which the animator can start a blend.
 */
#include "platform/animation/AnimatedProperty.h"

#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Group.h"

namespace lake {

AnimatedProperty::AnimatedProperty(Node* node, Property property) : _node(node), _property(property) {
    // A target that wasn't found leaves an empty entry, so that the positions in the animator's
    // list still match its targets.
    if (!node) return;
    _graphic = node->Get<Graphic>();
    const Image* image = node->Get<Image>();

    switch (property) {
        case Property::X:
            _authored = node->AnchoredPosition().x;
            break;
        case Property::Y:
            _authored = node->AnchoredPosition().y;
            break;
        case Property::Angle:
            _authored = node->LocalAngle();
            break;
        case Property::Width:
            _authored = node->SizeDelta().x;
            break;
        case Property::Height:
            _authored = node->SizeDelta().y;
            break;
        case Property::ScaleX:
        case Property::ScaleY:
            _authored = property == Property::ScaleX ? node->Scale().x : node->Scale().y;
            // Scales are factors, so 1 rests. An authored scale of 0.5 keyed with 1.2 shows as
            // 0.6.
            _rest.x = 1;
            break;
        case Property::Alpha:
            // May add a Group to the node, since alpha is written through one.
            _group = node->GetOrAdd<Group>();
            _rest.x = _group->Alpha;
            break;
        case Property::Color:
            if (_graphic) _rest = {_graphic->Tint.r, _graphic->Tint.g, _graphic->Tint.b, _graphic->Tint.a};
            break;
        case Property::Fill:
            _rest.x = image ? image->FillAmount : 1;
            break;
        case Property::Active:
            _rest.x = node->IsActive() ? 1 : 0;
            break;
        case Property::Emit:
            // Rests at 0, which means not emitting.
            break;
        case Property::Sprite:
            if (image) _authoredSprite = image->GetSprite();
            // A negative index stands for the authored sprite, as 0 is already the first of the
            // list.
            _rest.x = -1;
            break;
    }
    Shown = _rest;
}

void AnimatedProperty::Show(PropertyValue value, const std::vector<SpriteRef>& sprites) {
    const bool changed = value != Shown;
    // Kept even when the node is gone, and before any clamping, so that blends go on from the
    // keyed value.
    Shown = value;
    Node* node = _node.Get();
    if (!node) return;

    const float number = value.x;
    switch (_property) {
        case Property::X:
            // Writes one axis and reads the other back, so X and Y of the same node can be
            // animated side by side.
            return node->SetAnchoredPosition({_authored + number, node->AnchoredPosition().y});
        case Property::Y:
            return node->SetAnchoredPosition({node->AnchoredPosition().x, _authored + number});
        case Property::ScaleX:
            return node->SetScaleX(_authored * number);
        case Property::ScaleY:
            return node->SetScaleY(_authored * number);
        case Property::Angle:
            return node->SetLocalAngle(_authored + number);
        case Property::Width:
            return node->SetSizeDelta({_authored + number, node->SizeDelta().y});
        case Property::Height:
            return node->SetSizeDelta({node->SizeDelta().x, _authored + number});
        case Property::Active:
            return node->SetActive(number > 0);
        case Property::Alpha:
            _group->Alpha = glm::clamp(number, 0.f, 1.f);
            return;
        case Property::Color:
            if (_graphic) _graphic->Tint = {value.r, value.g, value.b, value.a};
            return;
        case Property::Fill:
            if (auto* image = node->Get<Image>()) image->FillAmount = number;
            return;
        case Property::Emit:
            // Poses are shown frame after frame; Play and Stop are meant for the moment the value
            // changes.
            if (!changed) return;
            for (ParticleSystem* particles : node->GetAllInChildren<ParticleSystem>()) {
                number > 0 ? particles->Play() : particles->Stop();
            }
            return;
        case Property::Sprite:
            if (auto* image = node->Get<Image>()) {
                // Any index that isn't negative must lie within the list, as it is not checked
                // here.
                image->SetSprite(number < 0 ? _authoredSprite : sprites[static_cast<std::size_t>(number)]);
            }
            return;
    }
}

}  // namespace lake
