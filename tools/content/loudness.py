#!/usr/bin/python3
"""Loudness of the game's cues after EBU R128 (ITU-R BS.1770-4): K-weighting, 400 ms blocks
with 75 % overlap, the absolute gate at -70 LUFS and the relative gate 10 LU below. Every cue
and track is brought to one target with a peak limiter, so no cue jumps out of the mix.

Usage: loudness.py FILE.wav ...   prints integrated loudness and true peak of each file
"""
import math
import sys
import wave

import numpy as np

SR = 44100
TARGET_LUFS = -18.0
CEILING_DBFS = -1.0
BLOCK = 0.4


def _biquad_response(b, a, freqs, rate):
    z = np.exp(-1j * 2 * np.pi * freqs / rate)
    return (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)


def _k_weighting(rate):
    """The two stages of BS.1770's K filter (high shelf, then high pass) for any rate."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, highpass


def k_filter(x, rate=SR):
    """K-weighted copy of x. Filtering in the frequency domain with a second of padding keeps
    the filters' tails from wrapping round, and is fast on minutes of sound."""
    pad = rate
    n = len(x) + pad
    size = 1 << (n - 1).bit_length()
    freqs = np.fft.rfftfreq(size, 1 / rate)
    h = np.ones(len(freqs), dtype=complex)
    for b, a in _k_weighting(rate):
        h *= _biquad_response(b, a, freqs, rate)
    return np.fft.irfft(np.fft.rfft(x, size) * h, size)[:len(x)]


def integrated(x, rate=SR):
    """Integrated loudness in LUFS of a mono signal. A cue shorter than one block is measured
    as a single block of its own length."""
    y = k_filter(np.asarray(x, dtype=float), rate)
    block = int(BLOCK * rate)
    if len(y) <= block:
        powers = np.array([np.mean(y * y)])
    else:
        hop = block // 4
        c = np.concatenate([[0.0], np.cumsum(y * y)])
        starts = np.arange(0, len(y) - block + 1, hop)
        powers = (c[starts + block] - c[starts]) / block
    with np.errstate(divide="ignore"):
        lufs = -0.691 + 10 * np.log10(powers)
    kept = powers[lufs > -70.0]
    if not len(kept):
        return -math.inf
    relative = -0.691 + 10 * math.log10(np.mean(kept)) - 10.0
    kept = kept[(-0.691 + 10 * np.log10(kept)) > relative]
    return -0.691 + 10 * math.log10(np.mean(kept))


def _sample_peaks(x):
    """For every sample, the largest level of the signal between it and the next, found by
    four times oversampling (BS.1770's true peak)."""
    n = len(x)
    up = np.abs(np.fft.irfft(np.fft.rfft(x), 4 * n) * 4).reshape(n, 4).max(axis=1)
    return np.maximum(up, np.abs(x))


def true_peak(x):
    """Peak in dBFS between samples as well as on them."""
    x = np.asarray(x, dtype=float)
    peak = np.max(_sample_peaks(x)) if len(x) else 0.0
    return 20 * math.log10(peak) if peak > 0 else -math.inf


def limit(x, ceiling_db=CEILING_DBFS, rate=SR, reach=0.005):
    """Gain riding that keeps the signal, between samples too, under the ceiling: the gain is the lowest one needed
    within `reach` either side, averaged over the same span, so it dips a little before a peak
    and recovers smoothly after it and nothing is clipped."""
    # A little headroom: the gain's own movement reshapes the peaks between samples.
    ceiling = 10 ** ((ceiling_db - 0.3) / 20)
    need = np.minimum(1.0, ceiling / np.maximum(_sample_peaks(x), 1e-12))
    if need.min() >= 1.0:
        return x
    span = max(1, int(reach * rate))
    padded = np.concatenate([np.ones(span), need, np.ones(span)])
    lowest = np.lib.stride_tricks.sliding_window_view(padded, 2 * span + 1).min(axis=1)
    padded = np.concatenate([np.ones(span), lowest, np.ones(span)])
    c = np.concatenate([[0.0], np.cumsum(padded)])
    gain = (c[2 * span + 1:] - c[:-2 * span - 1]) / (2 * span + 1)
    return x * gain


def normalise(x, target=TARGET_LUFS, ceiling_db=CEILING_DBFS, rate=SR):
    """Brings x to the target loudness under the peak ceiling; returns the new signal."""
    x = np.asarray(x, dtype=float)
    for _ in range(8):
        level = integrated(x, rate)
        if not math.isfinite(level):
            return x
        x = limit(x * 10 ** ((target - level) / 20), ceiling_db, rate)
        if abs(integrated(x, rate) - target) < 0.05:
            break
    return x


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("%s: only 16-bit WAV is read" % path)
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768.0
        channels, rate = w.getnchannels(), w.getframerate()
    if channels > 1:
        data = data.reshape(-1, channels).mean(axis=1)
    return data, rate


def write_wav(path, x, rate=SR):
    pcm = np.clip(np.round(np.asarray(x) * 32767), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def main(paths):
    for path in paths:
        x, rate = read_wav(path)
        print("%s\t%.1f LUFS\t%.1f dBTP" % (path, integrated(x, rate), true_peak(x)))


if __name__ == "__main__":
    main(sys.argv[1:])
