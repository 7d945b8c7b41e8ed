"""A small synthesiser. Times are seconds, pitches hertz.

A curve is a number, or a list of values spread evenly over a sound's length.
"""

import math
import random
from itertools import zip_longest

RATE = 44100

# Strengths of the harmonics.
SINE = (1,)
WARM = (1, 0.25, 0.08)
HOLLOW = (1, 0, 0.3, 0, 0.12, 0, 0.05)
REEDY = tuple(1 / k for k in range(1, 13))

# Loudness curves.
STRUCK = [math.exp(-k / 3) for k in range(18)] + [0]
FADING = [1, 0.7, 0.4, 0.15, 0]
SWELL = [0, 0.4, 1, 0.4, 0]
HELD = [0, 1, 1, 1, 1, 1, 0.9, 0.6, 0]

# The first three resonances of a grown person's mouth.
VOWELS = {
    "m": (260, 1100, 2300),
    "i": (340, 2100, 2900),
    "e": (560, 1800, 2600),
    "a": (850, 1300, 2600),
    "o": (520, 900, 2500),
    "u": (340, 750, 2300),
}


class Sound:
    """Mono samples. `a + b` mixes, `a * 0.5` scales."""

    def __init__(self, samples):
        self.samples = list(samples)

    def __add__(self, other):
        return Sound(a + b for a, b in zip_longest(self.samples, other.samples, fillvalue=0))

    def __mul__(self, gain):
        return Sound(x * gain for x in self.samples)

    def at(self, *starts):
        """The sound once at each of the times."""
        return mix(Sound([0] * round(start * RATE) + self.samples) for start in starts)

    def flutter(self, rate, depth=1):
        """Pulses the loudness `rate` times a second."""
        phases = _phases(_curve(rate, len(self.samples)))
        return Sound(
            x * (1 - depth + depth * math.sin(p / 2) ** 4) for x, p in zip(self.samples, phases)
        )

    def damped(self, seconds):
        """Dies away by that time, for instruments that would ring on."""
        return Sound(self.samples[: round(seconds * RATE)]).faded(0, seconds / 2)

    def normalised(self):
        return self * (1 / max(map(abs, self.samples)))

    def faded(self, rise, fall):
        samples = list(self.samples)
        for seconds, first, step in ((rise, 0, 1), (fall, -1, -1)):
            count = min(round(seconds * RATE), len(samples))
            for i in range(count):
                samples[first + i * step] *= math.sin(math.pi / 2 * i / count) ** 2
        return Sound(samples)


def mix(sounds):
    return sum(sounds, Sound([]))


def tone(seconds, pitch, shape=STRUCK, wave=SINE, vibrato=(0, 0)):
    """A gliding note. `vibrato` is a rate and a share of the pitch."""
    phases = _phases(_pitches(seconds, pitch, vibrato))
    harmonics = [(k, gain) for k, gain in enumerate(wave, 1) if gain]
    return _shaped([sum(gain * math.sin(k * p) for k, gain in harmonics) for p in phases], shape)


def noise(seconds, centre, shape=STRUCK, sharpness=1.0):
    """A gliding band of noise."""
    white = [random.uniform(-1, 1) for _ in range(round(seconds * RATE))]
    return _shaped(_band(_band(white, centre, sharpness), centre, sharpness), shape)


def voice(seconds, pitch, vowels, shape=HELD, mouth=1.6, breath=0.03, vibrato=(7, 0.012)):
    """A throat sung through moving vowels. `mouth` is 1 for a person, more for a small animal."""
    pitches = _pitches(seconds, pitch, vibrato)
    harmonics = range(1, min(40, int(8000 / max(pitches))) + 1)
    throat = [
        sum(math.sin(k * p) / k for k in harmonics) + breath * random.gauss(0, 1)
        for p in _phases(pitches)
    ]
    # Some of the bare fundamental keeps the voice round where no resonance lies near it.
    sung = Sound(_band(throat, pitch, 2)) * 0.22
    for index, gain in enumerate((1, -0.9, 0.35)):
        sung += Sound(_band(throat, [VOWELS[v][index] * mouth for v in vowels], 4)) * gain
    return _shaped(sung.samples, shape)


def ring(seconds, *pitches):
    """Something struck: each further pitch is fainter and dies sooner."""
    return mix(
        tone(seconds / (1 + k / 2), pitch) * 0.6**k for k, pitch in enumerate(pitches)
    ).normalised()


def scrape(seconds, rate, pitches, shape=HELD):
    """A run of tiny slips, `rate` a second, that make a body ring."""
    phases = _phases(_pitches(seconds, rate, (11, 0.06)))
    slips = [
        random.uniform(0.6, 1) if a // math.tau != b // math.tau else 0
        for a, b in zip(phases, phases[1:])
    ]
    return _shaped(mix(Sound(_band(_band(slips, p, 9), p, 2)) for p in pitches).samples, shape)


def scatter(seconds, count, grain, shape=1):
    """Grains at random times. `grain` makes one from a random number between 0 and 1."""
    gains = _curve(shape, round(seconds * RATE))
    samples = []
    for _ in range(count):
        start = random.randrange(len(gains))
        gain = gains[start] * random.uniform(0.4, 1)
        made = grain(random.random()).samples
        samples += [0] * (start + len(made) - len(samples))
        for i, x in enumerate(made, start):
            samples[i] += x * gain
    return Sound(samples).normalised()


def _curve(points, count):
    if not isinstance(points, list):
        return [points] * count
    values = []
    for i in range(count):
        index, share = divmod(i * (len(points) - 1) / count, 1)
        low, high = points[int(index)], points[int(index) + 1]
        values.append(low + (high - low) * share)
    return values


def _pitches(seconds, pitch, vibrato):
    rate, depth = vibrato
    return [
        p * (1 + depth * math.sin(math.tau * rate * i / RATE))
        for i, p in enumerate(_curve(pitch, round(seconds * RATE)))
    ]


def _phases(pitches):
    phases = [0]
    for pitch in pitches[:-1]:
        phases.append(phases[-1] + math.tau * pitch / RATE)
    return phases


def _band(samples, centre, sharpness):
    """A state-variable band-pass, which stays stable while its centre moves."""
    out, first, second = [], 0, 0
    for x, pitch in zip(samples, _curve(centre, len(samples))):
        g = math.tan(math.pi * pitch / RATE)
        band = (first + g * (x - second)) / (1 + g * (g + 1 / sharpness))
        first = 2 * band - first
        second += 2 * g * band
        out.append(band / sharpness)
    return out


def _shaped(samples, shape):
    shaped = Sound(x * gain for x, gain in zip(samples, _curve(shape, len(samples))))
    return shaped.faded(0.0015, 0.004).normalised()
