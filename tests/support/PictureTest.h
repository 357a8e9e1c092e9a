/*
 * Lets tests draw a template offscreen and read back single pixels. Show starts a new engine and
 * must come first; Run moves time on, and Draw renders the current state without moving it. The
 * display is made once and kept across engines, while the renderer is dropped with each engine and
 * made again by the next Draw.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/base/Diagnostics.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/OffscreenDisplay.h"
#include "platform/desktop/Paths.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

namespace lake {

// The plus turns each channel into an int, so failures print numbers and not characters.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

// Each channel may be off by 2, so 128 accepts 126 to 130; alpha is not compared.
MATCHER_P3(IsColor, red, green, blue, "") {
    return std::abs(arg.r - red) <= 2 && std::abs(arg.g - green) <= 2 && std::abs(arg.b - blue) <= 2;
}

/// A bare engine, for what draws or sounds. It gets a half-size display when it is first drawn.
class PictureTest : public testing::Test {
protected:
    void AddFile(std::string_view path, std::string_view bytes) const {
        std::filesystem::create_directories(FileAt(path).parent_path());
        std::ofstream(FileAt(path), std::ios::binary) << bytes;
    }
    [[nodiscard]] std::filesystem::path FileAt(std::string_view path) const { return _content / path; }

    /// Starts afresh with that template, and answers with its root.
    Node& Show(std::string_view xml, AudioDevice* audio = nullptr) {
        AddFile("templates/shown.xml", xml);
        // The renderer goes before the engine whose scene it draws. Nodes from an earlier Show are
        // gone after this.
        _renderer.reset();
        _engine.emplace(EngineOptions{.contentFolders = {_content.Path(), BuiltContentFolder()}, .audio = audio},
                        *_desktop.services);
        TakeProblems();
        return *Instantiate("shown", World::Get().Root());
    }
    void Stop() {
        _renderer.reset();
        _engine.reset();
    }

    void Run(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) _engine->RunFrame(seconds);
    }

    const Bitmap& Draw() {
        if (!_display) _display.emplace(Screen::Size() / 2.0f);
        if (!_renderer) _renderer.emplace(_display->Device());
        _renderer->Draw();
        // The reference is to the one stored frame, which the next Draw overwrites; copy it to
        // compare two.
        return _frame = _display->ReadPixels();
    }
    // Valid only after the first Draw, which makes the display.
    [[nodiscard]] const OffscreenDisplay& Display() const { return *_display; }
    /// Of the frame that was drawn last, at a point of the world.
    [[nodiscard]] Pixel At(int x, int y) const {
        // World units are halved for the half-size display, and y is flipped because rows count
        // downward. In a frame of 100 by 80, the point (20, 10) is the pixel (60, 35).
        return _frame.At(_frame.width / 2 + x / 2, _frame.height / 2 - y / 2);
    }

private:
    // Destroyed from the bottom up: the renderer goes before the engine and before the display
    // whose device it uses.
    TempFolder _content;
    TempFolder _data;
    DesktopServices _desktop = MakeDesktopServices({.dataFolder = _data.Path(), .offline = true, .quiet = true});
    std::optional<OffscreenDisplay> _display;
    std::optional<Engine> _engine;
    std::optional<Renderer> _renderer;
    Bitmap _frame;
};

}  // namespace lake
