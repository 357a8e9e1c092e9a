#include "board/markers/ties/RopeBridge.h"

#include <algorithm>
#include <utility>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "platform/effects/Line.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr int kPointCount = 35;
constexpr int kConstraintPasses = 50;
constexpr float kGravity = 100;
constexpr float kSlack = 1.1f;
constexpr float kTightShare = 0.1f;
constexpr float kLengthChangeTime = 0.2f;
constexpr float kFarMove = 10;

/// Each end fades with its card, as when that is out of sight on a tall board or knocked off.
float AlphaOfCardAt(const Node& point) {
    const Card* card = point.GetInParents<Card>();
    return card ? card->GetGroup().Alpha : 1;
}

/// A card still on its way in from the deal drags its end of the rope across the board.
bool IsBeingDealt(const Node& point) {
    const Card* card = point.GetInParents<Card>();
    const GameBoardState state = LevelBoard()->GetGameBoardState();
    return card && card->OnFlyAction &&
           (state == GameBoardState::StartFlyCards || state == GameBoardState::IsOnFlyCards);
}

/// Moves one pair of neighbours towards the segment's length apart; the first point of the rope stays where it is held.
void PullPair(std::vector<Vec2>& points, std::size_t i, float segmentLength) {
    Vec2& first = points[i];
    Vec2& second = points[i + 1];
    const float distance = glm::distance(first, second);
    if (distance == 0) return;

    const Vec2 change = (first - second) * (1 - segmentLength / distance);
    if (i == 0) {
        second += change;
    } else {
        first -= change * 0.5f;
        second += change * 0.5f;
    }
}

}  // namespace

void PullRopeTogether(std::vector<Vec2>& points, float segmentLength, Vec2 start, Vec2 end, int passes) {
    if (points.size() < 2) return;
    // Pair i of a pass shares points only with pairs i - 1 and i + 1, so it may run as soon as pair i + 1 of the pass
    // before it has. The passes then go as a wave, each two pairs behind the one before, and the pairs of one wave
    // share no point: the processor works on many at once instead of on one long chain of square roots, and every
    // pair still meets the points exactly as it would with the passes run one after the other. Only pair 0 touches
    // the first point and only the last pair the last one, so each is set just before those.
    const int pairs = static_cast<int>(points.size()) - 1;
    points.front() = start;
    for (int wave = 0; wave < pairs + 2 * (passes - 1); ++wave) {
        const int lastPass = std::min(passes - 1, wave / 2);
        for (int pass = std::max(0, (wave - pairs + 2) / 2); pass <= lastPass; ++pass) {
            const int pair = wave - 2 * pass;
            if (pair == pairs - 1) points.back() = end;
            PullPair(points, static_cast<std::size_t>(pair), segmentLength);
        }
    }
}

void RopeBridge::Bind(Bindings& bindings) {
    bindings.Own(_lineRenderer);
    bindings.Own(_canvas);
    bindings.Own(_canvasGroup);
    bindings.Link("ropeCircle1", _ropeCircle1);
    bindings.Link("ropeCircle2", _ropeCircle2);
    bindings.Value("lineWidth", _lineWidth);
    bindings.Value("canSimulateOnLateUpdate", _canSimulateOnLateUpdate);
}

void RopeBridge::Init(Node& point1, Node& point2, float cardsLayerScale) {
    _startPoint = point1;
    _endPoint = point2;
    _ropeSegLen = glm::distance(point1.Position(), point2.Position()) * cardsLayerScale * kSlack / kPointCount;
    _ropeSegInitilLength = _ropeSegLen;
    _boardOrigin = GetNode().Position();
    for (int i = 0; i < kPointCount; ++i) {
        _ropePoints.push_back(point1.Position() - Vec2(0, static_cast<float>(i) * _ropeSegLen));
    }
    _lastRopePoints = _ropePoints;
    if (LevelBoard()->IsLevelTesterRunning()) Simulate(Time::kFixedStep);
    SetRopeAlpha(0);
}

void RopeBridge::Remove() {
    GetNode().DestroyImmediately();
}

void RopeBridge::SetRenderOrder(int value) {
    _canvas->SortAt(SortingLayer::CardLayer, value + 1);
    _lineRenderer->OwnSorting = Sorting{SortingLayer::CardLayer, value};
}

void RopeBridge::SmoothShow(float time, float delay) {
    SetRopeAlpha(0);
    MoveRopeAlpha(0, 1, time, delay);
}

void RopeBridge::MoveRopeAlpha(float from, float to, float changeTime, float showDelay) {
    _fadeTween.Cancel();
    _fadeTween = TweenValue(*this, from, to, changeTime, [this](float alpha) { SetRopeAlpha(alpha); }).After(showDelay);
}

void RopeBridge::SetRopeAlpha(float alpha) {
    _canvasGroup->Alpha = alpha;
}

void RopeBridge::DecreaseRopeLength(bool smooth) {
    if (smooth) return TweenLength(_ropeSegLen * kTightShare);
    _ropeSegLen *= Time::Delta();
}

void RopeBridge::ReturnLengthToInitialValue() {
    TweenLength(_ropeSegInitilLength);
}

void RopeBridge::TweenLength(float to) {
    _lengthTween.Cancel();
    _lengthTween = TweenValue(*this, _ropeSegLen, to, kLengthChangeTime, [this](float value) { _ropeSegLen = value; });
}

void RopeBridge::ShakeRope(float magnitude) {
    Random& random = Random::Cosmetic();
    for (std::size_t i = 1; i + 1 < _ropePoints.size(); ++i) {
        _ropePoints[i] += Vec2{random.Range(-magnitude, magnitude), random.Range(-magnitude, magnitude)};
    }
}

void RopeBridge::OnFixedStep() {
    if (!IsTied() || LevelBoard()->IsLevelTesterRunning()) return;
    FollowBoard();
    Simulate(Time::kFixedStep);
}

void RopeBridge::OnLateFrame() {
    if (!IsTied()) return;
    FollowBoard();
    const Vec2 start = _startPoint->Position();
    const Vec2 end = _endPoint->Position();
    const bool movedFar = glm::distance(_ropeCircle1->GetNode().Position(), start) > kFarMove ||
                          glm::distance(_ropeCircle2->GetNode().Position(), end) > kFarMove;
    _ropeCircle1->GetNode().SetPosition(start);
    _ropeCircle2->GetNode().SetPosition(end);
    if (_canSimulateOnLateUpdate && movedFar) Simulate(Time::Delta());
    const bool dealing = IsBeingDealt(*_startPoint) || IsBeingDealt(*_endPoint);
    _landedShare = dealing ? 0 : std::min(_landedShare + Time::Delta() / kShowTime, 1.f);
    DrawRope();
}

void RopeBridge::FollowBoard() {
    const Vec2 origin = GetNode().Position();
    const Vec2 shift = origin - std::exchange(_boardOrigin, origin);
    if (shift == Vec2{}) return;
    for (Vec2& point : _ropePoints) point += shift;
    for (Vec2& point : _lastRopePoints) point += shift;
}

void RopeBridge::Simulate(float seconds) {
    for (std::size_t i = 1; i < _ropePoints.size(); ++i) {
        const Vec2 velocity = _ropePoints[i] - _lastRopePoints[i];
        _lastRopePoints[i] = _ropePoints[i];
        _ropePoints[i] += velocity - Vec2(0, kGravity * seconds);
    }
    PullRopeTogether(_ropePoints, _ropeSegLen, _startPoint->Position(), _endPoint->Position(), kConstraintPasses);
}

void RopeBridge::DrawRope() {
    _lineRenderer->Width = _lineWidth;
    _lineRenderer->Points = _ropePoints;

    _lineRenderer->StartColor.a = _ropeCircle1->Tint.a = AlphaOfCardAt(*_startPoint) * _landedShare;
    _lineRenderer->EndColor.a = _ropeCircle2->Tint.a = AlphaOfCardAt(*_endPoint) * _landedShare;
}

}  // namespace lake
