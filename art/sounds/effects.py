"""The sound effects. The musical ones keep to the tune's key of C."""

import numpy as np

from .synth import (chime, clock, glide, hertz, horn, in_room, levelled, marimba, mix, noise, puff, run, steel_pan,
                    struck, trimmed, whoosh)

REWARD_LEVEL = -19
TOUCH_LEVEL = -23  # For what is heard all the time.
AMBIENT_LEVEL = -25


def clink(note):
    return struck(hertz(note), 0.18, ((1, 1, 26), (1.5, 0.35, 34), (2.7, 0.12, 55)))


def knock(pitch):
    return mix((0, struck(pitch, 0.1, ((1, 1, 45), (2.4, 0.5, 70))), 1), (0, puff(0.03, 900, 3500, 150), 0.16))


def coins(count, seconds, start=0):
    dice = np.random.default_rng(count)
    return [(start + seconds * (i + dice.random()) / count, clink(dice.choice(["E6", "G6", "A6", "C7", "D7"])),
             0.6 - 0.35 * i / count) for i in range(count)]


def fanfare(notes, step, chord):
    end = step * len(notes.split())
    return run(lambda note: horn(note, step * 1.1, 0.012), notes, step, gain=0.5) + run(
        lambda note: horn(note, 0.6), chord, 0, end, 0.33) + run(chime, "C6 E6 G6 C7", 0.06, end, 0.3)


def wheel_ticks():
    """Pegs pass the pointer ever more slowly."""
    seconds, pegs = 4.0, 44
    return [(seconds * (1 - (1 - peg / pegs) ** 0.5), knock(900 - 5 * peg), 1) for peg in range(pegs)]


def helicopter():
    time = clock(2)
    blades = (0.5 + 0.5 * np.sin(2 * np.pi * 13 * time)) ** 3
    return noise(2, 110, 750) * (0.18 + blades) + 0.5 * np.sin(2 * np.pi * 104 * time) * blades


def traffic_jam():
    seconds = 8
    time = clock(seconds)
    engines = noise(seconds, 60, 260) * (1 + 0.3 * np.sin(2 * np.pi * 11 * time))
    toots = ((0.5, "F4 A4", 0.16, 0.5), (0.75, "F4 A4", 0.3, 0.5), (2.9, "D4 F4", 0.5, 0.35), (5.0, "A4 C5", 0.13, 0.3),
             (5.2, "A4 C5", 0.13, 0.3), (6.5, "E4 G4", 0.36, 0.25))
    horns = [(start, horn(note, length, 0.015, 1.3), gain) for start, pair, length, gain in toots
             for note in pair.split()]
    return in_room(mix((0, engines, 0.16), *horns, loop=seconds), wet=0.4, seconds=0.6, loops=True)


def touches():
    return {
        "Popup_Open": [(0, glide(330, 780, 0.09, 12), 1), (0.06, marimba("G5", 0.2), 0.5)],
        "Page_Close": [(0, glide(660, 300, 0.11, 14), 1), (0, whoosh(0.12, 1800, 700), 0.06)],
        "Toggle_Switch": [(0, knock(700), 0.8), (0.05, knock(1050), 1)],
        "Collect": [(0, clink("G6"), 0.7), (0.045, clink("C7"), 1)],
        "ClickVideoBtn": [(0, glide(420, 700, 0.06), 0.6), *run(lambda note: marimba(note, 0.22), "E5 A5", 0.06, 0.02)],
        "Upgrade_Success": run(lambda note: marimba(note, 0.2), "G5 C6 E6", 0.04),
        "RouletteSpin": wheel_ticks(),
        "EggCracking": [event for i, start in enumerate((0, 0.07, 0.11, 0.2))
                        for event in ((start, puff(0.05, 1200, 4500, 80, seed=i), 0.4),
                                      (start, knock(560 + 90 * i), 0.8))],
    }


def rewards():
    return {
        "CompleteTask": run(steel_pan, "G4 C5 E5 G5", 0.08) + run(chime, "C6 E6", 0, 0.34, 0.7),
        "Mutation": [(0, whoosh(0.4, 500, 3000), 0.2), *run(chime, "C5 E5 G5 A5 C6 E6 G6", 0.045, 0.05, 0.6),
                     *run(steel_pan, "C5 G5 C6", 0, 0.4, 0.7)],
        "PassQuickly": [(0, whoosh(0.55, 400, 2200), 0.35), (0, glide(160, 520, 0.45), 0.4),
                        *run(lambda note: horn(note, 0.11, 0.01), "G5 G5", 0.15, 0.42, 0.5)],
        "WorkSpeedUp": [*run(marimba, "C5 D5 E5 G5 A5 C6", 0.05), (0.3, chime("E6"), 0.7)],
        "Whistle": [(start, horn(note, length, 0.09, 1.2), 1) for start, length in ((0, 0.5), (0.62, 1.15))
                    for note in ("C3", "G3")],
        "Marketing": fanfare("G4 G4 G4", 0.1, "E4 G4 C5"),
        "StoreView_Open": run(chime, "E6 C6", 0.16),
        "GetToy": [(0, glide(260, 900, 0.1), 0.8), *run(chime, "E5 G5 C6 G5 C6 E6", 0.075, 0.09, 0.7)],
        "ToyUpLevel": [(0, glide(390, 1040, 0.25), 0.3), *run(steel_pan, "C5 E5 G5 C6", 0.07),
                       *run(chime, "G6 C7", 0.08, 0.3, 0.35)],
        "Building": [*((0.15 * i, knock(pitch), 1.6) for i, pitch in enumerate((330, 350, 392))),
                     *run(steel_pan, "C5 E5 G5 C6", 0.025, 0.5, 0.55)],
        "ScreenCash": [(0, whoosh(0.9, 1500, 3500), 0.06), *coins(26, 1.3),
                       *run(marimba, "C5 E5 G5 C6", 0.07, gain=0.4)],
        "CashBox": [(0, knock(260), 1), (0.03, puff(0.08, 1500, 5000, 35), 0.15), *run(chime, "C6 G6", 0.02, 0.12, 0.6),
                    *coins(7, 0.4, 0.2)],
        "EggConfetti": [(0, glide(700, 180, 0.07), 1), (0, puff(0.3, 1500, 6000, 18), 0.2),
                        *run(chime, "G5 C6 E6 G6", 0.06, 0.07, 0.6)],
        # It starts with the pick: the fuse hisses once the egg has opened, until the bomb goes off.
        "Bomb": [(0.38, puff(0.5, 3000, 7000, 2), 0.08), (0.86, glide(170, 45, 0.55, 6), 1),
                 (0.86, puff(0.7, 80, 900, 7), 0.55), (0.86, puff(0.12, 800, 3000, 35), 0.2)],
    }


def sounds():
    for level, scores in ((TOUCH_LEVEL, touches()), (REWARD_LEVEL, rewards())):
        for name, events in scores.items():
            yield name, levelled(trimmed(in_room(mix(*events))), level)
    yield "Helicopter", levelled(helicopter(), AMBIENT_LEVEL)
    yield "Trafficjam", levelled(traffic_jam(), AMBIENT_LEVEL)
