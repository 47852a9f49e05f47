"""Instruments of the game's music, modelled in numpy rather than sampled: a santur (struck
pairs of strings with inharmonic partials), a tar (plucked, darker, with a body), a ney (breathy
flute with a slow vibrato), a kamancheh drone (bowed, swelling), and the daf and tombak (struck
membranes and the daf's jingles). Every note is a float array at 44.1 kHz; randomness comes from
the seeded generator that is passed in, so a rebuild gives the same sound."""
import math

import numpy as np

SR = 44100


def _t(seconds):
    return np.arange(int(seconds * SR)) / SR


def _attack(t, seconds):
    return np.minimum(1.0, t / max(seconds, 1e-4)) ** 2 if seconds > 0 else np.ones_like(t)


def _end_fade(x, seconds=0.01):
    n = min(len(x), int(seconds * SR))
    if n:
        x[-n:] *= np.linspace(1.0, 0.0, n)
    return x


def _lowpassed_noise(rng, n, cutoff):
    """White noise through a gentle spectral low-pass (done by FFT: no per-sample loop)."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1 / SR)
    spectrum /= np.sqrt(1 + (f / cutoff) ** 4)
    return np.fft.irfft(spectrum, n)


def _bandpassed_noise(rng, n, centre, width):
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1 / SR)
    spectrum *= np.exp(-((f - centre) / width) ** 2)
    out = np.fft.irfft(spectrum, n)
    peak = np.max(np.abs(out))
    return out / peak if peak else out


def santur(freq, dur, rng, velocity=1.0):
    """A struck course of two strings a few cents apart: bright partials that die fast, a
    fundamental that rings on, and the felt-less hammer's click."""
    t = _t(dur + 1.2)
    out = np.zeros_like(t)
    for detune in (-0.0009, 0.0011):
        for k in range(1, 9):
            f = freq * k * (1 + 0.0004 * k * k) * (1 + detune)
            if f > 16000:
                break
            amp = velocity / k ** 1.1
            decay = 1.6 / (1 + 0.55 * (k - 1))
            out += amp * np.exp(-t / decay) * np.sin(2 * math.pi * f * t + rng.uniform(0, 6.28))
    click = _bandpassed_noise(rng, int(0.02 * SR), 3500, 1800) * np.linspace(1, 0, int(0.02 * SR)) ** 2
    out[:len(click)] += 0.25 * velocity * click
    out *= _attack(t, 0.002)
    return _end_fade(out * 0.3)


def tar(freq, dur, rng, velocity=1.0):
    """A plucked tar string: rounder than the santur, with a wooden body formant near 300 Hz."""
    t = _t(dur + 0.5)
    out = np.zeros_like(t)
    for k in range(1, 12):
        f = freq * k * (1 + 0.0002 * k * k)
        if f > 12000:
            break
        body = 1.0 + 0.8 * math.exp(-((f - 320) / 180) ** 2) + 0.3 * math.exp(-((f - 1100) / 400) ** 2)
        amp = velocity * body * math.sin(math.pi * k * 0.18) / k
        decay = 0.9 / (1 + 0.35 * (k - 1))
        out += amp * np.exp(-t / decay) * np.sin(2 * math.pi * f * t + rng.uniform(0, 6.28))
    release = np.clip((dur + 0.5 - t) / 0.5, 0, 1)
    return _end_fade(out * _attack(t, 0.003) * release * 0.35)


def ney(freq, dur, rng, velocity=1.0, glide_from=None):
    """The reed flute: few, mostly odd harmonics, breath noise around the pitch, a vibrato that
    grows as the note is held, and an optional slide into the note."""
    t = _t(dur + 0.15)
    depth = 0.006 * np.minimum(1.0, t / 0.6)
    f = freq * (1 + depth * np.sin(2 * math.pi * 5.2 * t + rng.uniform(0, 6.28)))
    if glide_from:
        slide = np.minimum(1.0, t / 0.12)
        f = f * (glide_from / freq) ** (1 - slide)
    phase = 2 * math.pi * np.cumsum(f) / SR
    tone = np.sin(phase) + 0.35 * np.sin(2 * phase) + 0.28 * np.sin(3 * phase) + 0.08 * np.sin(5 * phase)
    breath = _bandpassed_noise(rng, len(t), freq * 2, freq * 1.2)
    env = _attack(t, 0.09) * np.clip((dur + 0.15 - t) / 0.15, 0, 1)
    swell = 0.85 + 0.15 * np.sin(math.pi * np.minimum(1.0, t / max(dur, 0.1)))
    return _end_fade(velocity * env * swell * (0.55 * tone + 0.22 * breath) * 0.5)


def kamancheh(freq, dur, rng, velocity=1.0):
    """A bowed drone: a bright sawtooth-like spectrum that swells in and out with the bow."""
    t = _t(dur)
    f = freq * (1 + 0.003 * np.sin(2 * math.pi * 4.6 * t + rng.uniform(0, 6.28)))
    phase = 2 * math.pi * np.cumsum(f) / SR
    tone = sum(np.sin(k * phase) * (1 / k) * math.exp(-k / 7) for k in range(1, 14))
    env = np.sin(math.pi * np.clip(t / dur, 0, 1)) ** 1.5
    bow = 0.03 * _lowpassed_noise(rng, len(t), 3000)
    return velocity * env * (tone * 0.4 + bow)


def daf(stroke, rng, velocity=1.0):
    """The frame drum: 'dum' is the deep centre stroke, 'tak' the sharp edge stroke; both shake
    the jingles inside the frame."""
    if stroke == "dum":
        t = _t(0.6)
        f = 78 * (1 + 0.25 * np.exp(-t / 0.03))
        body = np.sin(2 * math.pi * np.cumsum(f) / SR) * np.exp(-t / 0.22)
        body += 0.4 * np.sin(2 * math.pi * 142 * t) * np.exp(-t / 0.1)
        jingle_gain = 0.18
    else:
        t = _t(0.35)
        body = 0.6 * np.sin(2 * math.pi * 330 * t) * np.exp(-t / 0.04)
        body += _bandpassed_noise(rng, len(t), 2200, 1200) * np.exp(-t / 0.025)
        jingle_gain = 0.35
    jingles = _bandpassed_noise(rng, len(t), 7500, 2500) * np.exp(-t / 0.12) * _attack(t, 0.004)
    return _end_fade(velocity * (body + jingle_gain * jingles) * _attack(t, 0.001) * 0.6)


def tombak(stroke, rng, velocity=1.0):
    """The goblet drum: a round 'tom' in the middle of the skin, a dry 'bak' at the rim."""
    if stroke == "tom":
        t = _t(0.45)
        f = 110 * (1 + 0.3 * np.exp(-t / 0.02))
        body = np.sin(2 * math.pi * np.cumsum(f) / SR) * np.exp(-t / 0.16)
        body += 0.25 * np.sin(2 * math.pi * 250 * t) * np.exp(-t / 0.05)
    else:
        t = _t(0.2)
        body = 0.5 * np.sin(2 * math.pi * 520 * t) * np.exp(-t / 0.03)
        body += 0.8 * _bandpassed_noise(rng, len(t), 3000, 1500) * np.exp(-t / 0.015)
    return _end_fade(velocity * body * _attack(t, 0.001) * 0.6)


def room(length_seconds, seed, decay=1.1, brightness=5000):
    """Impulse response of a small warm hall: noise that dies exponentially and darkens."""
    rng = np.random.default_rng(seed)
    n = int(length_seconds * SR)
    t = np.arange(n) / SR
    ir = _lowpassed_noise(rng, n, brightness) * np.exp(-t * 6.9 / decay)
    ir[:int(0.012 * SR)] = 0.0  # the first reflections come after the direct sound
    return ir / np.sqrt(np.sum(ir * ir))
