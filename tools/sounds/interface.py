"""The effects that the code plays by name. All that have a pitch are in C major."""

from functools import partial

from gags import MEW, bubble, buzz, click, rain, thump, whoosh
from studio import BASSOON, CELESTA, CLARINET, FLUTE, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA
from studio import MUSIC_BOX, PIZZICATO, TRUMPET, VIBRAPHONE, XYLOPHONE, play
from synth import HELD, SWELL, WARM, mix, ring, tone, voice

# Up the pentatonic scale and down by other steps, so that the tenth tick leads into the first.
WHEEL_PITCHES = (523.3, 659.3, 784, 1046.5, 1318.5, 1568, 1174.7, 880, 587.3, 440)


def pip(pitch, seconds=0.16):
    """A soft wooden bar."""
    return tone(seconds, pitch) + tone(seconds / 4, pitch * 4) * 0.12


def wheel_tick(pitch):
    return pip(pitch, 0.11) + click(pitch * 2) * 0.3


WHEEL = {
    f"23-{n}. SpinWheelTick{n:02}": partial(wheel_tick, pitch)
    for n, pitch in enumerate(WHEEL_PITCHES, 1)
}

INTERFACE = WHEEL | {
    # Buttons and popups. A tap often sounds with an opening, and "3." with "5.".
    "2. touch": lambda: pip(784) + tone(0.04, [390, 780]) * 0.4,
    "3. touch failed": lambda: pip(392) + tone(0.05, [390, 260]) * 0.4,
    "4. open popup2": lambda: pip(523.3) * 0.6 + pip(659.3).at(0.05) * 0.8
    + pip(1046.5, 0.3).at(0.1),
    "5. popup cencel": lambda: pip(659.3).at(0.03) * 0.8 + pip(523.3, 0.25).at(0.1),
    "9. Error": lambda: play(MARIMBA, 0.13, "[A,D] [A,D]2"),
    "25. hint": lambda: play(CELESTA, 0.09, "g d'3"),
    "26. hint": lambda: play(VIBRAPHONE, 0.09, "e g [ad']4") + play(CELESTA, 0.09, "z2 a'3") * 0.4,
    "27. mission": lambda: play(PIZZICATO, 0.1, "z G c [Ge]2")
    + play(FLUTE, 0.1, "z3 g2") * 0.4,
    # The map and the home.
    "6. delete": lambda: whoosh(0.25, [2200, 500]) * 0.7 + play(KALIMBA, 0.06, "z2 c g c'3"),
    "7. move": lambda: mix(
        pip(pitch, 0.1).at(k * 0.11) for k, pitch in enumerate((523, 392, 587, 440, 659, 523))
    ),
    "10. move": lambda: play(HARP, 0.045, "C E G A c e g3").damped(1)
    + whoosh(0.4, [500, 1800]) * 0.2,
    "10. move2": lambda: play(HARP, 0.045, "g e c A G E C3").damped(1)
    + whoosh(0.4, [1800, 500]) * 0.2,
    "13. disappear silhouette": lambda: whoosh(0.5, [700, 4000]) * 0.4
    + play(CELESTA, 0.06, "z2 a c' d' g' a'3"),
    "28. nolla": lambda: mix(thump(0.06, 260 + k % 2 * 70).at(k * 0.085) for k in range(7)) * 0.5
    + tone(0.4, [700, 950, 760], SWELL, WARM, (11, 0.05)).at(0.1) * 0.35,
    "34. dearcat": lambda: bubble(0.8) * 0.5 + play(MUSIC_BOX, 0.1, "e g [c'e']3"),
    # Cats: plain, kitten, asking, trilling, and a big lazy one.
    "14. meow1": lambda: voice(0.52, [560, 760, 830, 760, 600], "mieaou", MEW),
    "14. meow2": lambda: voice(0.32, [860, 1100, 1120, 900], "mieu", MEW, 1.9),
    "14. meow3": lambda: voice(0.5, [560, 640, 610, 700, 940], "meaaoe", MEW),
    "14. 338275": lambda: voice(0.26, [430, 520, 660], "muo").flutter(26, 0.8) * 0.8
    + voice(0.3, [660, 840, 800, 680], "eaau", MEW).at(0.22),
    "14. cat": lambda: voice(0.85, [390, 520, 560, 520, 470, 380], "mieaaouu", MEW, 1.4),
    # Puzzles.
    "16. clear": lambda: play(MARIMBA, 0.075, "c e g [ec']4")
    + play(CELESTA, 0.075, "z3 [g'c']5") * 0.6,
    "17. failed (3)": lambda: play(MARIMBA, 0.15, "[EG] [B,D]2")
    + play(CLARINET, 0.15, "G D2") * 0.3,
    "18. auto move": lambda: whoosh(0.13, [700, 1800]) * 0.4 + pip(587.3, 0.12).at(0.07),
    "19. count": lambda: ring(0.1, 1046.5, 1568, 2900),
    "20. success_result": lambda: play(TRUMPET, 0.1, "G c e [eg]2 e [gc']6") * 0.6
    + play(MARIMBA, 0.1, "G c e [Gg]2 e [CGc']6")
    + play(GLOCKENSPIEL, 0.1, "z6 c' e' g'3") * 0.35,
    "21. success_gain cat": lambda: play(HARP, 0.06, "C E G c F A c f G B d g [CGce]10").damped(2)
    + play(FLUTE, 0.12, "e2 a2 b2 c'6") * 0.6
    + play(CELESTA, 0.06, "z12 c' e' g' c''6") * 0.5,
    "22. failed": lambda: play(CLARINET, 0.12, "A2 G2 E2 D5")
    + play(BASSOON, 0.12, "F,2 E,2 C,2 G,,5") * 0.5,
    "30. bee": lambda: buzz(1.5, [220, 262, 235, 280, 225]) + buzz(1.3, [196, 180, 210]) * 0.5,
    "31. rain2": lambda: rain(3.2),
    "33. decision1": lambda: click(800) * 0.5 + play(VIBRAPHONE, 0.07, "g [c'e']3"),
    "35. x": lambda: tone(0.13, 196, HELD, (1, 0.5, 0.5, 0.2, 0.15)).at(0, 0.17),
    "38. SensorBeep": lambda: tone(0.09, 1318.5, HELD, WARM).at(0, 0.14),
    # Rewards.
    "8. buy item": lambda: click(1200).at(0, 0.05) * 0.4 + play(GLOCKENSPIEL, 0.08, "z g [c'e']3"),
    "24. item get": lambda: play(KALIMBA, 0.06, "G c e g c'3")
    + play(CELESTA, 0.06, "z4 e'3") * 0.5,
    "29. get": lambda: bubble(0.7) * 0.6 + play(CELESTA, 0.08, "c' g'3"),
    "32. success_gain IQ": lambda: play(XYLOPHONE, 0.055, "z2 c d e g a c' d' e'2") * 0.7
    + play(VIBRAPHONE, 0.055, "z9 [ceg]8"),
    "36. gift": lambda: play(MUSIC_BOX, 0.08, "c g e a g d'3") + whoosh(0.3, 3500) * 0.12,
    "37. giftend": lambda: play(PIZZICATO, 0.1, "z [G,G]2 [CEc]3")
    + play(CELESTA, 0.1, "z [gb]2 [c'e']5"),
}

# Decibels off the common level, for what is heard often, lasts long or is shrill.
TRIMS = dict.fromkeys(WHEEL, -6) | {
    "2. touch": -5,
    "3. touch failed": -6,
    "4. open popup2": -4,
    "5. popup cencel": -5,
    "7. move": -4,
    "18. auto move": -5,
    "19. count": -6,
    "28. nolla": -6,
    "30. bee": -3,
    "31. rain2": -4,
    "35. x": -3,
    "38. SensorBeep": -4,
    "Alarm": -3,
    "Buzz": -3,
    "Chirp": -3,
    "Hiss": -3,
    "Purr": -3,
    "Squeak": -3,
}
