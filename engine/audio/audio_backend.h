// What plays sound: SDL_mixer in the app, NullAudioBackend in tests. A clip is a name; the
// backend finds content/Sounds/<name>.wav, or content/Music/<name>.ogg or .wav.
// Volumes given here already include the source's volume and scale (they may exceed 1; clamp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using AudioSourceId = std::uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayOneShot(const std::string& clip, float volume) = 0;  // overlaps everything
  // The source plays clip from the start, replacing what it played.
  virtual void Play(AudioSourceId source, const std::string& clip, bool loop, float volume) = 0;
  virtual void Stop(AudioSourceId source) = 0;
  virtual void Pause(AudioSourceId source) = 0;
  virtual void Resume(AudioSourceId source) = 0;
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  virtual bool IsPlaying(AudioSourceId source) const = 0;  // false once a non-looping clip ends
  virtual void SetListenerVolume(float volume) = 0;        // 0..1 over everything
};

// Records every call, for tests; a non-looping clip "plays" until stopped.
class NullAudioBackend final : public AudioBackend {
 public:
  struct Call {
    std::string what;  // "PlayOneShot", "Play", "Stop", "Pause", "Resume", "SetVolume", "SetListenerVolume"
    std::string clip;
    AudioSourceId source = 0;
    float volume = 0;
    bool loop = false;
  };
  void PlayOneShot(const std::string& clip, float volume) override;
  void Play(AudioSourceId source, const std::string& clip, bool loop, float volume) override;
  void Stop(AudioSourceId source) override;
  void Pause(AudioSourceId source) override;
  void Resume(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(AudioSourceId source) const override;
  void SetListenerVolume(float volume) override;

  std::vector<Call> calls;
  std::vector<AudioSourceId> playing;
};

}  // namespace engine
