/*
 * Feeds hand-made SDL events to a WindowInput and checks what the engine's Input reports in the
 * frames after them. Events only queue up a change: a test has to run a frame before it can see
 * one, and a press and its release are seen in separate frames.
 */
#include <SDL_events.h>

#include "platform/desktop/WindowInput.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

/// A window that shows the screen at half size, between bars 100 wide.
class WindowInputTest : public EngineTest {
protected:
    void SetUp() override {
        StartEngine();
        _input.SetView({740, 960}, {{100, 0}, {640, 960}});
    }

    void LeftButton(Uint32 type, int x, int y) {
        // SDL_Event is a union whose members all begin with the type, so filling in the button
        // member alone makes a whole event.
        _input.Handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void MoveMouse(int x, int y) { _input.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void HoldCtrl() { _input.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LCTRL, .mod = KMOD_LCTRL}}}); }
    void PressKey(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        _input.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = mod}}});
    }

private:
    WindowInput _input;
};

TEST_F(WindowInputTest, AClickWithinOneFrameIsAPressAndThenAReleaseAtItsPlaceOnTheScreen) {
    LeftButton(SDL_MOUSEBUTTONDOWN, 50, 100);
    LeftButton(SDL_MOUSEBUTTONUP, 50, 100);
    RunFrames(1);
    EXPECT_FALSE(Input::PointerWentDown()) << "beside the screen";

    LeftButton(SDL_MOUSEBUTTONDOWN, 505, 240);
    LeftButton(SDL_MOUSEBUTTONUP, 505, 240);
    RunFrames(1);
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_FALSE(Input::PointerWentUp());
    // The screen begins at x 100 and is shown at half size: (505 - 100) * 2 = 810 from the left
    // and 240 * 2 = 480 from the top. With the origin in the middle of 1080 x 1920 and y upwards,
    // that is (270, 480).
    EXPECT_EQ(Input::PointerPosition(), Vec2(270, 480));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(WindowInputTest, ADragWithCtrlIsAPinchThatLeavesNoFingerBehind) {
    const auto spread = [] {
        return glm::distance(Input::Touches().front().position, Input::Touches().back().position);
    };
    HoldCtrl();
    // This is the middle of the screen; the move below goes 100 window pixels up from it.
    LeftButton(SDL_MOUSEBUTTONDOWN, 370, 480);
    RunFrames(1);
    ASSERT_EQ(Input::Touches().size(), 2);
    const float start = spread();

    MoveMouse(370, 380);
    RunFrames(1);
    EXPECT_GT(spread(), start);

    // Ctrl is still held, so letting go of the button alone has to lift both fingers.
    LeftButton(SDL_MOUSEBUTTONUP, 370, 380);
    RunFrames(2);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(WindowInputTest, CtrlCAndCtrlInsertAreTheCopyKeyAndAPlainCIsNot) {
    const auto copies = [](bool expected) {
        // No key is ever released here, so a press must last one frame only, or the plain C would
        // still read as a copy.
        RunFrames(1);
        EXPECT_EQ(Input::KeyWentDown(Key::Copy), expected);
    };
    PressKey(SDLK_c, KMOD_LCTRL);
    copies(true);
    PressKey(SDLK_INSERT, KMOD_RCTRL);
    copies(true);
    PressKey(SDLK_c);
    copies(false);
    PressKey(SDLK_INSERT);
    copies(false);
}

}  // namespace
}  // namespace lake
