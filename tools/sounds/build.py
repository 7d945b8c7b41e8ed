#!/usr/bin/env python3
"""Rebuilds the game's sounds from their recipes, and measures what it wrote."""

import argparse
import random
import sys
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True

import mastering
from gags import GAGS
from interface import INTERFACE, TRIMS
from studio import read_ogg, write_ogg
from synth import RATE

HERE = Path(__file__).resolve().parent
SOUNDS = HERE.parents[1] / "resources" / "Sounds"
EFFECTS = INTERFACE | GAGS
TUNES = {path.stem: path for path in sorted(HERE.glob("tunes/*.abc"))}


def build(name):
    """Writes one clip; returns its line of the report and whether it is free of faults."""
    if name in TUNES:
        path, channels, quality = SOUNDS / "BGM" / f"{name}.ogg", 2, 1
        samples = mastering.master_tune(TUNES[name].read_text())
    else:
        path, channels, quality = SOUNDS / "SFX" / f"{name}.ogg", 1, 3
        random.seed(name)
        samples = mastering.master_effect(EFFECTS[name](), TRIMS.get(name, 0))
    write_ogg(path, samples, channels, quality)

    decoded = read_ogg(path)
    faults = mastering.faults(decoded, channels)
    line = (
        f"{name:24}{len(decoded) / channels / RATE:7.3f} s  peak {mastering.peak(decoded):5.1f}"
        f"  loudness {mastering.loudness(decoded, channels):5.1f}  {', '.join(faults)}"
    )
    return line.rstrip(), not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("clips", nargs="*", help="clip names; all of them if none is given")
    known = [*TUNES, *EFFECTS]
    names = parser.parse_args().clips or known
    if unknown := [name for name in names if name not in known]:
        parser.error(f"no recipe for {', '.join(unknown)}")
    all_good = True
    with Pool() as pool:
        for line, good in pool.imap(build, names):
            print(line)
            all_good &= good
    return 0 if all_good else 1


if __name__ == "__main__":
    sys.exit(main())
