#!/usr/bin/python3
"""Composes the game's music loops into content/Music (Ogg Vorbis through sox).

Usage: make_music.py [content_dir]
Each track is a chord progression with pad, bass, arpeggio, a melody drawn from the chord
tones with a fixed seed, and light percussion. Notes that ring past the end are wrapped to
the start, so every track loops without a seam.
"""
import os
import random
import struct
import subprocess
import sys
import tempfile

from synth import BELL, MARIMBA, PAD, PLUCK, SR, lowpass, midi, noise, note, write_wav

CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = os.path.join(CONTENT, "Music")
CATALOG = []

# Chords as MIDI notes (root first).
C, G, Am, F = [48, 52, 55], [43, 47, 50], [45, 48, 52], [41, 45, 48]
Em, Dm, Fmaj7, Cmaj7, Em7, Dm7 = [40, 43, 47], [38, 41, 45], [41, 45, 48, 52], [48, 52, 55, 59], \
    [40, 43, 47, 50], [38, 41, 45, 48]
E = [40, 44, 47]


def mix_loop(buf, part, at, gain):
    n = len(buf)
    start = int(at * SR)
    for i, v in enumerate(part):
        buf[(start + i) % n] += v * gain


def track(bpm, bars, chords, seed, arp_pattern, melody_density, lead, drums, pad_gain=0.22,
          swing=0.0):
    beat = 60.0 / bpm
    length = bars * 4 * beat
    buf = [0.0] * int(length * SR)
    rnd = random.Random(seed)
    for bar in range(bars):
        ch = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        for m in ch:  # pad
            mix_loop(buf, note(midi(m + 12), 4 * beat + 0.6, "sine", 0.35, 1.2, PAD, detune=0.003),
                     t0, pad_gain / len(ch))
        mix_loop(buf, note(midi(ch[0] - 12), 2 * beat, "sine", 0.01, 1.8, [(1, 1.0), (2, 0.3)]),
                 t0, 0.32)  # bass
        mix_loop(buf, note(midi(ch[0] - 12 + (7 if len(ch) else 0)), 2 * beat, "sine", 0.01, 1.8,
                           [(1, 1.0), (2, 0.3)]), t0 + 2 * beat, 0.24)
        tones = [m + 24 for m in ch]
        for k, idx in enumerate(arp_pattern):  # arpeggio in eighths
            if idx is None:
                continue
            t = t0 + k * beat / 2 + (swing * beat / 2 if k % 2 else 0)
            mix_loop(buf, note(midi(tones[idx % len(tones)] + 12 * (idx // len(tones))), 0.45,
                               "sine", 0.003, 4.0, MARIMBA), t, 0.11)
        scale = sorted({m + 24 for m in ch} | {m + 36 for m in ch})
        pos = rnd.randrange(len(scale) // 2)
        for k in range(8):  # melody
            if rnd.random() > melody_density:
                continue
            pos = max(0, min(len(scale) - 1, pos + rnd.choice([-1, -1, 0, 1, 1, 2])))
            dur = beat * rnd.choice([0.5, 1, 1, 1.5])
            mix_loop(buf, note(midi(scale[pos]), dur + 0.3, "sine", 0.01, 2.5, lead, vibrato=0.004),
                     t0 + k * beat / 2, 0.13)
        if drums:
            for k in range(8):
                t = t0 + k * beat / 2
                mix_loop(buf, noise(0.06, seed * 100 + bar * 8 + k, 0.002, 4.0, highpass=6000), t,
                         0.05 if k % 2 else 0.08)
                if k in (0, 4):
                    mix_loop(buf, note(110, 0.18, "sine", 0.002, 5.0, glide_to=45), t, 0.35)
                if k in (2, 6) and drums > 1:
                    mix_loop(buf, noise(0.12, seed * 7 + bar * 8 + k, 0.002, 3.5, lowpass=2500), t, 0.12)
    # Filter a copy that starts with the loop's own end, so the filter is settled at the seam.
    lead_in = int(0.05 * SR)
    return lowpass(buf[-lead_in:] + buf, 9000)[lead_in:], length


TRACKS = [
    ("day", "word-connect and grid stages by day (`dayClip`)",
     dict(bpm=92, bars=12, chords=[C, G, Am, F], seed=11, arp_pattern=[0, 1, 2, 3, 2, 1, 0, 2],
          melody_density=0.55, lead=BELL, drums=1)),
    ("night", "word-connect and grid stages by night (`nightClip`)",
     dict(bpm=70, bars=8, chords=[Fmaj7, Em7, Dm7, Cmaj7], seed=23, arp_pattern=[0, 2, 1, 3, None, 2, 1, None],
          melody_density=0.4, lead=BELL, drums=0, pad_gain=0.3)),
    ("online_before_bgm", "online area before a match (`online_before_bgm`)",
     dict(bpm=104, bars=8, chords=[Am, F, C, G], seed=31, arp_pattern=[0, 1, 2, 1, 0, 1, 2, 3],
          melody_density=0.35, lead=PLUCK, drums=1)),
    ("online_playgame_bgm", "online match play (`online_playgame_bgm`)",
     dict(bpm=128, bars=16, chords=[Am, F, C, E], seed=47, arp_pattern=[0, 2, 1, 2, 0, 2, 1, 3],
          melody_density=0.6, lead=PLUCK, drums=2)),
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


def main():
    os.makedirs(OUT, exist_ok=True)
    only = set(sys.argv[2:])
    with tempfile.TemporaryDirectory() as tmp:
        for name, purpose, params in TRACKS:
            if only and name not in only:
                continue
            buf, length = track(**params)
            raw = os.path.join(tmp, name + ".wav")
            write_wav(raw, buf, 0.7)
            path = os.path.join(OUT, name + ".ogg")
            subprocess.run(["sox", "-R", raw, "-C", "3", path], check=True)
            fix_ogg_serial(path, params["seed"])
            CATALOG.append((name + ".ogg", length, purpose))
    if only:
        return
    lines = ["# Music", "", "Made by `tools/content/make_music.py` (run `tools/content/make_all.sh`).",
             "Ogg Vorbis, 44.1 kHz mono; every track loops without a seam.", "",
             "| File | Length | Purpose |", "|---|---|---|"]
    lines += ["| %s | %.1f s | %s |" % c for c in CATALOG]
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
