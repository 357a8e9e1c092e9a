#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/cards/CardNames.h"
#include "core/settings/CardTypes.h"
#include "platform/base/Callback.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Sorting.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Animator;
class Canvas;
class Card;
class CardMarker;
class Group;
class Image;
struct UndoNotice;

using CardList = std::vector<Ref<Card>>;

struct LockOptions {
    /// Locking greys the locked cards at once; otherwise the board recolours every card.
    bool changeColor = false;
};

/// Every card of a level, on the board or in a pile. It holds the flags that the board's rules read, carries out the
/// motions that they order, and passes the board's events on to its marker.
class Card final : public Component {
public:
    // --- What it is ---

    /// What the play rule reads; for a card without a face, its name in the level file.
    std::string Name;
    /// As written in the level file.
    std::string ImageStr;
    CardTypes Type = CardTypes::Simple;
    /// From 1, in the order in which the board's cards were made.
    int UnicalCardIdx = 0;
    int RenderQueue = 0;
    int BombHealthCount = 0;
    /// It belongs to the closed pile even when it is a joker, as the combo bar's prizes do.
    bool FromCombo = false;
    /// Undo put it back on the closed pile, so it keeps its face when it is drawn again.
    bool FromUndo = false;

    [[nodiscard]] bool IsJoker() const { return Name == kJokerName; }
    [[nodiscard]] bool IsColorCard() const { return Type == CardTypes::Red || Type == CardTypes::Black; }
    /// "red" or "black" for a colour card.
    [[nodiscard]] std::string GetCardValue() const;
    [[nodiscard]] std::string GetSuite() const { return SuitOfName(Name); }
    [[nodiscard]] CardColor GetCardColor() const { return ColorOfName(Name); }

    // --- Where it lies ---

    /// As laid out, on the card layer.
    Vec2 StartPos{};
    float StartScale = 1;
    /// Nothing lies on it.
    bool UpperCard = false;
    /// Inside the band of a tall board.
    bool CardWithinSightOf = true;

    [[nodiscard]] BoxCollider& Collider() const { return *_collider; }
    void DisableBoxColider();
    [[nodiscard]] bool IsIntersectedByCard(const Card& otherCard) const {
        return _collider->Touches(otherCard.Collider());
    }
    /// Whether the pointer is on it.
    [[nodiscard]] bool IsPointIn() const;
    /// Its highest and its lowest corner, in the world.
    [[nodiscard]] Vec2 GetTopPositionDummy() const;
    [[nodiscard]] Vec2 GetBottomPositionDummy() const;
    /// -1 when it reaches lower than the other, 1 when less low.
    [[nodiscard]] int CompareByLocationHeight(const Card& card) const;

    // --- Look ---

    [[nodiscard]] Animator& Anim() const { return *_anim; }
    [[nodiscard]] Group& GetGroup() const { return *_canvasGroup; }
    [[nodiscard]] Node& ShadowObj() const;
    void SetCardImage(SpriteRef sprite);
    void SetShadowImage(SpriteRef sprite);
    void DisableShadow();
    void EnableShadow();
    void SetCardVisible(bool isVisible);
    void SetAlphaCard(float alpha, bool smoothly);
    /// With `onlyCarrdAndShadow` the marker stays as it is.
    void SmoothlyChangeAlpha(bool onlyCarrdAndShadow, float to, float time, Callback<> oncomplite = {});
    /// Fades it, and then has the board discard it.
    void SmoothlyRemoveTheCard(float time);
    /// The grey level that the card is tinted to, or turning to: 1 is white.
    [[nodiscard]] float Tint() const { return _cardColor; }
    /// Grey for a covered or locked card, white for a free one. The marker may forbid either.
    void SetUnavailableColor(bool skipMarkerCheck = false);
    void SetAvailableColor(bool skipMarkerCheck = false);

    [[nodiscard]] int GetRenderOrder() const;
    void SetRenderOrder(int order);
    [[nodiscard]] SortingLayer GetSortingLayerName() const;
    void SetLayerName(SortingLayer layer);
    void SetRenderOrderBySibling();

    // --- Turning ---

    /// Face up.
    bool Opened = false;
    bool OnOpenAction = false;
    bool OnCloseAction = false;
    /// It may not turn face up yet.
    bool OpeningLock = false;
    bool NeedToLaunchAnimationOpeningCard = true;
    /// `OpenCard` reports the cards that touch it in place of itself.
    bool AfterOpeningSaveToUndoCardsOverlapped = false;

    /// A card without a name takes `cardName`.
    CardList OpenCard(std::string_view cardName, float delay);
    void OpenCardImmediate();
    /// Also calls off an opening under way. A card that is already leaving the board stays as it is.
    void CloseCard();
    /// Turns it over without any motion.
    void ChangeImageOnOpen();
    /// Shows its face anew, after its name has changed.
    void ChangeOpenedCardImage();
    /// Puts that side up without any motion.
    void ShowSide(bool faceUp);
    void SetCardAnim();

    // --- Motion ---

    bool OnFlyAction = false;
    /// In the world, and the side that it is dealt from: 1 right, -1 left.
    Vec2 PosToFlyOnStart{};
    int StartFlyDir = 1;
    /// It was covered on the open pile before it had landed there.
    bool NeedSwitchOffAfterFly = false;
    Tween FlyTween;
    Tween FocusTween;
    Tween RecalculationPositionInDeck;

    void StartBoardFly(float delay);
    /// The full turn and the swell that go with a flight of that length, from the angle `fromAngle`.
    void StartTumble(float flightTime, float fromAngle);
    /// Ends every motion where it stands, without its completion, and makes the card opaque.
    void StopMotion();
    void CheckNeedSwitchOffAfterFly();
    void PlayFlyToDeckAnimation(float delay);
    [[nodiscard]] float GetLenghtFlyToDeckAnimation() const;
    void PlayHideCardAnimation();
    /// The turn of a draw, and its undoing. Each gives the clip's length, after which it calls back.
    float StartChangeDeckCardAnim(Callback<Card&> onComplete, std::string_view triggerName, std::string_view animName);
    float StartUndo(Callback<> onComplete, std::string_view triggerName, std::string_view animName);
    void StartSkipMoveAction();
    void StartUnavailableAction();
    void ClickOnNotUpperCard();

    // --- Taps, boosters and tutorials ---

    /// Seconds for which it ignores taps.
    float IgnoreLeftTime = 0;
    /// A key or a lock that is paired already, or a combination that is complete: it leaves the board on its own.
    bool WillBeUnlocked = false;
    bool ForMagnet = false;
    /// The tutorial's tap target, which a tap reaches before any other card.
    bool ForTutorial = false;
    bool ForTutorialFocus = false;

    /// A locked card ignores taps and stays grey.
    [[nodiscard]] bool EnabledLockCard() const { return _enabledLockCard; }
    /// For a caller that recolours the cards itself.
    void SetLocked(bool value) { _enabledLockCard = value; }
    void SetLockCard(bool value, LockOptions options = {});
    /// A tap on it while it is free.
    void MakeClickOnCard();
    [[nodiscard]] bool CanBeRocket(bool onlyUpper) const;
    [[nodiscard]] bool CanDestroyByRocket() const;
    /// Queues the tutorial of its kind.
    void CheckNeedShowTutorial() const;

    // --- Its marker, and the events that it is told of ---

    void CreateCardMarkerIfNeed();
    /// Null for a card without one.
    [[nodiscard]] CardMarker* GetCardMarker() const { return _cardMarkerComponent.Get(); }
    template <class T>
    [[nodiscard]] T* GetSpecialMarkerComponent() const {
        return dynamic_cast<T*>(GetCardMarker());
    }

    void OnAllCardStartFlyCardCompleted();
    /// These three tell its marker, and answer whether it stepped on.
    bool CardFlewOnTheGameBord(Card& card);
    bool ChangedCardInDeck();
    bool FlyOpenCardToGameBoard();
    void MoveCardBehindBoardOnLoseLevel();
    void UndoActionCompleted();
    void MakeUndo(const UndoNotice& undo);
    void CardFlewIntoTheDeck();
    void CardFlewCompletedIntoTheDeck();

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;

    void TweenTint(float level);
    void StartTurn(std::string_view trigger, bool faceUp);
    /// At the point of a turn where the card stands on its edge.
    void PassTurningPoint();
    void StartOpen();
    void CardOpeningCompleted();
    void CardClosed();
    void MakeClickOnSimpleCard();
    void RefuseTap();

    Ref<Image> _image;
    Ref<Image> _shadowImage;
    Ref<Animator> _anim;
    Ref<Canvas> _canvas;
    Ref<Group> _canvasGroup;
    Ref<BoxCollider> _collider;
    Ref<Node> _markerDummyTrans;
    std::vector<Ref<Node>> _dummys;
    Ref<CardMarker> _cardMarkerComponent;
    /// The tint last asked for; -1 before the first.
    float _cardColor = -1;
    Tween _colorTween;
    Tween _openTween;
    /// The side that the running turn brings up.
    bool _turnsFaceUp = false;
    bool _enabledLockCard = false;
};

}  // namespace lake
