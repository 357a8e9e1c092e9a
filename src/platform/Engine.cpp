/*
 * Holds the platform's systems together and fixes the order in which they are built, stepped and
 * torn down. RunFrame takes one frame through input, services, physics steps, components,
 * animation and late updates, and does nothing while the focus is away. SetFocus flips that state
 * and brings input, audio and the world in line with it.
 */
#include "platform/Engine.h"

#include "platform/animation/AnimatorRunner.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/Line.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/atlas/SpriteLibrary.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/text/Fonts.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Mask.h"

namespace lake {

namespace {

// Adds the platform's component types to those the game passed in, so that the templates get a
// single registry with both.
ComponentRegistry WithPlatformComponents(ComponentRegistry registry) {
    registry.Add<Animator>("Animator");
    registry.Add<AudioSource>("AudioSource");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<Column>("Column");
    registry.Add<FitText>("FitText");
    registry.Add<Group>("Group");
    registry.Add<IgnoreLayout>("IgnoreLayout");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<Line>("Line");
    registry.Add<Mask>("Mask");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<Row>("Row");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<TapBlocker>("TapBlocker");
    registry.Add<Text>("Text");
    registry.Add<Toggle>("Toggle");
    return registry;
}

}  // namespace

/// Each may use those above it, also while it is destroyed.
struct Engine::Systems {
    // Members are built in the order of their declaration below, whatever the order of this list.
    explicit Systems(EngineOptions options)
        : resources(options.contentFolders),
          audio(options.audio),
          templates(WithPlatformComponents(std::move(options.components))),
          world(options.screenSize, options.seed) {}

    Resources resources;
    SpriteLibrary sprites;
    Fonts fonts;
    AudioLibrary audio;
    Templates templates;
    Input input;
    PointerRouter pointerRouter;
    AnimatorRunner animators;
    TweenRunner tweens;
    World world;
};

Engine::Engine(EngineOptions options, Services& services)
    : _services(services), _systems(std::make_unique<Systems>(std::move(options))) {}

Engine::~Engine() {
    // Clears the world while the engine and its systems are still whole, before the destruction of
    // members begins.
    _systems->world.Clear();
}

void Engine::RunFrame(float seconds, float countedSeconds) {
    // Leaves before the services are polled, so their answers wait for the focus as well.
    if (!_hasFocus) return;
    Systems& systems = *_systems;

    systems.world.BeginFrame(seconds, countedSeconds);
    systems.input.BeginFrame();
    systems.pointerRouter.RunFrame();
    _services.Poll();
    systems.world.RunFixedSteps();
    // Whatever the service answers or the fixed steps have made gets its first frame before its
    // first ordinary one.
    systems.world.RunFirstFrames();
    systems.world.RunFrame();
    // Animators and tweens come after the components' own frame, so their values win over what was
    // set there. The late frame then sees the moved nodes.
    systems.animators.RunFrame();
    systems.tweens.RunFrame();
    // What was made since the first pass is set up before it is first drawn.
    systems.world.RunFirstFrames();
    systems.world.RunLateFrame();
    systems.world.EndFrame();
}

void Engine::SetFocus(bool hasFocus) {
    // A repeated report of the same state must not cancel a press that is under way.
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    _systems->pointerRouter.Cancel();
    _systems->input.Reset();
    _systems->audio.SetSuspended(!hasFocus);
    // Told last, so that handlers find input already reset and audio already switched.
    _systems->world.SendFocus(hasFocus);
}

}  // namespace lake
