"""The city's tune: an easy calypso for marimba, steel pan and ukulele, with the surf behind it."""

import functools

import numpy as np

from .synth import bass, chime, clock, glide, in_room, levelled, marimba, mix, noise, puff, steel_pan, ukulele

LEVEL = -22
EIGHTH = 0.29
BAR = 8 * EIGHTH

# A chord's root and fifth for the bass, then the ukulele's four strings.
CHORDS = {
    "C": "C3 G2 G4 C4 E4 C5", "Am": "A2 E2 A4 C4 E4 A4", "F": "F2 C3 A4 C4 F4 A4", "G": "G2 D3 G4 D4 G4 B4",
    "G7": "G2 D3 G4 D4 F4 B4", "Dm": "D3 A2 A4 D4 F4 A4", "Em": "E2 B2 G4 E4 G4 B4",
}

# One bar a line: its chord, then eight eighths. "-" holds the last note and "." rests.
VERSE = """C  E5 - G5 E5 - C5 D5 -
           Am E5 - - C5 - A4 - .
           F  A4 - C5 F5 - E5 C5 -
           G  D5 - - - . . G4 B4
           C  E5 - G5 E5 - C5 D5 -
           Am E5 - - A5 - G5 E5 -
           G7 F5 - E5 D5 - G4 B4 -
           C  C5 - - - . . . ."""
CHORUS = """F  A5 - - F5 - A5 C6 -
            G  B5 - - G5 - D5 - .
            Em G5 - - E5 - G5 B5 -
            Am A5 - - E5 - C5 - .
            Dm F5 - E5 F5 - A5 - F5
            G7 G5 - F5 D5 - B4 - D5
            C  E5 - G5 C6 - G5 E5 -
            C  C5 - - - . . . ."""
STROLL = """Am . . E5 - - A5 - -
            Em G5 - - - . . . .
            F  . . C5 - - F5 - -
            C  E5 - - - . . . .
            Dm . . A4 - - D5 - F5
            Am E5 - - C5 - - . .
            F  . . A4 C5 - F5 E5 -
            G7 D5 - - - . G4 A4 B4"""
SECTIONS = ((VERSE, marimba, False), (VERSE, steel_pan, True), (CHORUS, steel_pan, True), (STROLL, chime, False))
STRUMS = ((0, 0.8, 1), (2, 1, 1), (3, 0.65, -1), (5, 0.75, -1), (6, 1, 1), (7, 0.55, -1))  # Eighth, force, direction.


@functools.cache
def played(instrument, note, eighths):
    return instrument(note, eighths * EIGHTH + 0.25)


def melody(instrument, steps):
    for eighth, note in enumerate(steps):
        if note not in "-.":
            held = next((i for i, step in enumerate(steps[eighth + 1:]) if step != "-"), 7 - eighth)
            yield eighth * EIGHTH, played(instrument, note, held + 2), 0.62 if eighth % 2 else 0.7


def backing(chord, full):
    root, fifth, *strings = CHORDS[chord].split()
    for eighth, note, length in ((0, root, 2), (3, root, 0.5), (4, fifth, 1.5), (6, root, 1)):
        yield eighth * EIGHTH, played(bass, note, length), 0.42
    for eighth, force, direction in STRUMS:
        for i, note in enumerate(strings[::direction]):
            yield eighth * EIGHTH + 0.011 * i, played(ukulele, note, 1), 0.13 * force
    for eighth in range(8):
        yield eighth * EIGHTH, puff(0.09, 5000, 9000, 42, seed=eighth), 0.028 if eighth % 2 else 0.016
    if full:
        for eighth, pitch in ((2, 330), (3.5, 330), (6, 250), (7, 220)):
            yield eighth * EIGHTH, glide(pitch * 1.15, pitch, 0.14, 26), 0.2
        for eighth, note in zip((1, 3, 5, 7), strings[1:] + strings[2:3]):
            yield eighth * EIGHTH, played(marimba, note, 1), 0.16


def sounds():
    bars = [(line.split(), lead, full) for tune, lead, full in SECTIONS for line in tune.splitlines()]
    events = [(number * BAR + start, sound, gain)
              for number, ((chord, *steps), lead, full) in enumerate(bars)
              for start, sound, gain in (*melody(lead, steps), *backing(chord, full))]
    length = len(bars) * BAR
    surf = noise(length, 250, 1600) * np.sin(np.pi * clock(length) / (4 * BAR)) ** 4
    band = in_room(mix(*events, loop=length), wet=0.3, seconds=1.1, loops=True)
    yield "Bgm", levelled(band + 0.012 * surf, LEVEL)
