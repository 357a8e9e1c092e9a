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

    void Enlist(Component& component);
    void Run(ComponentList& list, void (Component::*hook)(), bool Component::*wanted);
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
    ComponentList _fixedSteppers;
    ComponentList _frameSteppers;
    ComponentList _lateSteppers;
    std::vector<Ref<Node>> _toDestroy;
    std::vector<std::unique_ptr<Node>> _destroyed;
};

}  // namespace lake
