/*
 * Plays sounds through two audio sources, one for one-shot effects and voice lines and one for
 * music. The constructor fills audioClips from the enum names, and Awake then claims the single
 * instance and adds whichever source was not assigned. The play and stop methods check for missing
 * sources, so a call before Awake does no harm.
 */
#include "Helper_Scripts/SoundManager.h"

#include "engine/scene/scene_manager.h"
#include "engine/util/random.h"

namespace tarvix {

// The table is indexed by enum value, so its order must match the enum. A value outside it gives
// an empty view; a negative one becomes a huge size_t and fails the same test.
std::string_view SoundManager::ToString(sounds sound) {
  static constexpr std::string_view names[] = {"online_before_bgm",   "online_draw_sfx",     "online_finish_sfx",
                                               "online_lose_sfx",     "online_playgame_bgm", "online_ticktack_sfx",
                                               "online_win_sfx",      "online_getreward_sfx"};
  auto index = static_cast<size_t>(sound);
  return index < std::size(names) ? names[index] : std::string_view();
}

SoundManager::SoundManager() {
  // The bound is the last enumerator: a sound appended after it needs this bound and the name
  // table extended.
  for (int i = 0; i <= static_cast<int>(sounds::online_getreward_sfx); ++i)
    audioClips.push_back({std::string(ToString(static_cast<sounds>(i)))});
}

void SoundManager::Awake() {
  // A second copy leaves before it is kept across scenes or given any sources.
  if (!ClaimInstance(this)) {
    engine::Destroy(node());
    return;
  }
  engine::DontDestroyOnLoad(node());
  if (sfxAudioSource == nullptr) sfxAudioSource = &node().AddComponent<engine::AudioSource>();
  if (bgmAudioSource == nullptr) {
    bgmAudioSource = &node().AddComponent<engine::AudioSource>();
    // Set only on a source made here; an assigned one keeps its own loop setting.
    bgmAudioSource->loop = true;
  }
}

void SoundManager::PlaySound(sounds sound) {
  auto index = static_cast<size_t>(sound);
  if (index >= audioClips.size() || sfxAudioSource == nullptr || bgmAudioSource == nullptr) return;
  // The name decides the route: online_win_sfx contains "sfx" and plays once, online_playgame_bgm
  // does not and takes over the music source.
  if (ToString(sound).find("sfx") != std::string_view::npos) {
    sfxAudioSource->PlayOneShot(audioClips[index]);
    return;
  }
  bgmAudioSource->clip = audioClips[index];
  bgmAudioSource->Play();
}

// The players exist once Awake has run; a copy that removed itself has none and plays nothing.
void SoundManager::PlayClip(const engine::AudioClip& clip, float volume) {
  if (sfxAudioSource != nullptr) sfxAudioSource->PlayOneShot(clip, volume);
}

void SoundManager::StopAllSounds() {
  if (sfxAudioSource != nullptr) sfxAudioSource->Stop();
  if (bgmAudioSource != nullptr) bgmAudioSource->Stop();
}

void SoundManager::PlayBlueZabihClip(float volume) { PlayRandomClip(zabihBlueClips, volume); }
void SoundManager::PlayGreenZabihClip(float volume) { PlayRandomClip(zabihGreenClips, volume); }
void SoundManager::PlayRedZabihClip(float volume) { PlayRandomClip(zabihRedClips, volume); }

void SoundManager::PlayRandomClip(const std::vector<engine::AudioClip>& clips, float volume) {
  if (clips.empty()) return;
  // Relies on Range excluding its upper bound: three clips need an index from 0 to 2. An empty
  // list has no valid index, hence the early return.
  PlayClip(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))], volume);
}

}  // namespace tarvix
