"""The story's places as 4-5 s ambiences: a bed of shaped noise for the room or the street
and the few sounds that tell where we are (cups, chalk, crickets, drips, a passing car). Each
starts and ends softly so a line of the story can cut it anywhere."""
import math

import numpy as np

from instruments import SR, _bandpassed_noise, _lowpassed_noise, _t, room


def _slow_wobble(rng, n, rate, depth):
    """A random, smooth level change at about `rate` Hz (the rise and fall of talk)."""
    points = rng.uniform(1 - depth, 1 + depth, int(n / SR * rate) + 3)
    return np.interp(np.arange(n) / SR * rate, np.arange(len(points)), points)


def _edges(x, seconds=0.25):
    n = int(seconds * SR)
    ramp = np.sin(np.linspace(0, math.pi / 2, n)) ** 2
    x[:n] *= ramp
    x[-n:] *= ramp[::-1]
    return x


def _place(x, sound, at):
    start = int(at * SR)
    end = min(len(x), start + len(sound))
    x[start:end] += sound[:end - start]


def _clink(rng, freq):
    t = _t(0.5)
    partials = [(1, 1.0), (2.32, 0.5), (4.25, 0.3), (6.1, 0.12)]
    return sum(g * np.sin(2 * math.pi * freq * m * t + rng.uniform(0, 6)) * np.exp(-t * (9 + 5 * m))
               for m, g in partials) * np.minimum(1, t / 0.001)


def _murmur(rng, n, centre, width, rate):
    """Many voices far off: band-limited noise whose level follows syllables."""
    voices = _bandpassed_noise(rng, n, centre, width)
    return voices * _slow_wobble(rng, n, rate, 0.6)


def _reverb(x, seed, decay):
    ir = room(decay, seed, decay)
    wet = np.fft.irfft(np.fft.rfft(x, len(x) + len(ir)) * np.fft.rfft(ir, len(x) + len(ir)))[:len(x)]
    return x + 0.4 * wet


def cafe(rng):
    n = int(4.0 * SR)
    x = 0.5 * _murmur(rng, n, 450, 300, 4.0) + 0.2 * _murmur(rng, n, 900, 400, 5.5)
    for at, f in [(0.4, 2900), (1.3, 3400), (1.45, 3100), (2.6, 2700), (3.3, 3600)]:
        _place(x, 0.5 * _clink(rng, f), at)
    stir = _bandpassed_noise(rng, int(0.8 * SR), 4000, 1500) * 0.08
    stir *= 0.5 + 0.5 * np.sin(2 * math.pi * 6 * _t(0.8)) ** 2
    _place(x, stir, 2.0)
    return _edges(_reverb(x, 81, 0.6))


def classroom(rng):
    n = int(4.0 * SR)
    x = 0.5 * _murmur(rng, n, 700, 400, 5.0)
    t = _t(0.03)
    for k, at in enumerate(np.cumsum(rng.uniform(0.08, 0.22, 12)) + 0.6):
        tap = _bandpassed_noise(rng, len(t), 2500, 900) * np.exp(-t / 0.006)
        _place(x, 0.6 * tap, at)
    scrape = _bandpassed_noise(rng, int(0.5 * SR), 600, 200) * np.sin(np.linspace(0, math.pi, int(0.5 * SR)))
    _place(x, 0.25 * scrape, 3.0)
    return _edges(_reverb(x, 82, 0.7))


def night(rng):
    n = int(4.5 * SR)
    x = 0.15 * _lowpassed_noise(rng, n, 300) * _slow_wobble(rng, n, 0.5, 0.5)
    for freq, period, offset, gain in [(4300, 0.55, 0.1, 0.5), (4650, 0.8, 0.35, 0.3)]:
        at = offset
        while at < 4.3:
            for pulse in range(3):
                t = _t(0.018)
                chirp = np.sin(2 * math.pi * freq * t) * np.sin(math.pi * t / 0.018)
                _place(x, gain * chirp, at + pulse * 0.03)
            at += period
    return _edges(x)


def nightmare(rng):
    t = _t(4.0)
    bend = 1 + 0.03 * np.sin(2 * math.pi * 0.4 * t)
    x = sum(g * np.sin(2 * math.pi * np.cumsum(f * bend) / SR)
            for f, g in [(55, 0.6), (58.3, 0.4), (82.4, 0.3), (116.5, 0.15)])
    x += 0.2 * _bandpassed_noise(rng, len(t), 200, 120) * _slow_wobble(rng, len(t), 0.8, 0.7)
    beat = _t(0.25)
    thump = np.sin(2 * math.pi * 50 * beat) * np.exp(-beat / 0.05)
    for at in (0.5, 0.75, 1.7, 1.95, 2.9, 3.15):
        _place(x, 0.9 * thump, at)
    return _edges(x, 0.5)


def street(rng):
    n = int(4.5 * SR)
    t = _t(4.5)
    x = 0.4 * _lowpassed_noise(rng, n, 250) * _slow_wobble(rng, n, 0.6, 0.3)
    # A car passing: its noise swells and its pitch falls as it goes by.
    swell = np.exp(-((t - 2.2) / 0.8) ** 2)
    car = _bandpassed_noise(rng, n, 500, 350) * swell
    engine = np.sin(2 * math.pi * np.cumsum(90 * (1.1 - 0.2 * np.tanh((t - 2.2) * 2))) / SR) * swell
    x += 0.6 * car + 0.25 * engine
    horn = _t(0.35)
    far = (np.sign(np.sin(2 * math.pi * 330 * horn)) + np.sign(np.sin(2 * math.pi * 415 * horn))) * 0.5
    far = np.convolve(far, np.ones(24) / 24, "same") * np.minimum(1, horn / 0.02) * np.minimum(1, (0.35 - horn) / 0.05)
    _place(x, 0.08 * far, 3.6)
    return _edges(_reverb(x, 83, 0.9))


def cellar(rng):
    n = int(4.0 * SR)
    t = _t(4.0)
    x = 0.5 * np.sin(2 * math.pi * 41 * t) * _slow_wobble(rng, n, 0.4, 0.3)
    x += 0.4 * _lowpassed_noise(rng, n, 140)
    drop = _t(0.2)
    for at, f in [(0.7, 1500), (2.1, 1300), (3.2, 1650)]:
        plink = np.sin(2 * math.pi * np.cumsum(f * (1 + 0.6 * np.exp(-drop / 0.02))) / SR) * np.exp(-drop / 0.04)
        _place(x, 0.35 * plink, at)
    return _edges(_reverb(x, 84, 1.6))
