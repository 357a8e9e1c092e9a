#pragma once

#include <string>
#include <vector>

#include "board/markers/StaggeredMarker.h"

namespace lake {

class Animator;
class Image;
class ParticleSystem;

/// A plate of values and suits to play. Its card can't be played, and leaves once all of them are ticked off.
class CombinationMarker final : public StaggeredMarker {
public:
    struct TaskInfo {
        /// A value or a suit.
        std::string _content;
        bool _completed = false;
        /// The played card that ticked it off, whose undo opens it again.
        Ref<Card> _cardUnlock{};
    };

    void Init() override;
    /// Its ticks are taken back by the card that made them, so it never answers that it stepped.
    bool CardFlewOnTheGameBord(Card& card) override;
    void CardKnockedOff(const Card& card) override;
    void MakeUndo(const UndoNotice& undo) override;
    void ParentCardStartOpen() override;
    void ParentCardOpeningCompleted() override {}
    void UnlockMarker() override;

    [[nodiscard]] const std::vector<TaskInfo>& Tasks() const { return _tasks; }

private:
    void Bind(Bindings& bindings) override;
    void EnableMarker() override;
    void DisableMarker() override;

    void InitializeTasks();
    void ShowTasks();
    void RefreshIcons();
    void TickTasks(const std::vector<std::string>& words, Card* playedCard);

    Ref<Animator> _rootAnimator;
    Ref<Animator> _healthAnimator;
    Ref<ParticleSystem> _sparkles;
    /// For each task its icon, and the tick that takes its place.
    std::vector<Ref<Image>> _taskIcons;
    std::vector<Ref<Node>> _taskChecks;
    std::vector<TaskInfo> _tasks;
    int _healthCountFromXML = 0;
    bool _wasUnlock = false;
};

}  // namespace lake
