"""Brings effects and tunes to their levels, and checks the encoded result."""

import math
import re
from itertools import accumulate

from studio import perform, process
from synth import RATE, Sound

EFFECT_LOUDNESS = -16  # dB, of the loudest tenth of a second
TUNE_LOUDNESS = -25  # dB, of the whole; well under the effects
CEILING = -3  # dB; room for the encoder's overshoot and for the music underneath


def decibels(gain):
    return 20 * math.log10(max(gain, 1e-9))


def peak(samples):
    return decibels(max(map(abs, samples)))


def loudness(samples, channels):
    """Weighted roughly as the ear does: rumble counts for less, treble for more."""
    heard = process((x / 4 for x in samples), "highpass -1 120 treble 4 1700", channels)
    energy = [0, *accumulate(x * x for x in heard)]
    window = RATE // 10 if channels == 1 else len(heard)
    most = max((b - a for a, b in zip(energy, energy[window:])), default=energy[-1])
    return decibels(4 * math.sqrt(most / window))


def master_effect(sound, trim):
    room = "highpass 45 lowpass 11000 pad 0 0.4 reverb 22 70 35 100 0 -7"
    samples = process((sound.normalised() * 0.4).samples, room)
    floor = max(map(abs, samples)) / 100
    audible = [i for i, x in enumerate(samples) if abs(x) > floor]
    kept = samples[max(0, audible[0] - 64) : audible[-1] + RATE // 30]
    faded = Sound(kept).faded(0.002, max(0.03, len(kept) / RATE / 8))
    # A little silence first keeps the encoder's pre-echo off the first sample.
    return _levelled(faded.at(0.004).samples, 1, EFFECT_LOUDNESS + trim)


def master_tune(score):
    dry, beats = perform(score)
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.MULTILINE)[1])
    length = 2 * round(beats * 60 / tempo * RATE)
    wet = process(dry, "highpass 40 treble -2 6000 pad 0 3 reverb 45 60 70 80 12 -5", 2)
    loop = wet[:length]
    for i, x in enumerate(wet[length:]):
        loop[i] += x  # What rings past the end is heard over the start.
    return _levelled(loop, 2, TUNE_LOUDNESS)


def faults(samples, channels):
    """What is wrong with a decoded clip: an effect if mono, a loop if stereo."""
    checks = {"nearly clips": peak(samples) > -1}
    if channels == 1:
        checks["clicks at an end"] = max(abs(samples[0]), abs(samples[-1])) > 0.01
        checks["too faint"] = loudness(samples, 1) < EFFECT_LOUDNESS - 12
    else:
        jump = max(abs(samples[0] - samples[-2]), abs(samples[1] - samples[-1]))
        checks["clicks where it loops"] = jump > 0.01
    return [fault for fault, found in checks.items() if found]


def _levelled(samples, channels, target):
    gain = 10 ** (min(target - loudness(samples, channels), CEILING - peak(samples)) / 20)
    return [x * gain for x in samples]
