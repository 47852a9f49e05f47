// The shipped story, pictures, sounds and music: the story file reads into the game's records
// with every enumeration value known, and every file the game or the content lists name is
// there and in the format the players expect.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/SoundManager.h"
#include "story/DialogEnums.h"
#include "story/StoryNode.h"
#include "story/StoryTeller.h"

namespace {

namespace fs = std::filesystem;
// Checks the shipped content folder itself, without running the game. The story is read twice,
// first as raw JSON for its keys and enumeration names, then as the game's records to find the
// picture and sound of each line. The README tables of the picture, sound and music folders are
// compared with the files on disk in both directions. Sound cues are decoded and measured for
// format, length, peak and loudness; pictures and music are checked by their opening bytes.
const fs::path kContent = TARVIX_CONTENT_DIR;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// it shows up as a failed comparison and not as an exception.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json LoadStory() { return nlohmann::json::parse(ReadText(kContent / "story" / "StoryJson.json")); }

template <std::size_t N>
bool IsMember(const nlohmann::json& value, const std::array<std::string_view, N>& names) {
  // Checked first because get<std::string> throws on a number or null, and the caller wants a
  // plain failure with its own message.
  if (!value.is_string()) return false;
  for (auto name : names)
    if (name == value.get<std::string>()) return true;
  return false;
}

// The first column of every table row of a README: the files it promises.
std::vector<std::string> ListedFiles(const fs::path& readme) {
  std::vector<std::string> files;
  std::ifstream in(readme);
  for (std::string line; std::getline(in, line);) {
    // Skips the header row and lines that do not start with a bar and a space, such as a |---
    // separator.
    if (line.rfind("| ", 0) != 0 || line.rfind("| File", 0) == 0) continue;
    // For "| tap.wav | ..." the closing mark is found at 9, and 9 - 2 = 7 characters give
    // "tap.wav".
    files.push_back(line.substr(2, line.find(" |", 2) - 2));
  }
  return files;
}

// The zero defaults matter: a file that could not be read keeps them and then fails the caller's
// checks on channels, bits and rate.
struct WavFormat {
  std::uint16_t channels = 0, bits = 0;
  std::uint32_t rate = 0;
  double seconds = 0;
  int peak = 0;
  std::vector<double> samples;  // the first channel, in -1..1
};

// Reads a plain PCM RIFF file; ADD_FAILURE on anything else.
WavFormat ReadWav(const fs::path& path) {
  const std::string data = ReadText(path);
  // The bytes are little-endian and go through uint8_t, because a signed char above 0x7F would
  // spread its sign bits over the result. Bytes 44 AC give 0xAC44 = 44100.
  auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(std::uint8_t(data[at]) | std::uint8_t(data[at + 1]) << 8); };
  auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; };
  WavFormat f;
  // 44 bytes is the size of the plain RIFF, fmt and data headers together, so a shorter file
  // cannot be a complete WAV.
  if (data.size() < 44 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) {
    ADD_FAILURE() << path << " is not a WAV file";
    return f;
  }
  // Walks the chunks from behind the 12-byte RIFF header, so other chunks may stand between the
  // format and the samples. The format has to come before the data, which is skipped while bits
  // and channels are unknown.
  for (std::size_t at = 12; at + 8 <= data.size();) {
    const std::string id = data.substr(at, 4);
    const std::uint32_t size = u32(at + 4);
    if (id == "fmt ") {
      // A chunk's body starts 8 bytes after `at`. Channels, rate and bits lie 2, 4 and 14 bytes
      // into it, hence 10, 12 and 22.
      f.channels = u16(at + 10);
      f.rate = u32(at + 12);
      f.bits = u16(at + 22);
    } else if (id == "data" && f.bits == 16 && f.channels > 0) {
      // A data size larger than the file is cut to the bytes present, so the loop does not read
      // past the end.
      const std::size_t samples = std::min<std::size_t>(size, data.size() - at - 8) / 2;
      // `samples` counts all channels together, so it is divided by the channels before the rate:
      // 44100 mono samples at 44100 Hz last one second.
      f.seconds = double(samples) / f.channels / f.rate;
      for (std::size_t i = 0; i < samples; ++i) {
        const int value = std::int16_t(u16(at + 8 + 2 * i));
        f.peak = std::max(f.peak, std::abs(value));
        if (i % f.channels == 0) f.samples.push_back(value / 32768.0);
      }
    }
    // RIFF pads a chunk of odd size with one byte that its size does not count; without it the
    // next id would be read one byte off.
    at += 8 + size + (size & 1);
  }
  return f;
}

// Integrated loudness after EBU R128 (ITU-R BS.1770-4), worked out here in the time domain so it
// checks the content scripts' own measurement too: K-weighting, 400 ms blocks overlapping by
// three quarters, the absolute gate at -70 LUFS and the relative one 10 LU below. A cue shorter
// than one block is one block.
double IntegratedLoudness(const std::vector<double>& x, double rate) {
  // A second-order filter that carries two values from sample to sample. It must therefore see the
  // signal once, in order, and each filter needs an object of its own.
  struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double operator()(double in) {
      const double out = b0 * in + z1;
      z1 = b1 * in - a1 * out + z2;
      z2 = b2 * in - a2 * out;
      return out;
    }
  };
  const double pi = std::acos(-1.0);
  // Coefficients are worked out for the given rate, and tan corrects the frequency warping of the
  // digital filter, so other sample rates need no table.
  double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  // k, q and a0 are reused from here on; the shelf has already copied what it needs.
  k = std::tan(pi * 38.13547087602444 / rate);
  q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  // The numerator stays 1, -2, 1 without division by a0, the form in which the standard gives this
  // filter.
  Biquad highpass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  // Running sums with a leading zero: the energy of any block is then one subtraction, however
  // much the blocks overlap.
  std::vector<double> energy(x.size() + 1, 0.0);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double y = highpass(shelf(x[i]));
    energy[i + 1] = energy[i] + y * y;
  }
  // 17640 samples at 44100 Hz, or the whole cue when it is shorter.
  const std::size_t block = std::min(x.size(), std::size_t(0.4 * rate));
  std::vector<double> powers;
  // Steps of a quarter block, 4410 samples at 44100 Hz. The minimum of 1 keeps the loop from
  // standing still when a block has fewer than four samples.
  for (std::size_t start = 0; start + block <= x.size(); start += std::max<std::size_t>(1, block / 4))
    powers.push_back((energy[start + block] - energy[start]) / double(block));
  auto lufs = [](double power) { return -0.691 + 10 * std::log10(power); };
  // Averages the powers and not the decibel values. Blocks of pure silence are left out before the
  // logarithm, and with no block left the mean is 0, which lufs turns into minus infinity.
  auto gated_mean = [&](double floor) {
    double sum = 0;
    int n = 0;
    for (double p : powers)
      if (p > 0 && lufs(p) > floor) sum += p, ++n;
    return n ? sum / n : 0.0;
  };
  // The first pass sets the second gate: a cue that measures -18 over the absolute gate ignores
  // blocks at or below -28, so pauses do not pull the result down.
  const double relative = lufs(gated_mean(-70.0)) - 10.0;
  return lufs(gated_mean(relative));
}

TEST(StoryFile, EpisodesAreNumberedFromZeroWithoutGaps) {
  const auto story = LoadStory();
  ASSERT_TRUE(story.is_array());
  EXPECT_GE(story.size(), 20u);
  // The number must equal the position, which rules out gaps, repeats and a wrong order in one
  // comparison.
  for (std::size_t i = 0; i < story.size(); ++i) EXPECT_EQ(story[i].at("EpisodeNumber"), i);
}

TEST(StoryFile, EveryKeyIsPresentAndEveryEnumerationValueExists) {
  using namespace tarvix::dialog_detail;
  const std::set<std::string> nodeKeys{"EpisodeNumber", "Title", "Place", "Background", "Time", "BGM", "Dialogs"};
  const std::set<std::string> dialogKeys{"Index", "Text", "SFX", "LMR", "Pos", "CharacterNameFa", "Character"};
  // Declared outside the episode loop, so an Index must be unique in the whole story and not just
  // within its episode.
  std::set<int> indices;
  for (const auto& node : LoadStory()) {
    // Read with a default, so a missing number still gives a message and does not end the test
    // with an exception.
    const std::string where = "episode " + node.value("EpisodeNumber", nlohmann::json()).dump();
    std::set<std::string> keys;
    for (const auto& [key, value] : node.items()) keys.insert(key);
    // Comparing whole sets catches a missing key and an extra or misspelled one alike.
    EXPECT_EQ(keys, nodeKeys) << where;
    EXPECT_FALSE(node.value("Title", "").empty()) << where;
    EXPECT_TRUE(IsMember(node.at("Background"), kNone)) << where;
    EXPECT_TRUE(IsMember(node.at("BGM"), kNone)) << where;
    // A hard stop, because the loop below relies on an array of dialog lines.
    ASSERT_TRUE(node.at("Dialogs").is_array()) << where;
    EXPECT_FALSE(node.at("Dialogs").empty()) << where;
    for (const auto& line : node.at("Dialogs")) {
      const std::string at = where + ", line " + line.value("Index", nlohmann::json()).dump();
      keys.clear();
      for (const auto& [key, value] : line.items()) keys.insert(key);
      EXPECT_EQ(keys, dialogKeys) << at;
      EXPECT_TRUE(IsMember(line.at("SFX"), kSFX)) << at << " SFX " << line.at("SFX");
      EXPECT_TRUE(IsMember(line.at("LMR"), kLMR)) << at << " LMR " << line.at("LMR");
      EXPECT_TRUE(IsMember(line.at("Pos"), kPos)) << at << " Pos " << line.at("Pos");
      EXPECT_TRUE(IsMember(line.at("Character"), kCharacter)) << at << " Character " << line.at("Character");
      EXPECT_FALSE(line.value("Text", "").empty()) << at;
      EXPECT_FALSE(line.value("CharacterNameFa", "").empty()) << at;
      // A missing Index counts as -1, so a second line without one is reported as a repeat; the
      // first is caught by the key check above.
      EXPECT_TRUE(indices.insert(line.value("Index", -1)).second) << at << " repeats its Index";
    }
  }
}

TEST(StoryFile, ReadsIntoTheGameRecordsWithAPictureAndSoundForEveryLine) {
  std::vector<tarvix::StoryNode> story;
  // The conversion runs inside the assertion, so a story the records cannot take fails here before
  // the loops use it.
  ASSERT_NO_THROW(story = LoadStory().get<std::vector<tarvix::StoryNode>>());
  for (const auto& node : story)
    for (const auto& line : node.Dialogs) {
      // The picture depends on character and pose together, so each pair used in the story needs
      // its own file.
      const std::string picture = tarvix::PortraitPicture(line.Character, line.Pos);
      EXPECT_TRUE(fs::exists(kContent / "Pictures" / (picture + ".png"))) << picture;
      const auto clip = tarvix::SoundEffectClip(line.SFX);
      // A sound effect may map to an empty clip, and such a line needs no file.
      if (!clip.empty()) {
        EXPECT_TRUE(fs::exists(kContent / "Sounds" / (clip.name + ".wav"))) << clip.name;
      }
    }
}

TEST(ContentLists, EveryListedFileExistsAndEveryFileIsListed) {
  for (const char* folder : {"Pictures", "Sounds", "Music"}) {
    const auto listed = ListedFiles(kContent / folder / "README.md");
    EXPECT_FALSE(listed.empty()) << folder;
    const std::set<std::string> promised(listed.begin(), listed.end());
    // The set drops repeated names, so a smaller set means that a file stands in the table twice.
    EXPECT_EQ(promised.size(), listed.size()) << folder << " lists a file twice";
    for (const auto& name : listed) EXPECT_TRUE(fs::exists(kContent / folder / name)) << folder << "/" << name;
    // The other direction: a file added without a table row fails here. The README itself is the
    // one exception.
    for (const auto& entry : fs::directory_iterator(kContent / folder)) {
      const std::string name = entry.path().filename().string();
      if (name != "README.md") {
        EXPECT_TRUE(promised.count(name)) << folder << "/" << name << " is not listed";
      }
    }
  }
}

TEST(ContentLists, PicturesArePngAndSoundCuesAreCleanMonoWavAtOneLoudness) {
  // Compares the eight-byte PNG signature, so another format renamed to .png is noticed.
  for (const auto& name : ListedFiles(kContent / "Pictures" / "README.md"))
    EXPECT_EQ(ReadText(kContent / "Pictures" / name).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
  // The places of the story are ambiences of a few seconds; every other cue is over in a second.
  const std::set<std::string> ambiences = {"story_cafe1.wav", "story_class1.wav", "story_night.wav",
                                           "story_nightmare.wav", "story_street.wav", "story_underground.wav"};
  for (const auto& name : ListedFiles(kContent / "Sounds" / "README.md")) {
    const auto wav = ReadWav(kContent / "Sounds" / name);
    EXPECT_EQ(wav.channels, 1) << name;
    EXPECT_EQ(wav.bits, 16) << name;
    EXPECT_EQ(wav.rate, 44100u) << name;
    if (ambiences.count(name)) {
      EXPECT_GE(wav.seconds, 3.0) << name;
      EXPECT_LE(wav.seconds, 6.0) << name;
    } else {
      EXPECT_GT(wav.seconds, 0.02) << name;
      EXPECT_LT(wav.seconds, 1.0) << name;
    }
    // The peak is an absolute value, so a sample at either end of the 16-bit range counts as
    // clipped.
    EXPECT_LT(wav.peak, 32767) << name << " clips";
    // One loudness for every cue, so none jumps out of the mix or gets lost in it.
    EXPECT_NEAR(IntegratedLoudness(wav.samples, wav.rate), -18.0, 1.0) << name;
  }
  // Looks for the page marker that opens an Ogg file; the audio inside is not decoded.
  for (const auto& name : ListedFiles(kContent / "Music" / "README.md"))
    EXPECT_EQ(ReadText(kContent / "Music" / name).substr(0, 4), "OggS") << name;
}

// The clip names come from the game's own objects, so a renamed cue shows up here.
TEST(ContentLists, EveryCueTheGameNamesHasAFile) {
  // A cue may be a short WAV or an Ogg track, so either folder satisfies the check.
  auto found = [](const engine::AudioClip& clip) {
    return fs::exists(kContent / "Sounds" / (clip.name + ".wav")) || fs::exists(kContent / "Music" / (clip.name + ".ogg"));
  };
  const tarvix::SoundManager sounds;
  for (const auto* list : {&sounds.audioClips, &sounds.zabihBlueClips, &sounds.zabihGreenClips, &sounds.zabihRedClips})
    for (const auto& clip : *list) EXPECT_TRUE(found(clip)) << clip.name;
  const tarvix::GameManager game;
  // These members are listed by hand, so a clip added to GameManager is checked only once it is
  // entered here.
  for (const auto* clip : {&game.tapClip, &game.levelFinishClip, &game.getCoinClip, &game.failClip, &game.wordFoundClip,
                           &game.wheelWin, &game.wheelRotate, &game.cookie_revealWord, &game.cookie_chooseCookie,
                           &game.cookie_shuffle, &game.cookie_WrongWord, &game.cookie_duplicateWord,
                           &game.cookie_dummyWordFound, &game.donut_Help, &game.donut_chooseTile,
                           &game.donut_swipeTiles, &game.skipDialog, &game.unlockLevel})
    EXPECT_TRUE(found(*clip)) << clip->name;
  // The two music names are written out here, so renaming a track means changing this line too.
  for (const auto& music : {"day", "night"}) EXPECT_TRUE(fs::exists(kContent / "Music" / (std::string(music) + ".ogg"))) << music;
}

}  // namespace
