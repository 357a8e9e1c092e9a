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

}  // namespace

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
        const Vec2 position = point1.Position() - Vec2(0, static_cast<float>(i) * _ropeSegLen);
        _ropeSegments.push_back({position, position});
    }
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
    for (std::size_t i = 1; i + 1 < _ropeSegments.size(); ++i) {
        _ropeSegments[i].posNow += Vec2{random.Range(-magnitude, magnitude), random.Range(-magnitude, magnitude)};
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
    for (RopeSegment& point : _ropeSegments) {
        point.posNow += shift;
        point.posOld += shift;
    }
}

void RopeBridge::Simulate(float seconds) {
    for (std::size_t i = 1; i < _ropeSegments.size(); ++i) {
        RopeSegment& point = _ropeSegments[i];
        const Vec2 velocity = point.posNow - point.posOld;
        point.posOld = point.posNow;
        point.posNow += velocity - Vec2(0, kGravity * seconds);
    }
    const Vec2 start = _startPoint->Position();
    const Vec2 end = _endPoint->Position();
    for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint(start, end);
}

void RopeBridge::ApplyConstraint(Vec2 start, Vec2 end) {
    _ropeSegments.front().posNow = start;
    _ropeSegments.back().posNow = end;
    for (std::size_t i = 0; i + 1 < _ropeSegments.size(); ++i) {
        Vec2& first = _ropeSegments[i].posNow;
        Vec2& second = _ropeSegments[i + 1].posNow;
        const float distance = glm::distance(first, second);
        if (distance == 0) continue;

        const Vec2 change = (first - second) * (1 - _ropeSegLen / distance);
        if (i == 0) {
            second += change;
        } else {
            first -= change * 0.5f;
            second += change * 0.5f;
        }
    }
}

void RopeBridge::DrawRope() {
    _lineRenderer->Width = _lineWidth;
    _lineRenderer->Points.clear();
    for (const RopeSegment& point : _ropeSegments) _lineRenderer->Points.push_back(point.posNow);

    _lineRenderer->StartColor.a = _ropeCircle1->Tint.a = AlphaOfCardAt(*_startPoint) * _landedShare;
    _lineRenderer->EndColor.a = _ropeCircle2->Tint.a = AlphaOfCardAt(*_endPoint) * _landedShare;
}

}  // namespace lake
