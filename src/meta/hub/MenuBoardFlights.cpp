/*
 * Flies rewards, stars and build particles between levels, dialogs, build objects and the HUD. A
 * level's rewards form a chain: their number fixes the row they appear in, TryStartFlyingItem
 * launches one, and StartFlyingItem schedules the next attempt. One counter for these items and
 * one for build particles tell when everything has landed, and CheckAllItemsFlyingCompleted then
 * refreshes the event icons and gives control back to the player. Rewards launched from dialogs do
 * not raise either counter here and report through their own callbacks.
 */
#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Canvas.h"
#include "shop/offers/OffersController.h"

namespace lake {

namespace {

constexpr std::string_view kFlyStarTemplate = "Prefabs/Interface/fly_star";
constexpr std::string_view kFlyTournamentStarTemplate = "Prefabs/Interface/fly_tournament_star";

constexpr std::string_view kStarSound = "click_on_right_card/click_on_right_card_3";

constexpr float kBowLeft = 90;
constexpr float kBowRight = -90;
constexpr int kFlightOrder = 1000;
/// Rewards grow smaller on their way.
constexpr float kLandingScale = 0.75f;

constexpr float kSlotWidth = 150;
/// The next reward of a level appears when this much of the last one's appearance has played.
constexpr float kNextRewardShare = 0.9f;

constexpr float kDialogCoinScaleTime = 0.5f;
constexpr float kDialogRewardShrinkTime = 0.2f;

constexpr float kQuestStarGrowTime = 0.3f;
constexpr float kQuestStarScale = 0.6f;

constexpr float kBuildParticlesDelay = 0.5f;
constexpr float kBuildParticlesBow = 0.5f;
constexpr float kBuildParticlesLinger = 5;

/// Null without the template.
Node* MakeFlyingItem(std::string_view templatePath, Vec2 position, SortingLayer layer) {
    Node* item = Instantiate(templatePath, Carousel()->GetScreenByType(TypeScreen::MAIN_MENU)->Root());
    if (!item) return nullptr;
    item->SetPosition(position);
    // A canvas of its own lets the item be sorted separately from the screen it is attached to.
    item->GetOrAdd<Canvas>().SortAt(layer, kFlightOrder);
    return item;
}

}  // namespace

// --- A level's rewards ---

void MenuBoard::CalculateCountItemsWillBeFlying() {
    // The star keeps two more slots for the tips and the keys, whether or not they will fly.
    constexpr int kStarSlots = 3;
    _countItemsAlreadyFlying = 0;
    // Coins and a star give 1 + 3 = 4 slots. StartFlyingItem centres the row on this number, so it
    // has to be known before the first item appears.
    _countItemsWillBeFlying =
        (NeedCoinsFlyAction ? 1 : 0) + (NeedStarFlyTournament ? 1 : 0) + (NeedStarFlyAction ? kStarSlots : 0);
}

// Starts at most one reward per call, in the order coins, star, tournament star, event item. Each
// flag is cleared as it is read, so the next call moves on to the next reward.
void MenuBoard::TryStartFlyingItem() {
    if (std::exchange(NeedCoinsFlyAction, false)) {
        Flight flight = FlightToCoinCounter();
        flight.curveAngle = kBowLeft;
        StartFlyingItem(kFlyCoinTemplate, flight);
    } else if (std::exchange(NeedStarFlyAction, false)) {
        StartFlyStarToHud();
    } else if (std::exchange(NeedStarFlyTournament, false)) {
        StartFlyStarToTournament();
    } else {
        TryStartFlyingEventItem();
    }
}

// The caller may change the bow, the delay and the callbacks; the counter runs up only on arrival,
// so it does not get ahead of the coin.
Flight MenuBoard::FlightToCoinCounter() {
    return {.to = HudCoinsPosition(),
            .curveAngle = kBowRight,
            .target = _hudCoinTrans,
            .onArrive = {*this, [this] { SetCoinsCountLabel(true); }}};
}

void MenuBoard::StartFlyStarToHud() {
    const auto count = [this] {
        PlaySound(kStarSound);
        ChangePlayButtonLevelId();
        SetStarsCountLabel(true);
    };
    StartFlyingItem(kFlyStarTemplate, {.to = _hudStarTrans->Position(),
                                       .curveAngle = kBowRight,
                                       .target = _hudStarTrans,
                                       .onArrive = {*this, count}});
}

void MenuBoard::StartFlyStarToTournament() {
    const Ref<TournamentButtonAbstract> button = Tournaments()->GetTournamentButtonByType(TournamentType::Daily);
    // The tournament flag is already cleared here, so this second attempt goes on to the event
    // items and cannot loop.
    if (!button) return TryStartFlyingItem();

    const auto showPlace = [button] {
        button->EnableUpdate = true;
        button->UpdateButton();
    };
    StartFlyingItem(kFlyTournamentStarTemplate, {.to = button->GetNode().Position(),
                                                 .curveAngle = kBowRight,
                                                 .target = button->GetNode(),
                                                 .onComplete = {*button, showPlace}});
}

void MenuBoard::StartFlyingItem(std::string_view templatePath, Flight flight) {
    // Slots are counted from the middle of the row. With 4 expected items they are -1.5, -0.5, 0.5
    // and 1.5, which puts the items at x = -225, -75, 75 and 225; a single item sits at 0.
    const float slot =
        static_cast<float>(_countItemsAlreadyFlying) - static_cast<float>(_countItemsWillBeFlying - 1) / 2;
    Node* item = MakeFlyingItem(templatePath, {slot * kSlotWidth, 0}, SortingLayer::InterfaceLayer);
    // Leaving before the counters change matters: an item that was never made would not land, and
    // the air count would stay above zero.
    if (!item) return;
    ++_countItemsAlreadyFlying;
    ++_countItemsInAir;

    auto* animator = item->Get<Animator>();
    flight.delay = Utility::GetAnimLength(animator, "unhide");
    if (animator) animator->SetTrigger("unhide");
    // The caller's step is copied into the lambda before the assignment replaces it. The air count
    // drops first, so the last item to land finds it at zero in the check, and the check comes
    // after the caller's step has updated the HUD.
    flight.onArrive = {*this, [this, ownStep = flight.onArrive] {
                           --_countItemsInAir;
                           ownStep();
                           CheckAllItemsFlyingCompleted();
                       }};
    TweenScale(*item, item->Scale() * kLandingScale, kFlightTime).After(flight.delay);
    StartFlight(*item, flight);
    // With an appearance of 0.5 s the next item is tried at 0.45 s, while this one takes off at
    // 0.5 s. A following reward is therefore in the air count before this one lands, and the check
    // does not pass between two rewards.
    DelayedCall(*this, flight.delay * kNextRewardShare, [this] { TryStartFlyingItem(); });
}

bool MenuBoard::CheckFlyingItem() const {
    return _countItemsInAir > 0 || _countflyParticlesAfterBuild > 0;
}

void MenuBoard::CheckAllItemsFlyingCompleted() {
    // Each landing calls this, as does the end of the HUD's slide in; only the call that finds
    // nothing in the air goes on.
    if (CheckFlyingItem()) return;
    SetBuildButtonVisual();
    // Each of these ends with the HUD's return, and what is due comes then.
    if (!IsEnabled() || _movingToNextLocation || _dialogCompletedWillBeShown) return;

    UpdateVisibleTipsRushIcon();
    UpdateVisibleBattlePassIcon();
    _offersController->CheckNeedShowDialogAfterCreateOfferButton();
    // The calls above may have opened a dialog or started an icon's animation, so the carousel and
    // the scene are released only if neither is in the way.
    if (Dialogs().CountDialogs() == 0 && IsTipsRushIconIdle()) {
        Carousel()->SetEnable(true);
        SceneBoard()->SetLayersBlocked(false);
    }
    CheckNeedPrompts();
}

// --- A dialog's rewards ---

void MenuBoard::StartFlyReward(Node& reward, RewardTarget target, float delay, Callback<> onComplete) {
    const bool isCoin = target == RewardTarget::CoinCounter;
    // Rewards other than coins head for the stored resting place of the play button, which does
    // not depend on where its slide is at the moment.
    Flight flight = isCoin ? FlightToCoinCounter()
                           : Flight{.to = _playButtonStartPos, .curveAngle = kBowLeft, .target = _playSlide.Target};
    flight.delay = delay;
    flight.shrinkTime = kDialogRewardShrinkTime;
    flight.onComplete = std::move(onComplete);
    StartFlightAboveDialogs(reward, flight);
    if (isCoin) TweenScale(reward, kLandingScale, kDialogCoinScaleTime);
}

void MenuBoard::StartFlyCoinsToHud(Node& coinObj, float delay, Callback<> onComplete) {
    Flight flight = FlightToCoinCounter();
    flight.delay = delay;
    // The counting step is moved out of onArrive, which is left empty so that the coins are not
    // counted twice. It now runs when the flight completes, just before the caller's callback.
    flight.onComplete = {*this, [count = std::exchange(flight.onArrive, {}), onComplete = std::move(onComplete)] {
                             count();
                             onComplete();
                         }};
    StartFlightAboveDialogs(coinObj, flight);
    TweenScale(coinObj, kLandingScale, kDialogCoinScaleTime);
}

// --- Building ---

void MenuBoard::StartFlyStarToQuestObject(Node& starObj, Callback<> onCompleted) {
    Node* star = MakeFlyingItem(kFlyStarTemplate, _hudStarTrans->Position(), SortingLayer::DialogLayer);
    if (!star) return;
    star->Get<Animator>()->SetTrigger("stay");
    // The star starts invisible, grows to full size in 0.3 s, and then shrinks to 0.6 while it
    // turns and flies.
    star->SetScale(0);

    const Flight flight{.to = starObj.Position(),
                        .curveAngle = kBowRight,
                        .shrinkEase = Ease::InOutExpo,
                        .target = starObj,
                        .onArrive = {*this, [] { PlaySound(kStarSound); }},
                        .onComplete = std::move(onCompleted)};
    // The flight is captured by value because it starts only after this method has returned. The
    // callback belongs to the star and is bound to its lifetime.
    TweenScale(*star, 1, kQuestStarGrowTime).WithEase(Ease::OutBack).OnComplete(*star, [star, flight] {
        TweenScale(*star, kQuestStarScale, kFlightTime);
        Utility::RotationZ(*star, star->Angle(), 360, kFlightTime);
        StartFlight(*star, flight);
    });
}

void MenuBoard::MoveParticlesAfterBuild(const std::vector<Node*>& rootObjs, bool needFlyParticles) {
    // Without particles there is no landing to wait for, so the bar jumps to the new progress at
    // once.
    if (!needFlyParticles) {
        SetBuildProgress(false);
        return;
    }
    for (const Node* piece : rootObjs) {
        Node* particle = Instantiate(GameResources::Instance().FlyAfterBuildParticlesTemplate(), InterfaceLayer());
        if (!particle) return;
        ++_countflyParticlesAfterBuild;

        const Vec2 from = piece->Position();
        particle->SetPosition(from);
        // Pieces right of the centre bend one way, those at or left of it the other: x = 120 takes
        // kBowRight, x = 0 takes kBowLeft.
        const BezierPath path =
            Utility::BuildFlyCurve(from, _buildButtonStartPos, from.x > 0 ? kBowRight : kBowLeft, kBuildParticlesBow);
        TweenAlongPath(*particle, path, kFlightTime)
            .After(kBuildParticlesDelay)
            .OnComplete(*particle, [this, particle, isFirst = piece == rootObjs.front()] {
                OnBuildParticleArrived(*particle, isFirst);
            });
    }
}

void MenuBoard::OnBuildParticleArrived(Node& particle, bool isFirst) {
    if (isFirst) {
        SetBuildProgress(true);
        // This comes before the particle count drops, so AnswersTaps still sees a complete
        // location with particles in flight and goes on refusing taps.
        if (IsLocationComplete()) StartLocationCompleteDialog();
    }
    Utility::StopAllParticleSystems(particle, kBuildParticlesLinger);
    particle.DestroyAfter(kBuildParticlesLinger);
    // The count drops on arrival and not on destruction, so the 5 s left for the emitted particles
    // to fade do not hold up the player.
    --_countflyParticlesAfterBuild;
    CheckAllItemsFlyingCompleted();
}

}  // namespace lake
