// The SDL_mixer backend on SDL's dummy audio device.
#include "engine/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/util/debug_log.h"
#include "engine/util/temporary_folder.h"

namespace {

// A second of 16-bit mono silence at 22050 Hz.
void WriteWav(const std::filesystem::path& file) {
  const std::uint32_t rate = 22050, bytes = rate * 2;
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own eight leading bytes: 4 for WAVE, 24 for the format chunk and
  // 8 for the data header make 36, plus 44100 bytes of samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  const std::string silence(bytes, '\0');
  out.write(silence.data(), bytes);
}

class MixerAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(content_.Path() / "Sounds");
    WriteWav(content_.Path() / "Sounds" / "coin.wav");
    audio_.emplace(content_.Path());
    ASSERT_TRUE(audio_->enabled());
    // SDL_mixer stamps a pause with SDL's tick count, and a pause at tick 0 reads as none; the
    // count starts again whenever an earlier test has shut SDL down.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
  }
  engine::TemporaryFolder content_;
  std::optional<engine::sdl::MixerAudio> audio_;
};

TEST_F(MixerAudioTest, SourcePlaysPausesResumesAndStops) {
  audio_->Play(1, "coin", true, 0.5f);
  EXPECT_TRUE(audio_->IsPlaying(1));
  EXPECT_FALSE(audio_->IsPlaying(2));
  audio_->Pause(1);
  EXPECT_FALSE(audio_->IsPlaying(1));
  audio_->Resume(1);
  EXPECT_TRUE(audio_->IsPlaying(1));
  audio_->Play(1, "coin", false, 1);  // replaces what it played, on the same channel
  // With -1 SDL_mixer counts the busy channels, so 1 shows that the earlier loop is not still
  // running beside the new clip.
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio_->Stop(1);
  EXPECT_FALSE(audio_->IsPlaying(1));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, MissingClipIsReportedOnceAndStaysSilent) {
  engine::ScopedLogCapture log;
  audio_->Play(1, "nothing", false, 1);
  audio_->PlayOneShot("nothing", 1);
  EXPECT_FALSE(audio_->IsPlaying(1));
  EXPECT_EQ(Mix_Playing(-1), 0);
  // Two requests failed, one for a source and one as a one-shot, yet they share a single log line.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("nothing"));
}

}  // namespace
