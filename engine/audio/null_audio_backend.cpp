/*
 * Keeps a log of the commands it receives and a list of the sources that count as playing. Play
 * and Stop change both, the other commands only add to the log, and IsPlaying is answered from the
 * list without being logged.
 */
#include <algorithm>

#include "engine/audio/audio_backend.h"

namespace engine {

void NullAudioBackend::PlayOneShot(const std::string& clip, float volume) {
  calls.push_back({"PlayOneShot", clip, 0, volume, false});
}

void NullAudioBackend::Play(AudioSourceId source, const std::string& clip, bool loop, float volume) {
  calls.push_back({"Play", clip, source, volume, loop});
  // A restarted source keeps its one entry in the list.
  if (!IsPlaying(source)) playing.push_back(source);
}

void NullAudioBackend::Stop(AudioSourceId source) {
  calls.push_back({"Stop", {}, source, 0, false});
  std::erase(playing, source);
}

// The source stays in the list, so IsPlaying remains true here during a pause.
void NullAudioBackend::Pause(AudioSourceId source) { calls.push_back({"Pause", {}, source, 0, false}); }

void NullAudioBackend::Resume(AudioSourceId source) { calls.push_back({"Resume", {}, source, 0, false}); }

void NullAudioBackend::SetVolume(AudioSourceId source, float volume) {
  calls.push_back({"SetVolume", {}, source, volume, false});
}

bool NullAudioBackend::IsPlaying(AudioSourceId source) const {
  return std::find(playing.begin(), playing.end(), source) != playing.end();
}

void NullAudioBackend::SetListenerVolume(float volume) {
  calls.push_back({"SetListenerVolume", {}, 0, volume, false});
}

}  // namespace engine
