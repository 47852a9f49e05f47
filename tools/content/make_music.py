#!/usr/bin/python3
"""Composes and plays the game's music loops into content/Music (Ogg Vorbis through sox).

Usage: make_music.py [content_dir] [track ...]
Each track is written in a Persian mode (dastgah) for modelled instruments: a melody built from
a motif that is repeated, moved and answered, phrase by phrase, over a drone and a plucked
ostinato, with frame-drum patterns that thicken from section to section. Notes and the hall's
echo that ring past the end are wrapped to the start, so every track loops without a seam.
"""
import os
import random
import struct
import subprocess
import sys
import tempfile

import numpy as np

import instruments as ins
import loudness

SR = ins.SR
CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = os.path.join(CONTENT, "Music")

# Scale steps in cents from the tonic; 150 and 850 are the koron (lowered by a quarter tone)
# steps that give the modes their colour.
MODES = {
    "Mahur": [0, 200, 400, 500, 700, 900, 1100],
    "Shur": [0, 150, 300, 500, 700, 800, 1000],
    "Bayat-e Esfahan": [0, 200, 300, 500, 700, 850, 1100],
    "Chahargah": [0, 150, 400, 500, 700, 850, 1100],
}


class Score:
    """A loop of fixed length that notes are mixed into; what passes the end wraps round."""

    def __init__(self, seconds):
        self.buf = np.zeros(int(seconds * SR))

    def add(self, sound, at, gain=1.0):
        n = len(self.buf)
        start = int(round(at * SR)) % n
        head = min(len(sound), n - start)
        self.buf[start:start + head] += sound[:head] * gain
        if head < len(sound):
            self.buf[:len(sound) - head] += sound[head:] * gain


def pitch(tonic, mode, degree):
    octave, step = divmod(degree, 7)
    return tonic * 2 ** ((MODES[mode][step] + 1200 * octave) / 1200)


# Rhythm cells: half a bar of 4/4 (two beats) or of 6/8 (three eighths).
CELLS = {2: [(1, 1), (0.5, 0.5, 1), (1, 0.5, 0.5), (1.5, 0.5), (2,), (0.5, 0.5, 0.5, 0.5)],
         3: [(1, 1, 1), (2, 1), (1, 2), (1.5, 0.5, 1), (0.5, 0.5, 1, 1), (1, 0.5, 0.5, 1)]}


def motif(rng, beats):
    """A figure filling `beats`: (degree offset, length in beats) pairs. It climbs by steps to
    a peak about two thirds of the way and falls back, never striking one note three times."""
    group = 3 if beats % 3 == 0 else 2
    lengths = []
    while sum(lengths) < beats:
        lengths += rng.choice(CELLS[group])
    count = len(lengths)
    peak = max(1, round(count * rng.uniform(0.5, 0.75)))
    pos, notes, repeats = rng.choice([0, 0, 2, -1]), [], 0
    for k, length in enumerate(lengths):
        notes.append((pos, length))
        rising = k < peak
        step = rng.choice([1, 1, 1, 2, 0, -1]) if rising else rng.choice([-1, -1, -1, -2, 0, 1])
        if step == 0:
            repeats += 1
            if repeats > 1:
                step = 1 if rising else -1
        if step:
            repeats = 0
        pos = max(-3, min(5, pos + step))
    return notes


def phrases(rng, bars_per_phrase, beats, home, count):
    """Phrases of one section: the motif, its answer a step lower, a variation, and a cadence
    that falls to the tonic (or to `home` for the high section)."""
    base = motif(rng, bars_per_phrase * beats)
    out = []
    for k in range(count):
        shift = [0, -1, 1, 0][k % 4]
        notes = [(home + d + shift, l) for d, l in base]
        if k % 4 == 2:  # a variation: the second half is new
            half = bars_per_phrase * beats / 2
            kept, used = [], 0.0
            for d, l in notes:
                if used + l > half + 1e-9:
                    break
                kept.append((d, l))
                used += l
            notes = kept + [(home + d + 1, l) for d, l in motif(rng, bars_per_phrase * beats - used)]
        if k % 4 == 3:  # the cadence: step down to the tonic and hold it
            total = bars_per_phrase * beats
            lead = [(d, l) for d, l in notes][:max(1, len(notes) // 2)]
            used = sum(l for _, l in lead)
            last = lead[-1][0]
            fall = []
            while last > 0 and used + 0.5 < total - 1.5:
                last -= 1
                fall.append((last, 0.5))
                used += 0.5
            notes = lead + fall + [(0, total - used)]
        out.append(notes)
    return out


def play_melody(score, voice, notes, start, beat, tonic, mode, rng, gain, octave=0):
    t = start
    previous = None
    for degree, length in notes:
        f = pitch(tonic, mode, degree + 7 * octave)
        seconds = length * beat
        if voice == "ney":
            glide = previous if previous and rng.random() < 0.3 else None
            score.add(ins.ney(f, seconds * 0.98, rng, 0.9 + 0.2 * rng.random(), glide), t, gain)
        elif voice == "santur" and length >= 1.0:
            # Long santur notes are a tremolo, the instrument's way of sustaining.
            hits = int(length * 4)
            for h in range(hits):
                score.add(ins.santur(f, 0.3, rng, 0.55 + 0.25 * (h % 2)), t + h * beat / 4, gain)
        else:
            player = ins.santur if voice == "santur" else ins.tar
            score.add(player(f, seconds, rng, 0.8 + 0.3 * rng.random()), t, gain)
            if length == 0.5 and rng.random() < 0.25:  # a grace note from above
                score.add(player(pitch(tonic, mode, degree + 1 + 7 * octave), 0.05, rng, 0.4),
                          t - beat / 8, gain)
        previous = f
        t += seconds


def drums(score, pattern, start, beat, rng, gain):
    for at, kind, stroke, velocity in pattern:
        player = ins.daf if kind == "daf" else ins.tombak
        jitter = rng.uniform(-0.004, 0.004)
        score.add(player(stroke, rng, velocity * (0.9 + 0.2 * rng.random())), start + at * beat + jitter, gain)


def compose(track):
    rng_py = random.Random(track["seed"])
    rng = np.random.default_rng(track["seed"])
    beat = 60.0 / track["bpm"]
    beats = track["beats"]
    bar = beats * beat
    sections = track["sections"]
    bars = sum(s["bars"] for s in sections)
    score = Score(bars * bar)
    tonic, mode = track["tonic"], track["mode"]
    t = 0.0
    for section in sections:
        count = section["bars"] // 2
        lines = phrases(rng_py, 2, beats, section["home"], count)
        for k, notes in enumerate(lines):
            at = t + k * 2 * bar
            for voice, octave, gain in section["melody"]:
                play_melody(score, voice, notes, at, beat, tonic, mode, rng, gain, octave)
            if section.get("drone"):
                for f in (tonic / 2, pitch(tonic, mode, 4) / 2):
                    score.add(ins.kamancheh(f, 2 * bar + 0.6, rng, 0.8), at - 0.3, section["drone"])
            for b in range(2):
                for step, degree in track["ostinato"]:
                    if section.get("ostinato"):
                        score.add(ins.tar(pitch(tonic, mode, degree) / 2, beat * 0.9, rng, 0.8),
                                  at + b * bar + step * beat, section["ostinato"])
                if section.get("drums"):
                    drums(score, track["drums"][section["drums"]], at + b * bar, beat, rng, 0.9)
        t += section["bars"] * bar
    hall = ins.room(2.4, track["seed"], decay=track.get("reverb", 1.2))
    wet = np.fft.irfft(np.fft.rfft(score.buf) * np.fft.rfft(hall, len(score.buf)), len(score.buf))
    mix = score.buf + track.get("wet", 0.35) * wet
    return loudness.normalise(mix), bars * bar


def section(bars, home, melody, drone=0.0, ostinato=0.0, drums=None):
    return dict(bars=bars, home=home, melody=melody, drone=drone, ostinato=ostinato, drums=drums)


SIX_EIGHT = {
    "light": [(0, "daf", "dum", 1.0), (3, "daf", "tak", 0.6), (5, "daf", "tak", 0.4)],
    "full": [(0, "daf", "dum", 1.0), (2, "daf", "tak", 0.5), (3, "daf", "dum", 0.7),
             (4, "daf", "tak", 0.6), (5, "daf", "tak", 0.45)],
}
FOUR = {
    "soft": [(0, "tombak", "tom", 0.7), (2.5, "tombak", "bak", 0.4)],
    "light": [(0, "tombak", "tom", 1.0), (1.5, "tombak", "bak", 0.5), (2, "tombak", "tom", 0.7),
              (3, "tombak", "bak", 0.6)],
    "drive": [(0, "daf", "dum", 1.0), (0.5, "tombak", "bak", 0.4), (1, "daf", "tak", 0.6),
              (1.5, "tombak", "bak", 0.5), (2, "daf", "dum", 0.8), (2.5, "tombak", "bak", 0.4),
              (3, "daf", "tak", 0.7), (3.5, "tombak", "bak", 0.6)],
}

TRACKS = [
    ("day", "word-connect and grid stages by day (`dayClip`)", dict(
        mode="Mahur", tonic=293.66, bpm=200, beats=6, seed=11, drums=SIX_EIGHT,
        ostinato=[(0, 0), (2, 4), (3, 7), (5, 4)],
        sections=[section(8, 0, [("santur", 0, 0.9)], ostinato=0.5, drums="light"),
                  section(16, 0, [("santur", 0, 0.9), ("tar", -1, 0.4)], ostinato=0.5, drums="full"),
                  section(16, 3, [("santur", 0, 0.9)], drone=0.12, ostinato=0.4, drums="light"),
                  section(16, 4, [("santur", 0, 0.9), ("tar", -1, 0.35)], ostinato=0.5, drums="full"),
                  section(16, 0, [("santur", 0, 0.9), ("tar", -1, 0.4)], ostinato=0.5, drums="full")])),
    ("night", "word-connect and grid stages by night (`nightClip`)", dict(
        mode="Bayat-e Esfahan", tonic=392.0, bpm=66, beats=4, seed=23, drums=FOUR, reverb=2.0, wet=0.5,
        ostinato=[(0, 0), (1, 4), (2, 7), (3, 4)],
        sections=[section(8, 0, [("ney", 0, 1.0)], drone=0.18),
                  section(10, 0, [("ney", 0, 1.0)], drone=0.15, ostinato=0.35),
                  section(10, 3, [("santur", -1, 0.8)], drone=0.15, ostinato=0.2, drums="soft"),
                  section(12, 0, [("ney", 0, 1.0), ("santur", -1, 0.3)], drone=0.15, ostinato=0.3,
                          drums="soft")])),
    ("online_before_bgm", "online area before a match (`online_before_bgm`)", dict(
        mode="Shur", tonic=220.0, bpm=96, beats=4, seed=31, drums=FOUR,
        ostinato=[(0, 0), (1, 4), (1.5, 3), (2, 0), (3, 4)],
        sections=[section(8, 0, [("tar", 1, 0.9)], drone=0.12, ostinato=0.35),
                  section(16, 0, [("tar", 1, 0.9), ("santur", 1, 0.35)], ostinato=0.4, drums="light"),
                  section(16, 3, [("santur", 1, 0.8)], drone=0.1, ostinato=0.35, drums="soft"),
                  section(16, 0, [("tar", 1, 0.9), ("santur", 1, 0.35)], ostinato=0.4, drums="light")])),
    ("online_playgame_bgm", "online match play (`online_playgame_bgm`)", dict(
        mode="Chahargah", tonic=261.63, bpm=132, beats=4, seed=47, drums=FOUR,
        ostinato=[(0, 0), (0.5, 7), (1, 4), (1.5, 7), (2, 0), (2.5, 7), (3, 4), (3.5, 6)],
        sections=[section(8, 0, [("santur", 0, 0.9)], ostinato=0.45, drums="light"),
                  section(16, 0, [("santur", 0, 0.9), ("tar", -1, 0.4)], ostinato=0.45, drums="drive"),
                  section(16, 4, [("santur", 0, 0.9)], drone=0.12, ostinato=0.4, drums="light"),
                  section(16, 2, [("santur", 0, 0.9), ("tar", -1, 0.4)], ostinato=0.45, drums="drive"),
                  section(16, 0, [("santur", 0, 0.9), ("tar", -1, 0.4)], ostinato=0.45, drums="drive")])),
]


def _crc_table():
    table = []
    for i in range(256):
        crc = i << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
        table.append(crc & 0xFFFFFFFF)
    return table


_CRC = _crc_table()


def _ogg_crc(data):
    crc = 0
    for byte in data:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ _CRC[(crc >> 24) ^ byte]
    return crc


def fix_ogg_serial(path, serial):
    """sox picks the stream's serial number from the clock; a fixed one keeps rebuilds
    byte-identical. Every page carries the serial and a checksum over the page."""
    data = bytearray(open(path, "rb").read())
    pos = 0
    while pos < len(data):
        if data[pos:pos + 4] != b"OggS":
            raise ValueError("%s: not an Ogg page at byte %d" % (path, pos))
        segments = data[pos + 26]
        size = 27 + segments + sum(data[pos + 27:pos + 27 + segments])
        data[pos + 14:pos + 18] = struct.pack("<I", serial)
        data[pos + 22:pos + 26] = b"\0\0\0\0"
        data[pos + 22:pos + 26] = struct.pack("<I", _ogg_crc(data[pos:pos + size]))
        pos += size
    open(path, "wb").write(data)


def decoded_loudness(path):
    """Loudness and true peak of the file a player hears, decoded back from Ogg Vorbis."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "back.wav")
        subprocess.run(["sox", path, "-b", "16", wav], check=True)
        x, rate = loudness.read_wav(wav)
    return loudness.integrated(x, rate), loudness.true_peak(x)


def main():
    os.makedirs(OUT, exist_ok=True)
    only = set(sys.argv[2:])
    catalog = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, purpose, track in TRACKS:
            if only and name not in only:
                continue
            mix, length = compose(track)
            raw = os.path.join(tmp, name + ".wav")
            loudness.write_wav(raw, mix)
            path = os.path.join(OUT, name + ".ogg")
            subprocess.run(["sox", "-R", raw, "-C", "3", path], check=True)
            fix_ogg_serial(path, track["seed"])
            lufs, peak = decoded_loudness(path)
            catalog.append((name + ".ogg", "%d:%02d" % divmod(round(length), 60), track["mode"],
                            lufs, peak, purpose))
    if only:
        return
    lines = ["# Music", "",
             "Composed and played by `tools/content/make_music.py` (run `tools/content/make_all.sh`):",
             "santur, tar, ney, kamancheh, daf and tombak are modelled by `tools/content/instruments.py`,",
             "no recording or sample from elsewhere is used. Ogg Vorbis, 44.1 kHz mono; every track",
             "loops without a seam. Loudness is integrated EBU R128 (ITU-R BS.1770-4) measured on the",
             "decoded file by `tools/content/loudness.py`; every cue of the game targets %.0f LUFS."
             % loudness.TARGET_LUFS, "",
             "| File | Length | Mode | Loudness | True peak | Purpose |", "|---|---|---|---|---|---|"]
    lines += ["| %s | %s | %s | %.1f LUFS | %.1f dBTP | %s |" % c for c in catalog]
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
