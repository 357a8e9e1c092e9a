/*
 * Runs the shield's animations, its life counter and the sparks that circle the bar. ShowShield
 * starts the entrance, and OnShieldShown adds the sparks and any waiting tutorial when that
 * animation's length has passed. Each spark moves from corner to corner by restarting its own
 * tween, until TryRemoveParticles cancels it. CheckNeedShowTutorial has to be called before the
 * entrance ends for its tutorial to start.
 */
#include "board/GameBoard.h"
#include "board/combo/ComboView.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr std::string_view kShieldTutorial = "shield_on_board";
constexpr std::string_view kShieldTutorialFlag = "tutorial_shield_on_board";
constexpr int kParticlesOrder = 10;
constexpr int kDamageOrder = 50;
constexpr std::size_t kDownLeft = 1;
constexpr std::size_t kUpRight = 3;
constexpr float kLongSideTime = 1;
constexpr float kShortSideTime = 0.5f;
constexpr float kDimmedLifetime = 0.4f;
constexpr float kUnderShieldLifetime = 0.2f;
constexpr float kSparkRemovalDelay = 1;

}  // namespace

void ComboView::ResetShield() {
    _tutorialInfo = nullptr;
    TryRemoveParticles(kUnderShieldLifetime);
    _animator->ResetTriggers();
    _animator->Play("plain");
}

void ComboView::ShowShield() {
    _animator->SetTrigger("show");
    DelayedCall(*this, Utility::GetAnimLength(_animator.Get(), "shield_show"), [this] { OnShieldShown(); });
}

void ComboView::OnShieldShown() {
    // The two sparks start at opposite corners and both set off along a long side, so they stay
    // half a lap apart.
    StartSpark(kUpRight);
    StartSpark(kDownLeft);
    Utility::PlayAllParticleSystems(*_particleUnderShield);
    // Must follow StartSpark, since new sparks are not yet in the bar's layer and order.
    SortParticles();
    if (std::exchange(_tutorialInfo, nullptr)) GameBoard::StartTutorialByName(kShieldTutorial);
}

void ComboView::HideShield() {
    _animator->SetTrigger("hide");
    TryRemoveParticles(1);
}

void ComboView::SetcountLiveShield(int count) {
    _countLiveShield->SetText(std::to_string(count));
}

void ComboView::SetShieldStayAnimation(int liveCount) {
    // Lives 3 and 1 have no trigger of their own and keep the look set before: losing lives from 5
    // gives stay_1, stay_2, no change, stay_3, no change, damage.
    switch (liveCount) {
        case 5:
            return _shieldAnimator->SetTrigger("stay_1");
        case 4:
            return _shieldAnimator->SetTrigger("stay_2");
        case 2:
            return _shieldAnimator->SetTrigger("stay_3");
        case 0:
            return _shieldAnimator->SetTrigger("damage");
        default:
            return;
    }
}

void ComboView::PlayDamagAnimation() {
    _particleDamage->Play();
    Utility::StartScaleAnimation(*_shieldObj, 0.1f, 0.1f);
}

void ComboView::CheckNeedShowTutorial() {
    if (Profile().IsHaveFlag(kShieldTutorialFlag) || Dialogs().CountDialogs() > 0) return;
    _tutorialInfo = GameBoard::FindTutorial(kShieldTutorial);
}

void ComboView::CheckNeedEnableVisualParticleUnderShield() {
    _particleUnderShield->SetActive(Profile().IsHaveFlag(kShieldTutorialFlag));
}

void ComboView::StartSpark(std::size_t corner) {
    // StartSpark uses corners 1 and 3, so at least four must be linked; at() throws otherwise.
    Node* spark = Instantiate(_particleTemplate, *_cornersForParticle.at(corner));
    if (!spark) return;
    _runningParticles.emplace_back(spark);
    RunSpark(*spark, corner + 1, kLongSideTime);
}

void ComboView::RunSpark(Node& spark, std::size_t corner, float time) {
    spark.SetParent(*_cornersForParticle.at(corner % _cornersForParticle.size()));
    TweenMoveLocal(spark, {}, time).OnComplete(*this, [this, spark = Ref(spark), corner] {
        // The index keeps growing and is wrapped when a corner is looked up. A spark from corner 3
        // heads for 4, which is corner 0; 4 is even, so the next leg to corner 1 is a short side
        // of 0.5 seconds, and the one after it is long. The parity test relies on an even number
        // of corners.
        RunSpark(*spark, corner + 1, corner % 2 == 0 ? kShortSideTime : kLongSideTime);
    });
}

void ComboView::SetVisualParticlesIfNeed(bool needShow) {
    if (_runningParticles.empty()) return;
    // The sparks keep travelling while dimmed, because their tweens are left alone; they need no
    // new start when shown again.
    std::vector<Ref<Node>> emitters = _runningParticles;
    emitters.push_back(_particleUnderShield);
    for (const auto& emitter : emitters) {
        needShow ? Utility::PlayAllParticleSystems(*emitter)
                 : Utility::StopAllParticleSystems(*emitter, kDimmedLifetime);
    }
}

void ComboView::TryRemoveParticles(float time) {
    for (const auto& spark : std::exchange(_runningParticles, {})) {
        // Without this the tween's completion would send a spark that is about to be destroyed on
        // to its next corner.
        CancelTweens(*spark);
        Utility::StopAllParticleSystems(*spark, time);
        spark->DestroyAfter(kSparkRemovalDelay);
    }
    // This emitter belongs to the scene, so it is stopped but not destroyed, and it keeps its own
    // short lifetime whatever `time` is.
    Utility::StopAllParticleSystems(*_particleUnderShield, kUnderShieldLifetime);
}

void ComboView::SortParticles() {
    const auto sort = [this](Node& emitter, int order) {
        Utility::ChangeLayerAndSortingOrderFoParticle(emitter, _layerName, _sortingOrder + order);
    };
    for (const auto& spark : _runningParticles) sort(*spark, kParticlesOrder);
    sort(*_particleUnderShield, kParticlesOrder);
    sort(_particleDamage->GetNode(), kDamageOrder);
}

}  // namespace lake
