#!/usr/bin/env python3
"""Synthesises every sound into assets/sounds/, the same at every run. The results are committed.

Needs sox (Debian: sox) to compress the music.
"""

import struct
import subprocess
import sys
import wave
from pathlib import Path

sys.dont_write_bytecode = True

from sounds import cues, music, synth

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"
HIGHEST_PEAK = 0.7


def levelled(sound, loudness):
    """16-bit samples at that loudness, or as near to it as the headroom allows."""
    factor = min(10 ** ((loudness - synth.loudness(sound)) / 20), HIGHEST_PEAK / max(map(abs, sound)))
    return struct.pack(f"<{len(sound)}h", *(round(value * factor * 32767) for value in sound))


def write_wav(name, data):
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, synth.RATE, 0, "NONE", ""))
        file.writeframes(data)


def write_ogg(name, data):
    raw = ["-t", "s16", "-L", "-r", str(synth.RATE), "-c", "1", "-"]
    subprocess.run(["sox", "-R", *raw, "-C", "4", "--comment", "", FOLDER / f"{name}.ogg"], input=data, check=True)


def main():
    for name, (loudness, sound) in cues.all_cues().items():
        write_wav(name, levelled(sound, loudness))
    write_ogg("music", levelled(music.music(), music.LOUDNESS))


if __name__ == "__main__":
    main()
