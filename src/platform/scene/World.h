#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/Random.h"
#include "platform/scene/Node.h"

namespace lake {

/// The tree of nodes with its clock, and the steps of a frame that go through its components.
class World final : public Current<World> {
public:
    World(Vec2 screenSize, std::uint64_t seed);
    ~World();

    /// Above everything; as large as the screen.
    [[nodiscard]] Node& Root() const { return *_root; }
    /// The parent of the loaded scene. What hangs under `Root` beside it survives the loading of another.
    [[nodiscard]] Node& SceneRoot() const { return *_sceneRoot; }
    /// Replaces the scene by the template "Scenes/<name>" at the start of the next frame.
    void LoadScene(std::string name) { _sceneToLoad = std::move(name); }
    /// Counting the frame that loaded it as the first.
    [[nodiscard]] std::int64_t FramesSinceSceneLoad() const { return FrameClock.frame - _sceneLoadFrame + 1; }

    // --- The steps of a frame, in the order in which the engine runs them ---

    /// `countedSeconds` for `Time::CountedDelta`.
    void BeginFrame(float seconds, float countedSeconds);
    void RunFixedSteps();
    void RunFirstFrames();
    void RunFrame();
    void RunLateFrame();
    /// Destroys what asked for it and frees its memory.
    void EndFrame();

    void SendFocus(bool hasFocus);
    /// Destroys the lasting objects, while they can still reach the scene, and then the scene.
    void Clear();

    struct Clock {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        float countedDelta = 0;
        double now = 0;
        std::int64_t frame = 0;
    };

    Clock FrameClock;
    Rect SafeArea;
    Random SharedRandom;
    Random CosmeticRandom;

private:
    friend class Component;
    friend class Node;

    using ComponentList = std::vector<Ref<Component>>;

    /// The started components that want one of the steps, in the order in which they started. One that stops running
    /// leaves at the list's next run and comes back in its place when it runs again: most components wait, inactive,
    /// in hidden screens and closed dialogs, and a frame that went over them all would spend its time fetching them.
    struct Steppers {
        struct Entry {
            Ref<Component> component;
            std::uint64_t order = 0;
        };
        std::vector<Entry> entries;
        void (Component::*hook)();
        bool Component::*wanted;
        bool Component::*listed;
        /// While the list runs, the entry whose step is running.
        std::size_t at = 0;
        bool isRunning = false;
    };

    void Enlist(Component& component);
    /// Puts a started component that runs again back in the lists that it has left.
    void Relist(Component& component);
    static void Run(Steppers& list);
    void DestroyRequested();

    std::unique_ptr<Node> _root;
    Ref<Node> _sceneRoot;
    std::string _sceneToLoad;
    std::int64_t _sceneLoadFrame = 0;
    float _fixedTimeLeft = 0;

    ComponentList _unstarted;
    /// Whether one of them may have begun to run since the last first-frame pass; until one does, the pass would find
    /// nothing to start.
    bool _mayStart = false;
    std::uint64_t _startedCount = 0;
    Steppers _fixedSteppers{.hook = &Component::OnFixedStep,
                            .wanted = &Component::_wantsFixedStep,
                            .listed = &Component::_listedForFixedSteps};
    Steppers _frameSteppers{
        .hook = &Component::OnFrame, .wanted = &Component::_wantsFrame, .listed = &Component::_listedForFrames};
    Steppers _lateSteppers{.hook = &Component::OnLateFrame,
                           .wanted = &Component::_wantsLateFrame,
                           .listed = &Component::_listedForLateFrames};
    std::vector<Ref<Node>> _toDestroy;
    std::vector<std::unique_ptr<Node>> _destroyed;
};

}  // namespace lake
