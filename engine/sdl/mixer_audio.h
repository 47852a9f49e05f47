// The audio backend on SDL_mixer. Clips are decoded whole on first use (content/Sounds/<name>.wav,
// else content/Music/<name>.ogg or .wav); each source plays on a channel of its own, one-shots
// on the rest. Without an audio device it stays silent and says so once in the log.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

class MixerAudio final : public AudioBackend {
 public:
  explicit MixerAudio(std::filesystem::path contentFolder);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void PlayOneShot(const std::string& clip, float volume) override;
  void Play(AudioSourceId source, const std::string& clip, bool loop, float volume) override;
  void Stop(AudioSourceId source) override;
  void Pause(AudioSourceId source) override;
  void Resume(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(AudioSourceId source) const override;
  void SetListenerVolume(float volume) override;

  bool enabled() const { return open_; }

 private:
  Mix_Chunk* Clip(const std::string& name);  // null (logged once) when missing or unreadable
  int FreeSourceChannel() const;             // -1 when every source channel is taken

  std::filesystem::path content_;
  bool open_ = false;
  std::map<std::string, ChunkPtr> clips_;  // null entries remember clips that failed
  std::map<AudioSourceId, int> channels_;
};

}  // namespace engine::sdl
