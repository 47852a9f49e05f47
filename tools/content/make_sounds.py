#!/usr/bin/python3
"""Synthesises every sound cue of the game into content/Sounds and lists them in its README.

Usage: make_sounds.py [content_dir]
All noise uses fixed seeds, so a rebuild gives the same files. The voice lines of Haj Zabih
are spoken by espeak-ng and shaped with sox (both from the distribution).
"""
import os
import subprocess
import sys
import tempfile

import numpy as np

import ambiences
import loudness
from synth import (BELL, MARIMBA, PLUCK, ORGAN, SR, echo, fade_out, lowpass, midi, mix_into,
                   noise, note, silence, trim)

CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = os.path.join(CONTENT, "Sounds")
CATALOG = []  # (group, file, seconds, purpose)
GROUP = ["General"]


def group(title):
    GROUP[0] = title


def emit(buf, name, purpose, longest=0.99):
    """Writes a cue at the game's one loudness; short cues stay under a second."""
    buf = list(buf)
    if longest:
        buf = trim(buf, longest)
        fade_out(buf, min(0.05, len(buf) / SR / 4))
    x = loudness.normalise(np.asarray(buf, dtype=float))
    loudness.write_wav(os.path.join(OUT, name + ".wav"), x)
    CATALOG.append((GROUP[0], name + ".wav", len(x) / SR, loudness.integrated(x),
                    loudness.true_peak(x), purpose))


def seq(notes, gap, **kw):
    """A run of notes `gap` seconds apart; notes are (midi, duration) pairs."""
    buf = []
    for i, (m, d) in enumerate(notes):
        mix_into(buf, note(midi(m), d, **kw), i * gap)
    return buf


def chord(ms, dur, **kw):
    buf = []
    for m in ms:
        mix_into(buf, note(midi(m), dur, **kw), 0, 1 / len(ms))
    return buf


def knock(freq, seed, dur=0.09):
    # A 3 ms rise keeps even a knock free of a click.
    body = note(freq, dur, "sine", 0.003, 6.0, [(1, 1.0), (2.3, 0.4), (3.9, 0.15)])
    return mix_into(body, noise(0.03, seed, 0.003, 4.0, lowpass=3000), 0, 0.5)


def game_cues():
    group("Game manager cues (file = cue field)")
    tap = note(midi(84), 0.07, "sine", 0.002, 4.0, glide_to=midi(79))
    mix_into(tap, noise(0.02, 1, 0.001, 4.0, lowpass=4000), 0, 0.2)
    emit(tap, "tapClip", "menu buttons, leaving a game screen, coin unlock of a mode")
    emit(echo(seq([(72, 0.5), (76, 0.5), (79, 0.5), (84, 0.6)], 0.12, harmonics=BELL,
                  curve=2.5), 0.11, 0.3, 2),
         "levelFinishClip", "a level is won")
    c = seq([(95, 0.25), (100, 0.4)], 0.08, harmonics=[(1, 1.0), (2.76, 0.3), (5.4, 0.1)], curve=3)
    emit(c, "getCoinClip", "coins count up, daily prize, wheel coin prize")
    emit(seq([(67, 0.3), (63, 0.5)], 0.22, shape="triangle", attack=0.01, curve=1.6, vibrato=0.01),
         "failClip", "locked-mode panel opens; a wheel stops on nothing")
    emit(seq([(76, 0.3), (81, 0.3), (88, 0.4)], 0.07, harmonics=MARIMBA, curve=3),
         "wordFoundClip", "a correct word is found")
    w = seq([(72, 0.4), (76, 0.4), (79, 0.4), (84, 0.4), (88, 0.5)], 0.07, harmonics=BELL)
    mix_into(w, chord([72, 76, 79, 84], 0.5, harmonics=ORGAN, attack=0.03, curve=2), 0.35, 0.8)
    emit(w, "wheelWin", "a wheel stops on a prize")
    rot = []
    t = 0.0
    gap = 0.12
    i = 0
    while t < 0.9:
        mix_into(rot, knock(1800 + 150 * (i % 2), 10 + i, 0.04), t, 0.6)
        t += gap
        gap = max(0.035, gap * 0.85)
        i += 1
    mix_into(rot, noise(0.9, 2, 0.2, 1.5, sweep=(300, 1500)), 0, 0.25)
    emit(rot, "wheelRotate", "a wheel starts turning")
    sparkle = seq([(88, 0.25), (91, 0.25), (93, 0.25), (96, 0.3), (100, 0.35)], 0.05, harmonics=BELL)
    mix_into(sparkle, noise(0.5, 3, 0.1, 2.0, highpass=5000), 0, 0.1)
    emit(sparkle, "cookie_revealWord", "word hint; grid word hint and each letter of a letter hint")
    emit(note(midi(79), 0.14, "sine", 0.002, 5.0, PLUCK), "cookie_chooseCookie",
         "a letter joins the traced word")
    sh = noise(0.45, 4, 0.12, 1.8, sweep=(400, 5000))
    mix_into(sh, noise(0.3, 5, 0.05, 2.0, sweep=(5000, 800)), 0.15, 0.7)
    emit(sh, "cookie_shuffle", "the shuffle hint")
    emit(seq([(52, 0.14), (51, 0.2)], 0.13, shape="square", attack=0.005, curve=2.0),
         "cookie_WrongWord", "a traced word is wrong, or an extra word already counted")
    emit(seq([(69, 0.12), (69, 0.16)], 0.14, harmonics=MARIMBA, curve=3),
         "cookie_duplicateWord", "a traced word was already found")
    emit(note(midi(72), 0.25, "sine", 0.004, 3.0, [(1, 1.0), (2, 0.2)], glide_to=midi(91)),
         "cookie_dummyWordFound", "an extra word goes into the cup")
    tw = seq([(91, 0.2), (96, 0.2), (93, 0.2), (98, 0.3)], 0.07, harmonics=BELL)
    emit(tw, "donut_Help", "grid-mode meaning and shuffle hints")
    emit(knock(900, 6, 0.1), "donut_chooseTile", "a grid tile is picked up")
    swish = noise(0.22, 7, 0.04, 2.0, sweep=(800, 4000))
    mix_into(swish, knock(700, 8, 0.06), 0.16, 0.6)
    emit(swish, "donut_swipeTiles", "two grid tiles are exchanged")
    emit(note(midi(86), 0.06, "sine", 0.002, 4.0), "skipDialog", "the story advances a line")
    ul = knock(1400, 9, 0.05)
    mix_into(ul, knock(1000, 10, 0.06), 0.08)
    mix_into(ul, seq([(84, 0.3), (88, 0.3), (91, 0.4)], 0.06, harmonics=BELL), 0.16, 0.8)
    emit(ul, "unlockLevel", "a level tile's unlock animation")


def online_cues():
    group("Online effects (file = `SoundManager.sounds` member; the two *_bgm members are music, see ../Music)")
    emit(chord([67, 71, 74], 0.8, harmonics=ORGAN, attack=0.03, curve=2.0),
         "online_draw_sfx", "the match ends in a draw")
    f = note(midi(84), 0.6, "sine", 0.005, 2.0, BELL)
    mix_into(f, note(midi(72), 0.6, "sine", 0.005, 2.0, BELL), 0, 0.6)
    emit(f, "online_finish_sfx", "the match time is up")
    emit(seq([(67, 0.3), (66, 0.3), (65, 0.3), (64, 0.5)], 0.16, shape="triangle",
             attack=0.01, curve=1.6, vibrato=0.012), "online_lose_sfx", "the player lost")
    tt = knock(1500, 11, 0.07)
    mix_into(tt, knock(1100, 12, 0.07), 0.5)
    emit(tt + silence(0.42), "online_ticktack_sfx", "tick-tock under 9 s (loops seamlessly)")
    win = seq([(72, 0.2), (72, 0.2), (72, 0.2), (79, 0.5)], 0.1, shape="square", attack=0.01,
              curve=1.5)
    mix_into(win, chord([72, 76, 79, 84], 0.5, harmonics=BELL, curve=2), 0.35)
    emit(win, "online_win_sfx", "the player won")
    rw = []
    for i, m in enumerate([96, 100, 98, 103, 101, 105, 103, 108]):
        mix_into(rw, note(midi(m), 0.25, "sine", 0.002, 3.0, [(1, 1.0), (2.76, 0.3)]), i * 0.07, 0.7)
    emit(rw, "online_getreward_sfx", "a match reward is claimed")


def story_cues():
    group("Story effects (file = story_ + `SFX` member; `none` has no file)")
    rng = np.random.default_rng(20)
    for name, make, purpose in [
            ("story_cafe1", ambiences.cafe, "cafe: murmur of talk, clinking cups and a stirred glass"),
            ("story_class1", ambiences.classroom, "classroom: chatter, chalk on the board, a chair"),
            ("story_night", ambiences.night, "night: two crickets and a soft breeze"),
            ("story_nightmare", ambiences.nightmare, "a bad dream: a low wavering drone and a heartbeat"),
            ("story_street", ambiences.street, "street: traffic rumble, a car going by, a far horn"),
            ("story_underground", ambiences.cellar, "a cellar: deep rumble and dripping water")]:
        emit(make(rng), name, purpose, longest=None)
    emit(note(midi(60), 0.95, "sine", 0.002, 1.5, [(1, 1.0), (2.4, 0.5), (3.9, 0.3), (5.1, 0.2)]),
         "story_dang", "a bell-like \"dang\"")
    db = note(midi(76), 0.5, "sine", 0.003, 2.0, BELL)
    mix_into(db, note(midi(72), 0.55, "sine", 0.003, 2.0, BELL), 0.4)
    emit(db, "story_doorbell", "ding-dong doorbell")
    emit(note(midi(72), 0.7, "saw", 0.04, 1.3, [(1, 1.0), (2, 0.3)], vibrato=0.03,
              glide_to=midi(79)), "story_scream", "a (cartoon) cry of fright")
    uncle = []
    for i, m in enumerate([55, 57, 55]):
        mix_into(uncle, note(midi(m), 0.18, "saw", 0.02, 2.0, [(1, 1.0), (2, 0.5), (3, 0.25)]),
                 i * 0.2, 0.5)
    emit(lowpass(uncle, 1200), "story_uncle", "Amoo's hearty \"ho-ho-ho\"")
    horn = note(midi(64), 0.5, "square", 0.01, 0.8, hold=0.35)
    mix_into(horn, note(midi(68), 0.5, "square", 0.01, 0.8, hold=0.35), 0, 1.0)
    emit(lowpass(horn, 1800), "story_honk", "a car horn")
    boing = []
    for i in range(4):
        mix_into(boing, note(midi(60 - i * 2), 0.2, "sine", 0.002, 3.0, glide_to=midi(67 - i * 2)),
                 i * (0.28 - i * 0.05), 0.9 ** i)
    emit(boing, "story_tobe", "a bouncing ball")
    alley = []
    for i in range(4):
        mix_into(alley, knock(240, 40 + i, 0.08), i * 0.22, 0.8)
    emit(echo(alley, 0.09, 0.35, 2), "story_alley", "footsteps echoing in an alley")
    h2 = note(midi(67), 0.12, "square", 0.005, 1.0, hold=0.08)
    mix_into(h2, note(midi(67), 0.2, "square", 0.005, 1.0, hold=0.14), 0.18)
    emit(lowpass(h2, 2000), "story_honk2", "a short double honk")
    ring = []
    for burst in (0.0, 0.5):
        for k in range(8):
            mix_into(ring, note(midi(88 if k % 2 else 91), 0.03, "sine", 0.004, 1.0), burst + k * 0.03, 0.7)
    emit(ring, "story_phone", "a phone ringing")
    plate = []
    for i, (f, t) in enumerate([(2300, 0.0), (3100, 0.06), (1700, 0.15), (2600, 0.3)]):
        mix_into(plate, note(f, 0.35, "sine", 0.003, 4.0, [(1, 1.0), (1.59, 0.6), (2.14, 0.4)]), t, 0.8 ** i)
    emit(plate, "story_plate", "plates clattering")
    emit(knock(600, 50, 0.12), "story_tagh", "a sharp \"tagh\" knock")
    for k, (count, freq) in enumerate([(1, 420), (2, 520), (3, 360)], start=1):
        wd = []
        for i in range(count):
            mix_into(wd, knock(freq, 60 + 10 * k + i, 0.12), i * 0.2)
        emit(wd, "story_wood%d" % k, "%d knock%s on wood" % (count, "" if count == 1 else "s"))
    bh = note(60, 0.5, "sine", 0.002, 3.0, [(1, 1.0), (1.5, 0.3)], glide_to=40)
    mix_into(bh, lowpass(note(midi(43), 0.45, "saw", 0.02, 1.5, hold=0.2), 600), 0.1, 0.5)
    emit(bh, "story_bahador", "Bahador arrives: a heavy stomp and a low horn")
    fight = []
    for i, t in enumerate([0.0, 0.18, 0.33, 0.52, 0.7]):
        mix_into(fight, noise(0.12, 70 + i, 0.02, 2.0, sweep=(600, 3000)), t, 0.6)
        mix_into(fight, note(90, 0.1, "sine", 0.001, 4.0, glide_to=50), t + 0.1, 0.9)
    emit(fight, "story_fight", "a (cartoon) scuffle")
    emit(note(midi(79), 0.7, "saw", 0.04, 1.3, [(1, 1.0), (2, 0.25)], vibrato=0.035,
              glide_to=midi(86)), "story_wscream", "a higher (cartoon) cry")
    bz = note(midi(69), 0.6, "square", 0.01, 0.5, [(1, 1.0), (3, 0.2)], hold=0.45, vibrato=0.004)
    emit(lowpass(bz, 2500), "story_doorbell2", "an electric door buzzer")


VOICES = {
    "blue": ["آفرین!", "عالیه!", "ادامه بده!"],
    "green": ["به به، چه خوب!", "داری می‌بری!", "همینه، رفیق!"],
    "red": ["عجله کن!", "ای بابا، جا موندی!", "زود باش!"],
}


def voice_lines():
    group("Voice lines of Haj Zabih (`zabihBlueClips`, `zabihGreenClips`, `zabihRedClips`)")
    with tempfile.TemporaryDirectory() as tmp:
        for colour, lines in VOICES.items():
            for i, text in enumerate(lines):
                raw = os.path.join(tmp, "raw.wav")
                subprocess.run(["espeak-ng", "-v", "fa", "-s", "165", "-p", "35", "-w", raw, text],
                               check=True)
                name = "zabih_%s_%d.wav" % (colour, i)
                path = os.path.join(OUT, name)
                subprocess.run(["sox", "-R", raw, "-r", str(SR), "-c", "1", "-b", "16", path,
                                "pitch", "-150", "bass", "+3", "reverb", "15", "norm", "-3",
                                "fade", "0.01", "0", "0.03"], check=True)
                x, _ = loudness.read_wav(path)
                x = loudness.normalise(x)
                loudness.write_wav(path, x)
                CATALOG.append((GROUP[0], name, len(x) / SR, loudness.integrated(x),
                                loudness.true_peak(x), "%s line %d: \"%s\"" % (colour, i, text)))


def write_readme():
    lines = ["# Sounds", "",
             "Made by `tools/content/make_sounds.py` (run `tools/content/make_all.sh`); do not edit by",
             "hand. Every file is WAV, 44.1 kHz, 16-bit, mono. Every cue is synthesised by our own",
             "scripts (the voice lines are spoken by espeak-ng); no recording or sample from elsewhere",
             "is used. Each is normalised to %.0f LUFS integrated loudness (EBU R128, ITU-R BS.1770-4," % loudness.TARGET_LUFS,
             "by `tools/content/loudness.py`; a cue shorter than one 400 ms block is measured as one",
             "block) with true peaks held under %.1f dBTP; the table lists what was measured." % loudness.CEILING_DBFS, ""]
    current = None
    for grp, name, secs, lufs, peak, purpose in CATALOG:
        if grp != current:
            lines += ["", "## " + grp, "", "| File | Length | Loudness | True peak | Purpose |",
                      "|---|---|---|---|---|"]
            current = grp
        lines.append("| %s | %.2f s | %.1f LUFS | %.1f dBTP | %s |" % (name, secs, lufs, peak, purpose))
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    game_cues()
    online_cues()
    story_cues()
    voice_lines()
    write_readme()


if __name__ == "__main__":
    main()
