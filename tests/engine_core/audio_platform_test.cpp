/*
 * Runs the audio, link and rewarded-video services of a default Runtime and checks what comes out
 * at the far end. Each test casts the service to its null, recording or scripted type, so that the
 * calls it received can be read back or its next result arranged. No test passes in a platform of
 * its own, so the casts hold only while a plain Runtime supplies those types.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/null_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

TEST(Audio, SourcesReachTheBackendWithTheirVolumes) {
  Runtime runtime;
  auto& backend = static_cast<NullAudioBackend&>(runtime.audio().backend());
  Node& node = runtime.scenes().root().AddChild("Music");
  auto& music = node.AddComponent<AudioSource>();
  music.clip = AudioClip{"day"};
  music.loop = true;
  music.SetVolume(0.5f);
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  music.PlayOneShot(AudioClip{"coin"}, 12);
  music.SetMute(true);
  music.PlayOneShot(AudioClip{"coin"});  // a muted source stays silent
  // The listener volume is clamped before it is recorded: 3 arrives as 1, whereas the one-shot's
  // 0.5 * 12 = 6 arrives whole.
  runtime.audio().SetListenerVolume(3);
  Destroy(node);
  runtime.AdvanceFrames(1);

  ASSERT_GE(backend.calls.size(), 5u);
  EXPECT_EQ(backend.calls[1].what, "Play");
  EXPECT_EQ(backend.calls[1].clip, "day");
  EXPECT_TRUE(backend.calls[1].loop);
  EXPECT_FLOAT_EQ(backend.calls[1].volume, 0.5f);
  EXPECT_EQ(backend.calls[2].what, "PlayOneShot");
  EXPECT_FLOAT_EQ(backend.calls[2].volume, 6) << "the scale is passed on; the backend clamps";
  // The mute arrives as volume 0, and the muted one-shot leaves no entry, or it would sit at index
  // 4 ahead of the listener call.
  EXPECT_EQ(backend.calls[3].what, "SetVolume");
  EXPECT_FLOAT_EQ(backend.calls[3].volume, 0);
  EXPECT_EQ(backend.calls[4].what, "SetListenerVolume");
  EXPECT_FLOAT_EQ(backend.calls[4].volume, 1);
  EXPECT_EQ(backend.calls.back().what, "Stop") << "a destroyed source stops";
  EXPECT_TRUE(backend.playing.empty());
}

TEST(Platform, OnlyAddressesWithASchemeOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/page?a=1&b=2", true}, {"bazaar://details?id=ir.tarvix", true},
      {"tg://resolve?domain=tarvix", true},       {"mailto:team@example.org", true},
      {"--help", false},                          {"-https://x", false},
      {"example.org", false},                     {"", false},
      {"https://a\nb", false},                    {"1http://x", false},
  };
  Runtime runtime;
  auto& urls = static_cast<RecordingUrlOpener&>(*runtime.platform().urls);
  for (const Case& c : cases) EXPECT_EQ(urls.Open(c.url), c.opens) << c.url;
  // Four rows are accepted, so a refused address must not be recorded either.
  EXPECT_EQ(urls.opened.size(), 4u);
}

TEST(Platform, TheScriptedAdNetworkReportsEachStep) {
  Runtime runtime;
  auto& video = *runtime.platform().rewardedVideo;
  std::string steps;
  video.SetCallbacks({.onLoaded = [&] { steps += "loaded "; },
                      .onFailedToLoad = [&](const std::string&) { steps += "failed "; },
                      .onOpening = [&] { steps += "opening "; },
                      .onEarnedReward = [&](const std::string&, double) { steps += "reward "; },
                      .onClosed = [&] { steps += "closed "; }});
  static_cast<ScriptedRewardedVideo&>(video).failNextLoad = true;
  video.Load("unit");
  video.Show();  // nothing loaded: nothing shown
  // The failure flag covers one load, so this second one succeeds.
  video.Load("unit");
  video.Show();
  EXPECT_EQ(steps, "failed loaded opening reward closed ");
  // One load pays for one showing.
  EXPECT_FALSE(video.IsLoaded());
}

}  // namespace
}  // namespace engine
