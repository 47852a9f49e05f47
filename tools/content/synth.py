"""A tiny additive synthesiser for the game's cues and music: float buffers at 44.1 kHz,
notes with soft envelopes, filtered noise, echoes, and 16-bit mono WAV output."""
import math
import random
import struct
import wave

SR = 44100


def silence(seconds):
    return [0.0] * int(SR * seconds)


def mix_into(buf, part, at=0.0, gain=1.0):
    """Adds part into buf starting at `at` seconds, growing buf when needed."""
    start = int(at * SR)
    end = start + len(part)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(part):
        buf[start + i] += v * gain
    return buf


def envelope(n, attack, release, hold=None, curve=3.0):
    """Attack ramp (sine-shaped, so it never clicks), then an exponential-ish fall."""
    a = max(1, int(attack * SR))
    out = [0.0] * n
    r_start = n if hold is None else min(n, a + int(hold * SR))
    for i in range(n):
        if i < a:
            e = math.sin(0.5 * math.pi * i / a) ** 2
        elif hold is not None and i < r_start:
            e = 1.0
        else:
            t = (i - (a if hold is None else r_start)) / max(1, n - (a if hold is None else r_start))
            e = (1.0 - t) ** curve
        out[i] = e
    # A short fade at the very end guarantees a clean stop.
    tail = min(n, int(0.004 * SR))
    for k in range(tail):
        out[n - 1 - k] *= k / tail
    return out


def note(freq, dur, shape="sine", attack=0.005, curve=3.0, harmonics=None, vibrato=0.0,
         glide_to=None, hold=None, detune=0.0):
    """One note. harmonics: list of (multiple, gain) for additive timbres."""
    n = int(dur * SR)
    env = envelope(n, attack, dur, hold, curve)
    harmonics = harmonics or [(1, 1.0)]
    out = [0.0] * n
    phase = [0.0] * len(harmonics)
    phase2 = [0.0] * len(harmonics)
    for i in range(n):
        t = i / SR
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        v = 0.0
        for k, (mult, g) in enumerate(harmonics):
            phase[k] += 2 * math.pi * f * mult / SR
            v += g * _wave(shape, phase[k])
            if detune:
                phase2[k] += 2 * math.pi * f * mult * (1 + detune) / SR
                v += g * _wave(shape, phase2[k])
        out[i] = v * env[i]
    return out


def _wave(shape, ph):
    if shape == "sine":
        return math.sin(ph)
    x = (ph / (2 * math.pi)) % 1.0
    if shape == "triangle":
        return 4 * abs(x - 0.5) - 1
    if shape == "square":
        # Softened square: fewer harsh edges than a pure one.
        return math.tanh(4 * math.sin(ph)) * 0.8
    if shape == "saw":
        return 2 * x - 1
    raise ValueError(shape)


BELL = [(1, 1.0), (2.0, 0.45), (3.0, 0.22), (4.2, 0.12), (5.4, 0.06)]
MARIMBA = [(1, 1.0), (4.0, 0.25), (10.0, 0.05)]
PLUCK = [(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12)]
ORGAN = [(1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1)]
PAD = [(1, 1.0), (2, 0.3), (3, 0.12)]


def noise(dur, seed, attack=0.005, curve=2.0, lowpass=None, highpass=None, sweep=None, hold=None):
    """Filtered white noise; sweep = (from_hz, to_hz) moves a low-pass over the note."""
    rnd = random.Random(seed)
    n = int(dur * SR)
    env = envelope(n, attack, dur, hold, curve)
    out = [0.0] * n
    lp = 0.0
    hp_prev_in = 0.0
    hp_out = 0.0
    for i in range(n):
        x = rnd.uniform(-1, 1)
        cut = lowpass
        if sweep:
            cut = sweep[0] * (sweep[1] / sweep[0]) ** (i / n)
        if cut:
            a = 1 - math.exp(-2 * math.pi * cut / SR)
            lp += a * (x - lp)
            x = lp
        if highpass:
            rc = 1 / (2 * math.pi * highpass)
            k = rc / (rc + 1 / SR)
            hp_out = k * (hp_out + x - hp_prev_in)
            hp_prev_in = x
            x = hp_out
        out[i] = x * env[i]
    return out


def lowpass(buf, cutoff):
    a = 1 - math.exp(-2 * math.pi * cutoff / SR)
    y = 0.0
    out = []
    for x in buf:
        y += a * (x - y)
        out.append(y)
    return out


def echo(buf, delay, feedback, repeats=3):
    out = list(buf) + [0.0] * int(delay * SR * repeats)
    d = int(delay * SR)
    for r in range(1, repeats + 1):
        g = feedback ** r
        for i, v in enumerate(buf):
            out[i + d * r] += v * g
    return out


def normalise(buf, peak=0.8):
    m = max((abs(v) for v in buf), default=0.0)
    if m == 0:
        return buf
    k = peak / m
    return [v * k for v in buf]


def fade_out(buf, seconds):
    n = min(len(buf), int(seconds * SR))
    for k in range(n):
        buf[len(buf) - 1 - k] *= (k / n) ** 1.5
    return buf


def trim(buf, seconds):
    return buf[:int(seconds * SR)]


def write_wav(path, buf, peak=0.8):
    buf = normalise(buf, peak)
    frames = bytearray()
    for v in buf:
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)
