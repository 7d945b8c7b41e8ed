"""Comic effects for the puzzle scenes."""

from studio import CELESTA, GLOCKENSPIEL, MUTED_TRUMPET, PIZZICATO, play
from synth import FADING, HELD, HOLLOW, REEDY, SWELL, WARM
from synth import mix, noise, ring, scatter, scrape, tone, voice

MEW = [0, 0.45, 0.9, 1, 1, 0.85, 0.6, 0.3, 0]
YELP = [0, 1, 1, 0.7, 0.35, 0.1, 0]


def bubble(size):
    pitch = 1500 - 1100 * size
    return tone(0.05 + 0.06 * size, [pitch, pitch * 1.9])


def crackle(size):
    return noise(0.008 + 0.02 * size, 4200 - 3000 * size)


def shard(size):
    pitch = 4200 - 2600 * size
    return ring(0.1 + 0.2 * size, pitch, pitch * 1.53, pitch * 2.17)


def click(pitch):
    return ring(0.05, pitch, pitch * 1.7, pitch * 2.9) + noise(0.012, pitch * 2) * 0.5


def thump(seconds, pitch):
    body = tone(seconds, [pitch * 1.8, pitch, pitch * 0.8, pitch * 0.6], wave=WARM)
    return body + noise(seconds / 2, pitch * 4) * 0.5


def whoosh(seconds, centre):
    return noise(seconds, centre, SWELL, 1.8)


def rain(seconds):
    shape = [0, 0.8, 1, 1, 1, 1, 0.8, 0.4, 0]
    drops = scatter(seconds, 90, lambda size: tone(0.02, [1400 + 2200 * size, 4200]), shape)
    return noise(seconds, 2600, shape, 0.45) + scatter(seconds, 300, crackle, shape) + drops * 0.4


def buzz(seconds, pitch):
    return voice(seconds, pitch, "eiei", [0, 0.7, 1, 0.6, 1, 0.7, 0], 1, 0.1, (13, 0.025))


def woof(pitch):
    bark = voice(0.17, [pitch * 0.8, pitch * 1.3, pitch, pitch * 0.6], "uaaou", YELP, 1, 0.6)
    return bark.flutter(75, 0.45)


def slide_whistle(pitch):
    return tone(0.6, pitch, HELD, (1, 0.06, 0.08), (7, 0.015)) + noise(0.6, pitch, HELD, 6) * 0.15


GAGS = {
    # Cats.
    "Meow": lambda: voice(0.6, [520, 700, 790, 770, 690, 540], "mieaaou", MEW),
    "MeowSad": lambda: voice(1, [640, 760, 680, 580, 500, 410], "mieaouu", MEW, vibrato=(6, 0.035)),
    "MeowHappy": lambda: voice(0.17, [480, 620], "mu").flutter(28, 0.7) * 0.7
    + voice(0.35, [640, 800, 900, 1080], "ieaae", MEW).at(0.14),
    "MeowShock": lambda: voice(0.55, [600, 1150, 1250, 1100, 700], "eaaao", YELP, breath=0.3)
    .flutter(48, 0.4),
    "Hiss": lambda: noise(0.7, [3000, 4300, 4000, 3400], YELP, 2) + noise(0.08, 1500) * 0.6,
    "Purr": lambda: mix(
        scrape(seconds, rate, (130, 240, 480), [0, 0.8, 1, 0.8, 0]).at(start) * gain
        for start, seconds, rate, gain in ((0, 0.85, 25, 1), (0.85, 0.7, 28, 0.7))
    ),
    # Other animals.
    "Bark": lambda: woof(370) + woof(330).at(0.25),
    "Growl": lambda: voice(0.9, [95, 125, 110, 85], "uoaou", HELD, 0.9, 0.6).flutter(30, 0.8),
    "Squeak": lambda: tone(0.11, [1700, 2500, 2200], HELD, WARM, (40, 0.02)).at(0, 0.15),
    "Chirp": lambda: tone(0.07, [2500, 3700, 3000], SWELL).at(0, 0.12)
    + tone(0.22, [3600, 2900], SWELL, vibrato=(30, 0.1)).at(0.26),
    "Buzz": lambda: buzz(0.9, [170, 215, 180, 230, 175]),
    "Quack": lambda: voice(0.17, [290, 270, 220], "eaa", YELP, 1.3, 0.2).at(0, 0.22),
    "Flap": lambda: noise(0.7, [500, 900], HELD).flutter([8, 12]),
    # People.
    "Snore": lambda: scrape(0.8, [26, 42], (220, 520, 1000), [0, 0.5, 0.9, 1, 0])
    + tone(0.7, [1300, 1150, 750], SWELL).at(0.9) * 0.14
    + whoosh(0.7, [1300, 700]).at(0.9) * 0.2,
    "Munch": lambda: mix(
        (scatter(0.11, 22, crackle, FADING) + thump(0.1, 170) * 0.4).at(k * 0.23) for k in range(3)
    ),
    "Gulp": lambda: tone(0.11, [380, 150], YELP, WARM) + tone(0.18, [170, 560], FADING).at(0.12),
    "Gasp": lambda: noise(0.32, [900, 1400], [0, 0.5, 0.8, 1, 0], 4)
    + noise(0.32, [1900, 2700], [0, 0.5, 0.8, 1, 0], 5) * 0.6
    + voice(0.2, [330, 520], "oa", SWELL, 1.2, 0.8).at(0.12) * 0.5,
    "Cough": lambda: mix(
        (noise(0.14, [1300, 800], YELP, 3) + voice(0.12, [300, 220], "ao", YELP, 1.2, 0.9) * 0.7)
        .at(start)
        * gain
        for start, gain in ((0, 1), (0.24, 0.85), (0.45, 0.7))
    ),
    "Laugh": lambda: mix(
        (
            whoosh(0.06, 1900) * 0.2
            + voice(0.11, [pitch * 1.1, pitch * 0.9], "ea", YELP, 1.25, 0.2).at(0.035)
        ).at(k * 0.145)
        for k, pitch in enumerate((470, 500, 450, 410, 370))
    ),
    "Steps": lambda: thump(0.09, 210).at(0, 0.44) + thump(0.09, 170).at(0.22, 0.66),
    # Knocks and falls.
    "Boing": lambda: tone(0.7, [150, 290, 340, 370, 390], FADING, (1, 0.6, 0.3, 0.15), (15, 0.16)),
    "Pop": lambda: tone(0.09, [380, 1100, 1400]) + noise(0.02, 1800) * 0.5,
    "Whoosh": lambda: whoosh(0.45, [350, 900, 2200, 1000, 450]),
    "Thud": lambda: thump(0.35, 105),
    "Bonk": lambda: tone(0.3, [560, 400, 360, 340], wave=HOLLOW) + click(900) * 0.6,
    "Knock": lambda: (ring(0.13, 230, 410, 690, 1150) + noise(0.02, 1200) * 0.5).at(0, 0.18, 0.36),
    "Crash": lambda: thump(0.4, 110)
    + noise(0.8, [2200, 900], sharpness=0.5)
    + scatter(0.6, 14, lambda size: click(400 + 1200 * size), FADING) * 0.8
    + ring(0.8, 520, 833, 1370, 2210) * 0.4,
    "Shatter": lambda: noise(0.25, 4000, sharpness=0.6) + scatter(0.55, 30, shard, FADING),
    "Clang": lambda: ring(1.1, 392, 941, 1523, 2310, 3170) + noise(0.03, 2500) * 0.5,
    "Boom": lambda: thump(1, 70) + noise(1.6, [900, 260, 150, 110, 90], sharpness=0.5) * 1.4,
    "Twang": lambda: voice(0.7, [185, 200, 196, 196], "ieaouu", FADING, 1, 0, (12, 0.04)),
    "SlideUp": lambda: slide_whistle([520, 680, 1000, 1570]),
    "SlideDown": lambda: slide_whistle([1570, 1250, 830, 440]),
    # Water, fire and weather.
    "Splash": lambda: noise(0.7, [1100, 2800, 2000], [0, 1, 0.6, 0.35, 0.2, 0.1, 0.05, 0], 0.6)
    + bubble(1) * 0.7
    + scatter(0.65, 22, bubble, FADING).at(0.08) * 0.5,
    "Drip": lambda: tone(0.12, [700, 1300, 2100]),
    "Pour": lambda: scatter(1.2, 70, bubble, HELD) + noise(1.25, [900, 1500], HELD) * 0.3,
    "Fire": lambda: noise(1.3, [200, 600, 380, 300], YELP, 0.6) + scatter(1.2, 36, crackle) * 0.6,
    "Wind": lambda: noise(1.6, [380, 760, 560, 880, 420], [0, 0.8, 0.6, 1, 0.5, 0], 5),
    "Rustle": lambda: scatter(0.6, 170, crackle, [0, 1, 0.3, 1, 0.5, 0]),
    # Tools and machines.
    "Click": lambda: click(1500) + click(1100).at(0.045) * 0.6,
    "Unlock": lambda: click(1700).at(0, 0.07) * 0.5
    + (click(700) + thump(0.12, 190) * 0.6 + ring(0.4, 2093, 3136) * 0.3).at(0.24),
    "Creak": lambda: scrape(0.85, [35, 70, 150, 120, 210], (620, 1130, 1900)),
    "Snip": lambda: (whoosh(0.07, [2500, 5000]) * 0.6 + click(2300).at(0.06)).at(0, 0.2),
    "Saw": lambda: noise(0.22, [1500, 2300], HELD, 2).flutter([70, 110], 0.8).at(0, 0.5)
    + noise(0.22, [1500, 1000], HELD, 2).flutter([90, 60], 0.8).at(0.25, 0.75),
    "Rip": lambda: noise(0.4, [1100, 1700, 3200], HELD).flutter([45, 130], 0.85),
    "Zap": lambda: tone(0.4, [1300, 500, 800, 250], FADING, REEDY, (55, 0.3))
    + scatter(0.35, 25, crackle, FADING) * 0.7,
    "Alarm": lambda: ring(0.25, 1568, 2093, 3730).at(*(k * 0.055 for k in range(16))),
    "Horn": lambda: (tone(0.17, 392, HELD, REEDY) + tone(0.17, 494, HELD, REEDY)).at(0, 0.22),
    "Engine": lambda: scrape(1.3, [22, 30, 62, 75, 58], (150, 330, 700)),
    # Musical comments.
    "Sparkle": lambda: play(CELESTA, 0.05, "g' c'' a' e'' d'' g''4"),
    "Coin": lambda: play(GLOCKENSPIEL, 0.07, "e' a'3") + shard(0.4) * 0.3,
    "Sneak": lambda: play(PIZZICATO, 0.12, "A,z Cz Ez ^DE"),
    "WahWah": lambda: play(MUTED_TRUMPET, 0.15, "G2 ^F2 F2 E5"),
}
