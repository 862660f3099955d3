"""The music: sixteen bars of marimba over a bouncing bass, which end where they began. The tune, the strum and
the shaker carry most of it, since a phone's speaker gives little below 600 Hz."""

from functools import cache

from .synth import bell, blip, echoed, looped, marimba, mix, noise, pitch, puff, shaped, struck, tone, wood

LOUDNESS = -18
EIGHTH = 0.25
BAR = 8 * EIGHTH

# The bass's root and fifth, then the chord.
CHORDS = {
    "C": "C3 G2 E4 G4 C5",
    "Dm": "D3 A2 D4 F4 A4",
    "Em": "E3 B2 E4 G4 B4",
    "F": "F2 C3 F4 A4 C5",
    "G": "G2 D3 D4 G4 B4",
    "Am": "A2 E3 E4 A4 C5",
}

# A chord and the tune's eight eighths for each bar.
BARS = [
    ("C", "E5 .  G5 E5 .  C5 .  D5"),
    ("Am", "E5 .  .  C5 .  A4 .  . "),
    ("F", "A4 .  C5 F5 .  E5 .  C5"),
    ("G", "D5 .  .  .  G4 .  .  . "),
    ("C", "E5 .  G5 E5 .  C5 .  D5"),
    ("Am", "E5 .  .  A5 .  G5 E5 . "),
    ("G", "D5 .  E5 D5 .  B4 .  D5"),
    ("C", "C5 .  .  .  .  .  .  . "),
    ("F", "A5 .  .  G5 .  F5 .  . "),
    ("G", "G5 .  .  D5 .  .  E5 F5"),
    ("Em", "G5 .  .  E5 .  B4 .  . "),
    ("Am", "C5 .  D5 E5 .  .  .  . "),
    ("Dm", "F5 .  .  E5 .  D5 .  A4"),
    ("F", "C5 .  .  F5 .  A5 .  . "),
    ("G", "G5 .  .  F5 .  D5 .  B4"),
    ("G", "D5 .  .  .  .  G4 C5 D5"),
]


@cache
def lead(note, bright):
    return echoed((bell if bright else marimba)(pitch(note), 0.17), 1.5 * EIGHTH, 0.2)


@cache
def bass(note):
    return shaped(tone(0.36, pitch(note), harmonics=(1, 0.5, 0.18, 0.06)), 0.008, 0.22, 0.08)


@cache
def strum(note):
    return struck(pitch(note), 0.075, [(1, 1, 1), (2, 0.5, 0.7), (3, 0.25, 0.5), (4, 0.12, 0.4)])


@cache
def pad(note):
    return shaped(tone(BAR + 0.3, pitch(note) / 2, harmonics=(1, 0.4, 0.1), vibrato=0.002), 0.35, release=0.45)


@cache
def drums():
    kick = blip(0.14, 130, 48)
    snap = mix((0, 1, puff(0.07, 1900)), (0, 0.5, wood(820, 0.01)))
    shaker = shaped(noise(0.06, 5200), attack=0.012, decay=0.02)
    return mix(*[(eighth * EIGHTH, 0.45, kick) for eighth in (0, 4)],
               *[(eighth * EIGHTH, 0.2, snap) for eighth in (2, 6)],
               *[(eighth * EIGHTH, 0.34 if eighth % 2 else 0.18, shaker) for eighth in range(8)])


def bar(chord, tune, bright):
    root, fifth, *notes = CHORDS[chord].split()
    parts = [(0, 1, drums())]
    parts += [(i * EIGHTH, 0.34, bass(note)) for i, note in ((0, root), (3, root), (4, fifth), (6, root))]
    parts += [(0, 0.045, pad(note)) for note in notes]
    parts += [(i * EIGHTH + 0.01 * n, 0.2, strum(note)) for i in (1, 3, 5, 7) for n, note in enumerate(notes)]
    parts += [(i * EIGHTH, 0.6, lead(note, bright)) for i, note in enumerate(tune.split()) if note != "."]
    return mix(*parts)


def music():
    bars = [(i * BAR, 1, bar(chord, tune, bright=i >= len(BARS) / 2)) for i, (chord, tune) in enumerate(BARS)]
    loop = looped(mix(*bars), len(BARS) * BAR)
    # Compression blurs a file's two ends, so they meet in the lull just before the first beat.
    lull = len(loop) // len(BARS) // 100
    return loop[-lull:] + loop[:-lull]
