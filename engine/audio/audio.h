// Clips, players and the listener volume.
//
//   auto& music = node.AddComponent<AudioSource>();
//   music.clip = AudioClip{"day_music"};  music.loop = true;  music.Play();
//   effects.PlayOneShot(AudioClip{"coin"}, 0.8f);
//   CurrentAudio().SetListenerVolume(0);   // mute everything
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace engine {

struct AudioClip {
  std::string name;  // file name under content/Sounds or content/Music, without extension
  bool empty() const { return name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

class Audio {
 public:
  explicit Audio(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  void SetListenerVolume(float volume);  // clamped to 0..1
  float listenerVolume() const { return listenerVolume_; }
  AudioSourceId NewSourceId() { return nextSource_++; }

 private:
  std::unique_ptr<AudioBackend> backend_;
  float listenerVolume_ = 1;
  AudioSourceId nextSource_ = 1;
};

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;

  void Play();                                       // clip from the start
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);  // volume × volumeScale
  bool isPlaying() const;
  float volume() const { return volume_; }
  void SetVolume(float volume);                      // 0..1, also for what is playing
  bool mute() const { return mute_; }
  void SetMute(bool mute);                           // silences the source; it keeps playing

  void Awake() override;
  void OnDisable() override;                         // stops
  AudioSourceId id() const { return id_; }

 private:
  float EffectiveVolume() const { return mute_ ? 0 : volume_; }
  AudioSourceId id_ = 0;
  float volume_ = 1;
  bool mute_ = false;
  bool paused_ = false;
};

Audio& CurrentAudio();

}  // namespace engine
