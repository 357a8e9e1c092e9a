/*
 * Runs a source once without any device, where time alone ends a clip, and once against a fake
 * device that records which voices are still sounding and how loudly. The fixture builds each
 * source from a scene snippet and moves time on frame by frame.
 */
#include <map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"
#include "support/PictureTest.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class RecordingDevice final : public AudioDevice {
public:
    /// By voice, of those that weren't stopped.
    std::map<int, float> Volumes;
    bool IsSuspended = false;

    int Play(const AudioClip&, float volume) override {
        // Numbers start at 1 and are not reused, so a voice in the map can be traced to the call
        // that began it.
        Volumes[++_lastVoice] = volume;
        return _lastVoice;
    }
    void Stop(int voice) override { Volumes.erase(voice); }
    // Setting the volume of a stopped voice would put it back in the map, and so show up as an
    // extra entry.
    void SetVolume(int voice, float volume) override { Volumes[voice] = volume; }
    void SetPaused(int, bool) override {}
    void SetSuspended(bool suspended) override { IsSuspended = suspended; }
    void Unload(const AudioClip&) override {}

private:
    int _lastVoice = 0;
};

using AudioSourceTest = PictureTest;

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInRealTimeWithoutADevice) {
    // The file has only the marker that begins an Ogg page and no sound after it. It is reported
    // just like the absent one, hence two problems.
    AddFile("audio/broken.ogg", "OggS");
    auto& source = *Show(R"(<AudioSource name="Top"/>)").Get<AudioSource>();
    EXPECT_EQ(LoadAudioClip("broken"), nullptr);
    EXPECT_EQ(LoadAudioClip("absent"), nullptr);
    EXPECT_THAT(TakeProblems().missing, SizeIs(2));

    const AudioClipRef theme = LoadAudioClip("music/theme_1");
    ASSERT_TRUE(theme);
    ASSERT_NEAR(LengthOf(*theme), 120, 60);
    // Game time stands still, yet the clip must go on. For a clip of 120 s, the 2 s paused don't
    // count, 1199 steps reach 119.9 s, and three more pass the end.
    Time::SetScale(0);
    source.Play(theme);
    source.SetPaused(true);
    Run(0.1f, 20);
    source.SetPaused(false);
    Run(0.1f, static_cast<int>(LengthOf(*theme) * 10) - 1);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f, 3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NewClipReplacesTheOldButNotTheOneShotsAndAllEndWithTheSource) {
    RecordingDevice device;
    Node& node = Show(R"(<AudioSource name="Top"/>)", &device);
    auto& source = *node.Get<AudioSource>();
    source.Play(LoadAudioClip("music/theme_1"));
    source.PlayOneShot(LoadAudioClip("sounds/coins"));
    source.Play(LoadAudioClip("music/theme_2"));
    source.SetVolume(0.5f);
    // The second Play stopped voice 1. The coins (2) and the new theme (3) remain, and the volume
    // reaches both.
    EXPECT_THAT(device.Volumes, ElementsAre(Pair(2, 0.5f), Pair(3, 0.5f)));

    Engine::Get().SetFocus(false);
    EXPECT_TRUE(device.IsSuspended);
    node.DestroyImmediately();
    EXPECT_THAT(device.Volumes, IsEmpty());
    // The device is a local and dies before the fixture does, so everything is stopped while it
    // still exists.
    Stop();
}

}  // namespace
}  // namespace lake
