// The second audio singleton, used by the online area: an effects player and a music player.
// Clip files: content/Sounds/<name>.wav for effects and voice lines, content/Music/<name> for music.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class SoundManager : public engine::Component, public engine::SingleInstance<SoundManager> {
 public:
  enum class sounds {
    online_before_bgm = 0,
    online_draw_sfx = 1,
    online_finish_sfx = 2,
    online_lose_sfx = 3,
    online_playgame_bgm = 4,
    online_ticktack_sfx = 5,
    online_win_sfx = 6,
    online_getreward_sfx = 7,
  };
  static std::string_view ToString(sounds sound);   // the member's name

  engine::AudioSource* sfxAudioSource = nullptr;    // made in Awake when not given
  engine::AudioSource* bgmAudioSource = nullptr;
  std::vector<engine::AudioClip> zabihBlueClips{{"zabih_blue_0"}, {"zabih_blue_1"}, {"zabih_blue_2"}};
  std::vector<engine::AudioClip> zabihGreenClips{{"zabih_green_0"}, {"zabih_green_1"}, {"zabih_green_2"}};
  std::vector<engine::AudioClip> zabihRedClips{{"zabih_red_0"}, {"zabih_red_1"}, {"zabih_red_2"}};
  std::vector<engine::AudioClip> audioClips;        // indexed by `sounds`; named as its members

  void PlaySound(sounds sound);   // "sfx" members once on the effects player; others replace the music
  void PlayClip(const engine::AudioClip& clip, float volume);  // once on the effects player, volume as a scale
  void StopAllSounds();
  void PlayBlueZabihClip(float volume);   // a random line of the list
  void PlayGreenZabihClip(float volume);
  void PlayRedZabihClip(float volume);

  SoundManager();
  void Awake() override;       // takes the slot (or removes this copy), survives scene changes
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void PlayRandomClip(const std::vector<engine::AudioClip>& clips, float volume);
};

}  // namespace tarvix
