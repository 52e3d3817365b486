"""A small synthesiser: instruments, filters and a mixing desk. A sound is an array of samples."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a name such as "C5" or "F#4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] + note.count("#") - 9) / 12 + int(note[-1]) - 4)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def faded(sound, rise=0.002, fall=0.02):
    """Begins and ends at silence, so that it does not click."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, time / rise) * np.minimum(1, time[::-1] / fall)


def struck(pitch, seconds, partials, rise=0.002):
    """Each partial is (multiple of the pitch, strength, how fast it dies away)."""
    time = clock(seconds)
    return faded(sum(strength * np.sin(2 * np.pi * pitch * multiple * time) * np.exp(-time * decay)
                     for multiple, strength, decay in partials if pitch * multiple < 14000), rise, seconds / 4)


def marimba(note, seconds=0.5):
    return struck(hertz(note), seconds, ((1, 1, 7), (3.98, 0.28, 24), (9.2, 0.05, 60)))


def steel_pan(note, seconds=0.7):
    return struck(hertz(note), seconds, ((1, 1, 4.5), (2.003, 0.55, 5), (3.01, 0.2, 8), (4.02, 0.09, 12)), rise=0.006)


def chime(note, seconds=0.7):
    return struck(hertz(note), seconds, ((1, 1, 6), (2, 0.2, 10), (2.76, 0.12, 16), (5.4, 0.04, 28)))


def ukulele(note, seconds=0.45):
    return struck(hertz(note), seconds, [(n, abs(np.sin(n * 0.75)) / n ** 1.4, 5 + 2.2 * n) for n in range(1, 9)])


def bass(note, seconds=0.5):
    return struck(hertz(note), seconds, ((1, 1, 3), (2, 0.5, 5), (3, 0.2, 8), (4, 0.07, 12)), rise=0.008)


def horn(note, seconds, rise=0.03, brightness=1.5):
    time = clock(seconds)
    phase = 2 * np.pi * hertz(note) * time + 0.25 * np.sin(2 * np.pi * 5.5 * time)
    return faded(sum(np.sin(n * phase) / n ** brightness for n in range(1, 9)), rise, min(0.25, seconds / 2.5))


def glide(start, end, seconds, decay=0):
    """A pure tone that slides between two frequencies."""
    time = clock(seconds)
    phase = 2 * np.pi * np.cumsum(start * (end / start) ** (time / seconds)) / RATE
    return faded(np.sin(phase) * np.exp(-time * decay), 0.003, seconds / 3)


def noise(seconds, low, high, seed=1):
    """Hiss between two frequencies, of unit strength. Its end joins its beginning."""
    white = np.random.default_rng(seed).standard_normal(len(clock(seconds)))
    frequencies = np.fft.rfftfreq(len(white), 1 / RATE) + 1e-6
    band = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 6))
    sound = np.fft.irfft(np.fft.rfft(white) * band, len(white))
    return sound / sound.std()


def puff(seconds, low, high, decay, seed=1):
    return faded(noise(seconds, low, high, seed) * np.exp(-clock(seconds) * decay), 0.001, seconds / 4)


def whoosh(seconds, start, end):
    """Air that swells and fades while it moves between two frequencies."""
    way = clock(seconds) / seconds
    bands = noise(seconds, start * 0.7, start * 1.4) * (1 - way) + noise(seconds, end * 0.7, end * 1.4, seed=2) * way
    return bands * np.sin(np.pi * way) ** 2


def run(instrument, notes, step, start=0, gain=1):
    """Events for `mix`: the notes one after another."""
    return [(start + i * step, instrument(note), gain) for i, note in enumerate(notes.split())]


def mix(*events, loop=None):
    """Adds up (start, sound, gain). With `loop`, a length in seconds, what rings past the end comes in at the start."""
    end = max(round(start * RATE) + len(sound) for start, sound, _ in events)
    length = len(clock(loop)) if loop else end
    track = np.zeros(-(-end // length) * length)
    for start, sound, gain in events:
        track[round(start * RATE):][:len(sound)] += sound * gain
    return track.reshape(-1, length).sum(axis=0)


def in_room(sound, wet=0.16, seconds=0.35, loops=False):
    echo = puff(seconds, 300, 4000, 6 / seconds, seed=9)
    echo *= wet / np.sqrt(np.sum(echo ** 2))
    if not loops:
        sound = np.concatenate([sound, np.zeros(len(echo))])
    return sound + np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(echo, len(sound)), len(sound))


def loudness(sound):
    """The level of the loudest fifth of a second, in decibels below full scale."""
    window = RATE // 5
    energy = np.cumsum(np.concatenate([np.zeros(window), sound ** 2]))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def levelled(sound, decibels):
    return sound * 10 ** ((decibels - loudness(sound)) / 20)


def trimmed(sound):
    """Without the tail that is too faint to hear, which would only keep a player busy."""
    audible = np.flatnonzero(np.abs(sound) > 0.008 * np.abs(sound).max())
    return faded(sound[:audible[-1]], 0.0005, 0.015)
