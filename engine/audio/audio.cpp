/*
 * Forwards each source's playback to the current backend under an id drawn in Awake. Until then
 * the id is 0 and Play, Stop and Pause do nothing, though volume and mute are kept for a later
 * Play.
 */
#include "engine/audio/audio.h"

#include <algorithm>

namespace engine {

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

void Audio::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.f, 1.f);
  backend_->SetListenerVolume(listenerVolume_);
}

void AudioSource::Awake() {
  // Must come before Play, which returns while the id is 0.
  id_ = CurrentAudio().NewSourceId();
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::Play() {
  if (clip.empty() || !id_) return;
  paused_ = false;
  CurrentAudio().backend().Play(id_, clip.name, loop, EffectiveVolume());
}

void AudioSource::Stop() {
  if (!id_) return;
  paused_ = false;
  CurrentAudio().backend().Stop(id_);
}

void AudioSource::Pause() {
  if (!id_ || !isPlaying()) return;
  paused_ = true;
  CurrentAudio().backend().Pause(id_);
}

void AudioSource::UnPause() {
  if (!id_ || !paused_) return;
  paused_ = false;
  CurrentAudio().backend().Resume(id_);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (oneShot.empty() || mute_) return;
  // No source id is passed, so a later Stop or SetVolume cannot single this sound out; volume 0.5
  // at scale 0.8 gives 0.4.
  CurrentAudio().backend().PlayOneShot(oneShot.name, volume_ * volumeScale);
}

bool AudioSource::isPlaying() const { return id_ && !paused_ && CurrentAudio().backend().IsPlaying(id_); }

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (id_) CurrentAudio().backend().SetVolume(id_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (id_) CurrentAudio().backend().SetVolume(id_, EffectiveVolume());
}

void AudioSource::OnDisable() {
  // isPlaying() is false while paused, so without the second test a paused clip could still be
  // resumed after disabling.
  if (isPlaying() || paused_) Stop();
}

}  // namespace engine
