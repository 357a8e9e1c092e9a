#pragma once

#include "platform/render/Sorting.h"
#include "platform/scene/Component.h"

namespace lake {

class BoxCollider;
class Canvas;
class Card;
class Group;

enum class LockerType { Rocket };

/// A piece that lies among the cards and covers them as a card does, until it is tapped.
class CardLocker final : public Component {
public:
    /// Used already: it covers nothing and ignores taps.
    bool Disabled = false;
    bool ForTutorial = false;
    bool WasShown = false;
    /// False while it waits for its turn among the start boosters.
    bool AvailableForShow = true;

    [[nodiscard]] LockerType Type() const { return _type; }
    [[nodiscard]] bool NeedHideOnStart() const { return _needHideOnStart; }
    [[nodiscard]] float TimeToRemove() const { return _timeToRemove; }
    [[nodiscard]] BoxCollider& Collider() const { return *_collider; }

    void Show(bool needTween);
    void Hide(bool needTween);
    [[nodiscard]] int GetRenderOrder() const;
    void SetLayerName(SortingLayer layer);
    void SetRenderOrderBySibling();
    [[nodiscard]] bool IsIntersectedByCard(const Card& otherCard) const;

    /// A tap while it is covered, and one while it is free.
    void MakeClickOnUnavailable();
    void MakeClickAction();

private:
    void Bind(Bindings& bindings) override;

    void SetAlpha(float alpha, bool needTween);

    LockerType _type = LockerType::Rocket;
    Ref<Canvas> _canvas;
    Ref<Group> _canvasGroup;
    Ref<BoxCollider> _collider;
    bool _needHideOnStart = true;
    float _timeToRemove = 0.1f;
};

}  // namespace lake
