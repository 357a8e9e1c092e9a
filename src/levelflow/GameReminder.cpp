/*
 * Makes a button beat after a wait, then again after each further delay. CheckNeedGameReminder
 * decides whether the reminder applies and starts the countdown, which the frame update runs down.
 * The size taken on the first frame is the base of the beats and what a cancel restores.
 */
#include "levelflow/GameReminder.h"

#include <cmath>

#include "core/Game.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace lake {

namespace {

constexpr float kBeats = 2;
constexpr float kBeatTime = 0.4f;
constexpr float kBeatGrowth = 0.1f;

}  // namespace

Tween TweenBeats(Node& node, Vec2 restScale, Vec2 growth, float beats, float time) {
    // The doubled distance to the nearest whole number makes a triangle wave: 0 at beat 0, 1 at
    // 0.5 and 0 again at 1. With a growth of 0.1, beat 0.25 gives a scale of 1.05.
    return TweenValue(node, 0, beats, time, [beating = Ref(node), restScale, growth](float beat) {
        beating->SetScale(restScale + growth * (2 * std::abs(beat - std::round(beat))));
    });
}

void GameReminder::CheckNeedGameReminder() {
    const GameSettings& settings = Settings();
    const int level = Profile().CurrentLevelId;
    _needGameReminder = level >= settings.GameReminderFromLevel && level <= settings.GameReminderToLevel &&
                        Profile().IsHaveFlag("tutorial_generator_coins") && !IsLevelStartOver();
    _leftTimeToGameReminder = settings.GameReminderPreDelay;
}

void GameReminder::CancelGameReminderIfNeed() {
    // The scale goes back before the cancel, since the tween no longer tests as running
    // afterwards.
    if (_gameReminderTween) GetNode().SetScale(_restScale);
    _gameReminderTween.Cancel();
}

void GameReminder::OnFirstFrame() {
    _restScale = GetNode().Scale();
}

bool GameReminder::IsLevelStartOver() const {
    return KeepsStillUnderLevelStart && Dialogs().GetDialogByType(DialogType::LevelStart);
}

void GameReminder::OnFrame() {
    UpdateLeftTimeToGameReminder();
}

void GameReminder::UpdateLeftTimeToGameReminder() {
    if (!_needGameReminder) return;
    _leftTimeToGameReminder -= Time::Delta();
    if (_leftTimeToGameReminder > 0) return;
    // The wait restarts even if the beat is then skipped.
    _leftTimeToGameReminder = Settings().GameReminderDelay;
    MakeGameReminder();
}

void GameReminder::MakeGameReminder() {
    if (IsLevelStartOver() || _gameReminderTween) return;
    _gameReminderTween = TweenBeats(GetNode(), _restScale, Vec2(kBeatGrowth), kBeats, kBeats * kBeatTime);
}

}  // namespace lake
