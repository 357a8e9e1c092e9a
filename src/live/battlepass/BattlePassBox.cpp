/*
 * Counts the keys won in a level and shows them flying into a box at the screen's edge. `AddKey`
 * counts at once and then starts the animation, so the total doesn't wait for a landing. The box
 * slides out after the last key in flight has landed. `OnWin` passes the total to the pass, and
 * `Init` must clear it before each level.
 */
#include "live/battlepass/BattlePassBox.h"

#include "core/Game.h"
#include "live/battlepass/BattlePass.h"
#include "live/common/LiveEvents.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"

namespace lake {

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kFlightTime = 0.5f;
constexpr float kFlightAngle = -90;
constexpr float kSecondKeyDelay = 0.1f;

}  // namespace

void BattlePassBox::Init() {
    CollectedProgressInLevel = 0;
    CurrentBattlePass().BattlePassBox = this;
}

void BattlePassBox::AddKey(Node& key, bool needDouble) {
    // A double key counts as 2. Without a running season the key still flies but adds nothing.
    if (BattlePass::IsAvailable() && BattlePass::IsRunning()) CollectedProgressInLevel += needDouble ? 2 : 1;

    _root->SetActive(true);
    // The box may be sliding out from an earlier key, and that slide must not compete with the new
    // one.
    _slide.Cancel();
    _slide = TweenMoveLocalX(*_root, ShownX(), kSlideTime).WithEase(Ease::OutCubic);

    // The twin is made first, because `FlyKey` gives the key a new parent and its old place would
    // be lost.
    Node* twin = needDouble ? Instantiate(BattlePass::GetBattlePassKeyTemplate(), *key.Parent()) : nullptr;
    if (twin) twin->SetLocalPosition(key.LocalPosition());
    FlyKey(key, 0);
    if (twin) FlyKey(*twin, kSecondKeyDelay);
}

void BattlePassBox::OnWin() const {
    CurrentBattlePass().AddProgress(CollectedProgressInLevel);
}

void BattlePassBox::Bind(Bindings& bindings) {
    bindings.Link("root", _root);
    bindings.Link("flightKeyPosition", _flightKeyPosition);
}

void BattlePassBox::OnCreate() {
    _root->SetLocalX(0);
    PutAway();
}

// The box is hidden at x 0 and shown half its width to the left: a width of 300 gives -150.
float BattlePassBox::ShownX() const {
    return -_root->Size().x / 2;
}

void BattlePassBox::FlyKey(Node& key, float delay) {
    ++_countFlyKey;
    // The key joins the box only when it lands, or the slide would drag it along.
    key.SetParent(GetNode());
    // The landing spot moves with the box, so the aim adds the distance still to slide, turned
    // into world units. With -150 left and a scale of 2, that is -300.
    const Vec2 restOfSlide{(ShownX() - _root->LocalPosition().x) * GetNode().WorldScale().x, 0};
    const Vec2 target = _flightKeyPosition->Position() + restOfSlide;
    TweenAlongPath(key, Utility::BuildFlyCurve(key.Position(), target, kFlightAngle), kFlightTime)
        .After(delay)
        .OnComplete(*this, [this, landed = Ref(key)] { OnKeyLanded(*landed); });
}

void BattlePassBox::OnKeyLanded(Node& key) {
    // A landed key stays in the box, so that the player sees it there as the box slides out.
    key.SetParent(*_flightKeyPosition);
    _keys.emplace_back(key);
    // Other keys are still in the air, and the last of them sends the box out.
    if (--_countFlyKey > 0) return;
    _slide = TweenMoveLocalX(*_root, 0, kSlideTime).WithEase(Ease::InQuart).OnComplete(*this, [this] { PutAway(); });
}

void BattlePassBox::PutAway() {
    _root->SetActive(false);
    for (const Ref<Node>& key : _keys) {
        // A key may have been destroyed elsewhere in the meantime.
        if (key) key->Destroy();
    }
    _keys.clear();
}

}  // namespace lake
