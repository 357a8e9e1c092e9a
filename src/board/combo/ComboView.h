#pragma once

#include <string>
#include <vector>

#include "board/cards/CardNames.h"
#include "platform/base/Math.h"
#include "platform/render/Sorting.h"
#include "platform/scene/Component.h"

namespace lake {

class Animator;
class ColorChanger;
class ComboController;
class ComboStepDot;
class Group;
class ParticleSystem;
class Text;
class TutorialInfo;

/// The combo bar on the board: its dots, the coming prizes, the pass's key and the shield. It lasts as long as the
/// scene, and each level binds it to a new controller.
class ComboView final : public Component {
public:
    // --- The row (ComboView.cpp) ---

    /// Also clears whatever the last level left on the bar.
    void Init(ComboController& controller, int maxSorting);
    void UpdateView(const std::vector<CardColor>& cardsColors);
    /// Gives the row as many dots as the next prize asks for.
    void UpdateBackView(bool needTween);

    void EnableComboBar(bool value);
    [[nodiscard]] bool IsBarEnabled() const;

    void SetSortingLayerName(SortingLayer layer);
    void SetSortingOrder(int sortingOrder);
    [[nodiscard]] int SortingOrderForCard() const { return _sortingOrder; }

    // --- Prizes (ComboViewPrizes.cpp) ---

    /// Where the prize cards and the key set off, in the world.
    [[nodiscard]] Vec2 IconPos() const;

    // --- The shield (ComboViewShield.cpp) ---

    void ShowShield();
    void HideShield();
    void SetcountLiveShield(int count);
    void SetShieldStayAnimation(int liveCount);
    void PlayDamagAnimation();
    [[nodiscard]] Node& Shield() const { return *_shieldObj; }

    void CheckNeedEnableVisualParticleUnderShield();
    void SetVisualParticlesIfNeed(bool needShow);
    /// No running spark lasts longer than `time`.
    void TryRemoveParticles(float time);

    /// Picks the shield's tutorial, which then starts once the shield has appeared.
    void CheckNeedShowTutorial();
    /// The tutorial that waits for the shield; null when none does.
    [[nodiscard]] const TutorialInfo* GetTutorialInfo() const { return _tutorialInfo; }

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;

    void UpdateDots(const std::vector<CardColor>& cardsColors);
    void SetBackSize(int steps, bool needTween);
    void UpdateX2Badge();
    void ShowX2Badge();
    void HideX2Badge();
    void ApplySorting();

    void ResetPrizes();
    void SpawnPrize();
    void SetPrizeIcon();
    /// A card for the first two prizes of a level, a joker from then on.
    [[nodiscard]] const std::string& GetIconTemplateByCurrentPrizeId(int prizeId) const;
    Node& CreatePrizeIcon(int prizeId, Node& dummy);
    void CheckNeedCreateBattlePassKey();
    void CheckNeedStartFlyBattlePassKey();

    void ResetShield();
    void OnShieldShown();
    void StartSpark(std::size_t corner);
    void RunSpark(Node& spark, std::size_t corner, float time);
    void SortParticles();

    Ref<Animator> _animator;
    Ref<ColorChanger> _colorChanger;
    Ref<Node> _backTrans;
    std::vector<Ref<ComboStepDot>> _comboStepDots;
    float _startPosX = 58;
    float _spacingX = 28;
    float _dotSizeX = 55;
    Ref<Group> _x2ComboObj;
    bool _x2ComboShown = false;

    Ref<Node> _iconCardBack;
    Ref<Animator> _prizeAnimator;
    Ref<Node> _activeDummy;
    Ref<Node> _nextDummy;
    std::string _cardIconTemplate;
    std::string _jokerIconTemplate;
    Ref<Node> _activeIcon;
    Ref<Node> _nextIcon;
    Ref<Node> _activeBattlePassKey;

    Ref<Node> _shieldObj;
    Ref<Animator> _shieldAnimator;
    Ref<Text> _countLiveShield;
    Ref<Node> _particleUnderShield;
    Ref<ParticleSystem> _particleDamage;
    std::string _particleTemplate;
    /// In the order in which the sparks run round the bar, from the upper left.
    std::vector<Ref<Node>> _cornersForParticle;
    std::vector<Ref<Node>> _runningParticles;
    const TutorialInfo* _tutorialInfo = nullptr;

    SortingLayer _layerName = SortingLayer::CardLayer;
    int _sortingOrder = 10;
    Ref<ComboController> _comboController;
};

}  // namespace lake
