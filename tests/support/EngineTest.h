/*
 * Gives tests an engine on quiet, offline services with a manual clock, reading content that the
 * test passes in as text. StartEngine comes before Scene and RunFrames, which reach the engine and
 * its world through their global access points.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/base/Diagnostics.h"
#include "platform/base/Files.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Paths.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

namespace lake {

/// The platform alone, without the game, on content files that the test writes.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    void StartEngine(const std::map<std::string, std::string>& files = {}, ComponentRegistry components = {}) {
        // The old engine goes first, so two never exist at once. Files written for an earlier
        // start stay in the folder.
        _engine.reset();
        for (const auto& [path, text] : files) {
            const std::filesystem::path file = _folder / ("content/" + path);
            std::filesystem::create_directories(file.parent_path());
            WriteFile(file, text);
        }
        _engine = std::make_unique<Engine>(EngineOptions{.contentFolders = {_folder / "content", BuiltContentFolder()},
                                                         .components = std::move(components)},
                                           *_desktop.services);
        // Drops what was reported while starting, so a test sees only its own problems.
        TakeProblems();
    }

    static Node& Scene() { return World::Get().SceneRoot(); }
    static void RunFrames(int count, float seconds = kFrame) {
        for (int frame = 0; frame < count; ++frame) Engine::Get().RunFrame(seconds);
    }

private:
    // The order matters: the services are built on a path in the folder and the engine refers to
    // the services, so members are destroyed from the engine back.
    TempFolder _folder;
    DesktopServices _desktop =
        MakeDesktopServices({.dataFolder = _folder / "data", .offline = true, .manualClock = true, .quiet = true});
    std::unique_ptr<Engine> _engine;
};

}  // namespace lake
