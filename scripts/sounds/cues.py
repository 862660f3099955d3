"""The sound effects. Those with a pitch are in C major, like the music."""

import math

from . import music
from .synth import (RATE, TAU, bell, blip, echoed, horn, looped, marimba, mix, noise, pitch, puff, run,
                    scatter, shaped, struck, tone, whoosh, wood)

# Loudness in dB. The more often a cue is heard, the quieter it is, save the answers to what the player collects:
# the most frequent of all, they stand a little above the music, or a phone's speaker loses them under it.
FAINT, QUIET, PLAIN, LOUD = -28, -23, -19, -16
ANSWER = music.LOUDNESS + 1


def shard(frequency):
    return struck(frequency, 0.035, [(1, 1, 1), (1.47, 0.5, 0.7), (2.09, 0.25, 0.5)])


def coin(frequency):
    return mix((0, 0.6, bell(frequency * 0.75, 0.025)), (0.05, 1, bell(frequency, 0.06)))


def chord(notes, seconds):
    return run(lambda frequency: horn(frequency, seconds), notes, 0.008)


def smash(lift):
    """A pane giving way: a thud with weight, a burst, and shards that rain on. Each wall of a row is pitched a
    little higher than the one before, so a row of them climbs rather than repeats."""
    up = 2 ** (lift / 12)
    return mix((0, 1, blip(0.3, 140 * up, 52)), (0, 0.9, puff(0.32, 3000 * up, 900)),
               (0, 0.5, puff(0.08, 6500)), (0.012, 0.6, scatter(shard, 26, 0.7, 1500 * up, 5200 * up)))


def crash(thump, debris):
    return mix((0, 1, blip(0.25, thump, thump / 3)), (0, 0.8, puff(0.25, 1800, 500)), (0.02, 0.55, debris))


def grind():
    """One second that loops: every pitch in it has a whole number of cycles."""
    motor = tone(1, 131, harmonics=(0.5, 0.7, 0.5, 0.35, 0.2, 0.12), vibrato=0.015, vibrato_rate=8)
    grit = looped(shaped(noise(1.1, 1300), attack=0.1, release=0.1), 1)
    return [(0.5 * a + b) * (0.7 + 0.3 * math.sin(TAU * 16 * i / RATE)) for i, (a, b) in enumerate(zip(motor, grit))]


def run_cues():
    spring = shaped(tone(0.42, 200, 720, (1, 0.3, 0.1), vibrato=0.07, vibrato_rate=22), 0.008, 0.16, 0.1)
    rubber = shaped(tone(0.3, 330, 150, (1, 0.45, 0.2), vibrato=0.12, vibrato_rate=17), 0.004, 0.09, 0.06)
    # A rasp: a bright, falling tone that stutters forty times a second.
    rasp = tone(0.24, 320, 200, (0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.15))
    buzz = shaped([value * (0.55 + 0.45 * math.sin(TAU * 40 * i / RATE)) for i, value in enumerate(rasp)],
                  0.004, 0.12, 0.04)
    return {
        "absorb": (ANSWER, mix((0, 0.8, blip(0.06, 390, 784)), (0.022, 1, marimba(pitch("G5"), 0.04)))),
        "power_up": (PLAIN, echoed(mix((0, 1, run(lambda f: bell(f, 0.07), "C5 E5 G5 C6 E6", 0.05)),
                                       (0, 0.4, whoosh(0.35, 600, 3000))))),
        "number_break": (LOUD, crash(210, scatter(wood, 14, 0.5, 450, 1300))),
        "finish": (LOUD, echoed(mix((0, 0.8, puff(0.12, 1500)), (0, 0.8, run(bell, "G5 C6 E6 G6", 0.065)),
                                    (0.195, 0.4, chord("C5 E5 G5", 0.5))))),
        "jump": (PLAIN, mix((0, 1, spring), (0, 0.25, whoosh(0.35, 500, 2000)))),
        "bounce_back": (PLAIN, mix((0, 1, rubber), (0, 0.6, wood(420)))),
        "flag_plus": (PLAIN, mix((0, 1, run(marimba, "E5 G5 C6", 0.055)), (0, 0.4, puff(0.1, 2000)))),
        "flag_minus": (PLAIN, mix((0, 1, run(marimba, "A4 F4 D4", 0.065)), (0, 0.4, puff(0.1, 900)))),
        "cut": (QUIET - 2, grind()),
        "box_break": (PLAIN, mix((0, 1, wood(260, 0.04)), (0, 0.7, puff(0.14, 1100, 500)),
                                 (0.03, 0.5, scatter(wood, 6, 0.22, 350, 800)))),
        "saw": (PLAIN, mix((0, 1, buzz), (0, 0.6, puff(0.14, 2600, 1200)))),
        "glass": (LOUD, smash(0)),
        "glass_2": (LOUD, smash(3)),
        "glass_3": (LOUD, smash(7)),
        "block_break": (PLAIN, crash(160, scatter(lambda f: wood(f, 0.028), 8, 0.32, 240, 620))),
        "disc": (PLAIN, mix((0, 1, wood(330, 0.025)), (0.07, 0.7, run(bell, "C5 G5", 0.09)))),
    }


def screen_cues():
    fanfare = mix((0, 0.8, run(lambda f: horn(f, 0.14), "G4 C5 E5", 0.12)), (0.36, 0.5, chord("C5 E5 G5", 0.2)),
                  (0.6, 0.5, chord("C4 E5 G5 C6", 0.85)), (0.6, 0.3, run(bell, "C6 E6 G6 C7", 0.07)))
    sigh = shaped(tone(0.65, pitch("D4"), pitch("B3"), (1, 0.5, 0.25, 0.1), vibrato=0.018), 0.02, 0.5, 0.3)
    return {
        "click": (FAINT + 1, mix((0, 1, blip(0.05, 520, 780)), (0, 0.35, wood(1250, 0.009)))),
        "toggle": (FAINT + 2, mix((0, 0.8, wood(700, 0.011)), (0.055, 1, wood(1050, 0.014)))),
        "panel_open": (QUIET - 1, mix((0, 0.6, whoosh(0.18, 450, 1800)), (0.09, 1, blip(0.11, 440, 700)))),
        "popup": (QUIET, mix((0, 1, blip(0.08, 300, 620)), (0.06, 0.7, bell(pitch("E5"), 0.08)))),
        "notice": (QUIET, run(lambda f: bell(f, 0.08), "G5 E5", 0.12)),
        "locked": (QUIET, mix((0, 1, wood(247, 0.028)), (0.11, 0.9, wood(208, 0.035)))),
        "upgrade": (PLAIN, echoed(mix((0, 0.7, blip(0.16, 262, 523)), (0.05, 1, run(marimba, "C5 G5 C6", 0.06)),
                                      (0.23, 0.6, bell(pitch("E6")))))),
        "coin": (ANSWER, coin(pitch("E6"))),
        "coins": (PLAIN - 2, run(coin, "C6 E6 D6 G6 E6 A6 G6 C7", 0.07)),
        "win": (LOUD, echoed(fanfare, 0.12)),
        "fail": (PLAIN, echoed(mix((0, 1, run(lambda f: horn(f, 0.22), "G4 F4 E4", 0.2)), (0.6, 1, sigh)))),
        "tick": (FAINT + 2, wood(pitch("A5"))),
        "tick_end": (QUIET + 1, mix((0, 0.6, wood(pitch("A4"))), (0, 1, bell(pitch("A4"), 0.16)))),
        "needle": (FAINT - 2, wood(pitch("E5"), 0.012)),
        "counter": (FAINT - 3, blip(0.04, pitch("C6"), pitch("D6"))),
        "unlock": (LOUD, echoed(mix((0, 0.5, whoosh(0.4, 500, 3200)), (0.3, 0.35, chord("C5 G5 C6", 0.7)),
                                    (0, 0.7, run(bell, "C5 D5 E5 G5 A5 C6 E6 G6", 0.05))), 0.13)),
        "progress": (QUIET, run(lambda f: marimba(f, 0.05), "C4 E4 G4 A4 C5 D5 E5 G5", 0.075)),
        "double": (PLAIN + 1, echoed(mix((0, 0.8, run(bell, "C5 E5 G5", 0.045)),
                                         (0.2, 1, run(bell, "C6 E6 G6", 0.045))))),
    }


def all_cues():
    """Each name's loudness and sound."""
    return run_cues() | screen_cues()
