/*
 * Plays sounds through SDL_mixer channels, split into a reserved range for sources and a shared
 * rest for one-shots. Clip loads and caches the audio, and channels_ records which channel each
 * source holds. When the device cannot be opened, open_ stays false and no channel is ever
 * assigned, so calls do nothing.
 */
#include "engine/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/util/debug_log.h"

namespace engine::sdl {
namespace {

constexpr int kSourceChannels = 16;  // reserved: 0..15 belong to sources
constexpr int kAllChannels = 48;

// Out-of-range volumes are clamped first; 0.5 becomes 64 of SDL_mixer's 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path contentFolder) : content_(std::move(contentFolder)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    DebugLog(std::string("audio off: ") + LastError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kAllChannels);
  // Reserved channels are skipped when SDL_mixer picks one itself, so one-shots share the other 32
  // and cannot take a source's channel.
  Mix_ReserveChannels(kSourceChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Playback stops first, since a chunk must not be freed while a channel plays it.
  Mix_HaltChannel(-1);
  clips_.clear();  // chunks go before the mixer closes
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  const auto found = clips_.find(name);
  if (found != clips_.end()) return found->second.get();
  ChunkPtr chunk;
  for (const auto& file : {content_ / "Sounds" / (name + ".wav"), content_ / "Music" / (name + ".ogg"),
                           content_ / "Music" / (name + ".wav")}) {
    if (!std::filesystem::exists(file)) continue;
    chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!chunk) DebugLog("sound " + file.string() + ": " + LastError());
    // The first file that exists decides, even when it fails to decode.
    break;
  }
  if (!chunk) DebugLog("sound clip not found: " + name);
  // A failure is stored as null, so later calls neither search the disk nor log again.
  return clips_.emplace(name, std::move(chunk)).first->second.get();
}

int MixerAudio::FreeSourceChannel() const {
  for (int channel = 0; channel < kSourceChannels; ++channel) {
    const bool taken = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const auto& entry) { return entry.second == channel; });
    if (!taken) return channel;
  }
  return -1;
}

void MixerAudio::PlayOneShot(const std::string& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk) return;
  // With -1 the mixer picks a free channel, so the volume can only be set afterwards. When none is
  // free the sound is skipped.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudio::Play(AudioSourceId source, const std::string& clip, bool loop, float volume) {
  if (!open_) return;
  // The source's old clip stops even if the new one turns out to be missing.
  Stop(source);
  // A finished clip gives its channel back (a paused one still counts as playing).
  std::erase_if(channels_, [](const auto& entry) { return Mix_Playing(entry.second) == 0; });
  Mix_Chunk* chunk = Clip(clip);
  const int channel = FreeSourceChannel();
  if (!chunk || channel < 0) return;
  // The channel is known here, so its volume is set before the first sample plays.
  Mix_Volume(channel, MixerVolume(volume));
  // A loop count of -1 repeats without end, and 0 plays once. The source holds the channel only if
  // playback started.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0) channels_[source] = channel;
}

void MixerAudio::Stop(AudioSourceId source) {
  const auto found = channels_.find(source);
  if (found == channels_.end()) return;
  Mix_HaltChannel(found->second);
  channels_.erase(found);
}

void MixerAudio::Pause(AudioSourceId source) {
  // No open_ test is needed, as only Play adds entries and it returns early without a device.
  if (const auto found = channels_.find(source); found != channels_.end()) Mix_Pause(found->second);
}

void MixerAudio::Resume(AudioSourceId source) {
  if (const auto found = channels_.find(source); found != channels_.end()) Mix_Resume(found->second);
}

void MixerAudio::SetVolume(AudioSourceId source, float volume) {
  if (const auto found = channels_.find(source); found != channels_.end())
    Mix_Volume(found->second, MixerVolume(volume));
}

bool MixerAudio::IsPlaying(AudioSourceId source) const {
  const auto found = channels_.find(source);
  // Mix_Playing also counts paused channels, hence the second test. A finished clip may still have
  // its entry here until the next Play.
  return found != channels_.end() && Mix_Playing(found->second) && !Mix_Paused(found->second);
}

void MixerAudio::SetListenerVolume(float volume) {
  if (open_) Mix_MasterVolume(MixerVolume(volume));
}

}  // namespace engine::sdl
