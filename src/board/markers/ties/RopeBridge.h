#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Canvas;
class Group;
class Image;
class Line;

/// Pulls each pair of neighbours in `points` back towards `segmentLength` apart, pass after pass from the first pair to
/// the last, with the first point held at `start` and the last brought back to `end` before each pass.
void PullRopeTogether(std::vector<Vec2>& points, float segmentLength, Vec2 start, Vec2 end, int passes);

/// The rope between two tied cards: a chain of points under gravity, drawn as a line with a knot at each end.
class RopeBridge final : public Component {
public:
    /// Of a rope's fade-in as its level is dealt.
    static constexpr float kShowTime = 0.5f;

    /// It stays unseen until `SmoothShow`.
    void Init(Node& point1, Node& point2, float cardsLayerScale);
    void Remove();
    /// The line takes that order, and the knots the next.
    void SetRenderOrder(int value);

    void SmoothShow(float time, float delay);
    void MoveRopeAlpha(float from, float to, float changeTime, float showDelay);
    void SetRopeAlpha(float alpha);

    /// Pulls the rope tight.
    void DecreaseRopeLength(bool smooth);
    void ReturnLengthToInitialValue();
    void ApplayCardsLayerScale(float cardsLayerScale) { _ropeSegLen *= cardsLayerScale; }
    void ShakeRope(float magnitude);

private:
    void Bind(Bindings& bindings) override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    [[nodiscard]] bool IsTied() const { return _startPoint && _endPoint; }
    /// A tall board slides the card layer, and with it the rope's node: the rope is carried along as it hangs, where a
    /// pull on both ends would swing it.
    void FollowBoard();
    void Simulate(float seconds);
    void DrawRope();
    void TweenLength(float to);

    Ref<Line> _lineRenderer;
    Ref<Canvas> _canvas;
    Ref<Group> _canvasGroup;
    Ref<Image> _ropeCircle1;
    Ref<Image> _ropeCircle2;
    float _lineWidth = 15;
    /// Allows one more step in a frame in which an end has moved far.
    bool _canSimulateOnLateUpdate = false;

    Ref<Node> _startPoint;
    Ref<Node> _endPoint;
    /// Where each point of the rope is, and where it was a step before.
    std::vector<Vec2> _ropePoints;
    std::vector<Vec2> _lastRopePoints;
    /// Where the rope's node was in the world at the last step.
    Vec2 _boardOrigin{};
    float _ropeSegLen = 0;
    float _ropeSegInitilLength = 0;
    /// Keeps the rope unseen while a card of it is still being dealt, and then brings it up over `kShowTime` where the
    /// cards have landed: a fade-in that begins before they are down waits for them.
    float _landedShare = 0;
    Tween _fadeTween;
    Tween _lengthTween;
};

}  // namespace lake
