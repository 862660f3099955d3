"""Oscillators, filters and instruments. A sound is a list of samples."""

import math
import random

RATE = 32000
TAU = 2 * math.pi


def samples(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note such as "A4"."""
    semitone = "C.D.EF.G.A.B".index(note[0])
    return 440 * 2 ** (int(note[1]) - 4 + (semitone - 9) / 12)


def shaped(sound, attack=0.003, decay=math.inf, release=0.015):
    """Fades in, dies away by e every `decay` seconds and ends in silence, so that neither end clicks."""
    last = len(sound) - 1
    return [
        value * min(1, i / RATE / attack, (last - i) / RATE / release) * math.exp(-i / RATE / decay)
        for i, value in enumerate(sound)
    ]


def gain(sound, factor):
    return [value * factor for value in sound]


def mix(*parts):
    """Each part is (start in seconds, gain, sound)."""
    total = [0.0] * max(samples(start) + len(sound) for start, _, sound in parts)
    for start, factor, sound in parts:
        for i, value in enumerate(sound, samples(start)):
            total[i] += value * factor
    return total


def looped(sound, seconds):
    """Folds what rings on past the end back onto the beginning."""
    loop = [0.0] * samples(seconds)
    for i, value in enumerate(sound):
        loop[i % len(loop)] += value
    return loop


def tone(seconds, start, end=None, harmonics=(1,), vibrato=0.0, vibrato_rate=6):
    """A steady wave, or one that glides from the frequency `start` to `end`."""
    count, phase, sound = samples(seconds), 0.0, []
    for i in range(count):
        frequency = start * ((end or start) / start) ** (i / count)
        phase += TAU * frequency * (1 + vibrato * math.sin(TAU * vibrato_rate * i / RATE)) / RATE
        sound.append(sum(level * math.sin(phase * n) for n, level in enumerate(harmonics, 1)))
    return sound


def noise(seconds, start, end=None, sharpness=1.5):
    """A band of noise around the frequency `start`, which may sweep to `end`. The same every time."""
    dice = random.Random(f"{seconds} {start}")
    count, low, band, soft, sound = samples(seconds), 0.0, 0.0, 0.0, []
    for i in range(count):
        step = 2 * math.sin(math.pi * start * ((end or start) / start) ** (i / count) / RATE)
        low += step * band
        band += step * (2 * dice.random() - 1 - low - band / sharpness)
        soft += step * (band - soft)
        sound.append(soft)
    return gain(sound, 1 / max(map(abs, sound)))


def struck(frequency, decay, partials):
    """Something that rings. Each partial is (multiple of the frequency, level, share of the decay)."""
    rings = []
    for ratio, level, share in partials:
        if frequency * ratio < RATE / 3:
            ring = tone(6 * decay * share, frequency * ratio)
            rings.append((0, level, shaped(ring, decay=decay * share)))
    return mix(*rings)


def marimba(frequency, decay=0.09):
    return struck(frequency, decay, [(1, 1, 1), (2, 0.12, 0.6), (4, 0.2, 0.25)])


def bell(frequency, decay=0.14):
    return struck(frequency, decay, [(1, 1, 1), (2, 0.28, 0.6), (3, 0.1, 0.4), (4.2, 0.05, 0.2)])


def wood(frequency, decay=0.018):
    return struck(frequency, decay, [(1, 1, 1), (1.6, 0.4, 0.6), (2.7, 0.2, 0.45)])


def horn(frequency, seconds):
    wave = tone(seconds, frequency, harmonics=(1, 0.5, 0.3, 0.14, 0.06), vibrato=0.004)
    return shaped(wave, attack=0.02, decay=seconds * 1.2, release=seconds * 0.4)


def blip(seconds, start, end):
    return shaped(tone(seconds, start, end, harmonics=(1, 0.2, 0.06)), decay=seconds / 3)


def puff(seconds, start, end=None):
    return shaped(noise(seconds, start, end), decay=seconds / 4)


def whoosh(seconds, start, end):
    return shaped(noise(seconds, start, end, sharpness=2.5), attack=seconds * 0.45, release=seconds * 0.55)


def run(instrument, notes, gap):
    """The notes one after the other."""
    return mix(*((i * gap, 1, instrument(pitch(note))) for i, note in enumerate(notes.split())))


def scatter(instrument, count, seconds, lowest, highest):
    """Debris: hits at random pitches that thin out and grow quieter."""
    dice = random.Random(f"{count} {lowest}")
    hits = []
    for i in range(count):
        share = (i + dice.random() * 0.8) / count
        frequency = lowest + (highest - lowest) * dice.random()
        hits.append((seconds * share**1.6, 1 - 0.85 * share, instrument(frequency)))
    return mix(*hits)


def echoed(sound, delay=0.09, level=0.22):
    return mix(*((delay * i, level**i, sound) for i in range(3)))


def loudness(sound):
    """The level in dB of the loudest tenth of a second, with less weight on the bass, as the ear has it."""
    window, bass, squares, power, loudest = samples(0.1), 0.0, [], 0.0, 0.0
    for i, value in enumerate(sound):
        bass += (value - bass) * TAU * 150 / RATE
        squares.append((value - bass) ** 2)
        power += squares[i] - (squares[i - window] if i >= window else 0)
        loudest = max(loudest, power)
    return 10 * math.log10(loudest / window)
