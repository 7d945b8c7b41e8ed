"""Everything that runs another program: playing scores, filtering, reading and writing Ogg."""

import re
import subprocess
import tempfile
from array import array
from pathlib import Path

from synth import RATE, Sound

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RAW = ["-t", "f32", "-r", RATE]

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 10, 11, 12, 13
GUITAR, PIZZICATO, HARP, TRUMPET, MUTED_TRUMPET = 24, 45, 46, 56, 59
BASSOON, CLARINET, FLUTE, KALIMBA = 70, 71, 73, 108


def run(*command, given=None):
    done = subprocess.run([str(word) for word in command], input=given, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]}: {done.stderr.decode()}")
    return done.stdout


def process(samples, effects, channels=1):
    """Interleaved samples through a chain of sox effects."""
    stream = [*RAW, "-c", channels, "-"]
    given = array("f", samples).tobytes()
    return array("f", run("sox", "-R", *stream, *stream, *effects.split(), given=given))


def perform(score):
    """An ABC score as dry stereo samples, and its length in quarter notes."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, name) for name in ("in.abc", "in.mid", "out.raw"))
        abc.write_text(score)
        said = run("abc2midi", abc, "-o", midi).decode()
        if re.search("Error|Warning", said):
            raise RuntimeError(f"abc2midi: {said}")
        ticks = max(map(int, re.findall(rb"Time=(\d+)", run("mftext", midi))))
        options = f"-niq -R 0 -C 0 -g 0.3 -r {RATE} -T raw -O float"
        lazily = "synth.dynamic-sample-loading=1"
        run("fluidsynth", *options.split(), "-o", lazily, "-F", raw, SOUND_FONT, midi)
        return array("f", raw.read_bytes()), round(ticks / 480)


def play(instrument, step, notes):
    """ABC notes in C major on one instrument; a plain note lasts `step` seconds."""
    head = f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n"
    stereo, _ = perform(f"{head}%%MIDI program {instrument}\n%%MIDI beat 90 90 90 1\n{notes} z8\n")
    return Sound(map(sum, zip(stereo[::2], stereo[1::2]))).normalised()


def write_ogg(path, samples, channels, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    given = array("h", (round(x * 32767) for x in samples)).tobytes()
    # A fixed serial number makes a rebuilt file the same byte for byte.
    options = f"-Q -r -R {RATE} -C {channels} -q {quality} --serial 1"
    run("oggenc", *options.split(), "-o", path, "-", given=given)


def read_ogg(path):
    return array("f", run("sox", path, *RAW, "-"))
