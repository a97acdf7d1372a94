#!/usr/bin/env python3
"""Synthesises Velarion's sounds into assets/sounds/.

Run it from anywhere: python3 tools/sounds/generate.py
It needs only the standard library and writes the same files every time.
A sound is a list of floats in -1..1, and a pitch is a MIDI note number.
"""

import math
import struct
import wave
from pathlib import Path

OUTPUT_DIR = Path(__file__).resolve().parents[2] / "assets" / "sounds"
EFFECT_RATE = 44100
MUSIC_RATE = 22050

# Timbres. Each partial is (multiple of the pitch, level, decay time in seconds).
PLUCK = [(1, 1.0, 0.11), (2, 0.32, 0.06), (3, 0.10, 0.035), (4, 0.06, 0.02)]
THUD = [(1, 1.0, 0.065), (2, 0.30, 0.035), (3, 0.06, 0.02)]
CLICK = [(1, 1.0, 0.011), (0.5, 0.5, 0.015), (2, 0.18, 0.005)]
BELL = [(1, 1.0, 0.85), (2, 0.22, 0.45), (3, 0.06, 0.22), (4, 0.04, 0.10)]
HARP = [(1, 1.0, 0.50), (2, 0.28, 0.25), (3, 0.08, 0.14)]
BASS = [(1, 1.0, 1.30), (2, 0.35, 0.80), (3, 0.08, 0.40)]

# The menu loop: twelve bars in D major at 80 beats a minute, 36 seconds.
BEAT = 0.75
BAR = 4 * BEAT

# Each bar is (bass note, chord, melody); each melody note is (beat, pitch).
SCORE = [
    (50, (57, 61, 64, 66), [(0, 78), (1.5, 81), (3, 76)]),  # Dmaj9
    (47, (57, 59, 62, 66), [(0, 74)]),  # Bm7
    (43, (55, 59, 62, 66), [(0, 71), (1.5, 74), (3, 78)]),  # Gmaj7
    (45, (57, 59, 62, 64), [(0, 76)]),  # Asus4
    (50, (57, 61, 64, 66), [(0, 78), (1.5, 81), (3, 83)]),  # Dmaj9
    (42, (57, 61, 64, 69), [(0, 81), (2, 76)]),  # F#m7
    (43, (55, 59, 62, 66), [(0, 78), (1.5, 74), (3, 71)]),  # Gmaj7
    (45, (57, 61, 64, 69), [(0, 76), (3, 73)]),  # A
    (47, (57, 59, 62, 66), [(0, 74), (1.5, 78), (2, 83)]),  # Bm7
    (43, (55, 59, 62, 66), [(0, 81), (2, 78)]),  # Gmaj7
    (40, (55, 59, 62, 64), [(0, 79), (1.5, 78), (3, 74)]),  # Em7
    (45, (55, 61, 64, 69), [(0, 76)]),  # A7
]

# The harp's figure in every bar: (beat, which note of the chord).
ARPEGGIO = [(0.5, 0), (1, 2), (2.5, 3), (3.5, 1)]

# The room: (delay in seconds, level) of each echo.
ECHOES = [(0.083, 0.16), (0.197, 0.12), (0.75 * BEAT, 0.24), (1.5 * BEAT, 0.11), (2.25 * BEAT, 0.05)]


def frequency(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def times(seconds, rate):
    return [i / rate for i in range(round(seconds * rate))]


def ease(x):
    """Rises smoothly from 0 to 1 as x does, and stays there."""
    return 0.5 - 0.5 * math.cos(math.pi * min(max(x, 0), 1))


def fade(sound, rate, attack, release):
    """Eases a sound in from silence and out to silence."""
    last = len(sound) - 1
    return [
        sample * ease(i / (attack * rate)) * ease((last - i) / (release * rate))
        for i, sample in enumerate(sound)
    ]


def strike(pitch, timbre, seconds, rate, attack=0.005, bend=0.0):
    """A struck note. With a bend it starts that fraction sharp and sinks to its pitch."""
    bend_time = 0.03
    speed = math.tau * frequency(pitch)
    sound = []
    for t in times(seconds, rate):
        phase = speed * (t + bend * bend_time * (1 - math.exp(-t / bend_time)))
        sound.append(
            sum(
                level * math.exp(-t / decay) * math.sin(multiple * phase)
                for multiple, level, decay in timbre
            )
        )
    return fade(sound, rate, attack, seconds / 3)


def pad(pitch):
    """A held note that swells in, shimmers slightly and overlaps the next bar."""
    speed = math.tau * frequency(pitch)
    sound = [
        math.sin(speed * t) + 0.3 * math.sin(1.003 * speed * t) + 0.14 * math.sin(1.998 * speed * t)
        for t in times(BAR + 1.0, MUSIC_RATE)
    ]
    return fade(sound, MUSIC_RATE, 1.2, 1.4)


def mix_into(loop, sound, start, level):
    """Adds a sound to the loop. What runs off one end comes in at the other, so there is no seam."""
    offset = round(start * MUSIC_RATE)
    for i, sample in enumerate(sound):
        loop[(offset + i) % len(loop)] += level * sample


def play_bar(loop, start, bass, chord, melody):
    mix_into(loop, strike(bass, BASS, BAR + 0.5, MUSIC_RATE, attack=0.04), start, 0.36)
    for pitch in chord:
        mix_into(loop, pad(pitch), start - 0.4, 0.075)
    for beat, index in ARPEGGIO:
        note = strike(chord[index], HARP, 2.0, MUSIC_RATE, attack=0.01)
        mix_into(loop, note, start + beat * BEAT, 0.17)
    for beat, pitch in melody:
        note = strike(pitch, BELL, 3.0, MUSIC_RATE, attack=0.008)
        mix_into(loop, note, start + beat * BEAT, 0.40 if beat == 0 else 0.31)


def menu_loop():
    # The first downbeat comes a moment into the file, so that playback does not begin on a note.
    lead_in = 0.15
    dry = [0.0] * round(len(SCORE) * BAR * MUSIC_RATE)
    for number, bar in enumerate(SCORE):
        play_bar(dry, lead_in + number * BAR, *bar)
    loop = list(dry)
    for delay, level in ECHOES:
        mix_into(loop, dry, delay, level)
    return start_at_zero_crossing(loop)


def start_at_zero_crossing(loop):
    """Turns the loop by a few samples so that it starts without a click."""
    start = min(range(MUSIC_RATE // 20), key=lambda i: abs(loop[i]) + abs(loop[i - 1]))
    return loop[start:] + loop[:start]


def write(name, sound, rate, peak_db):
    """Writes 16-bit mono PCM, scaled to the given peak."""
    gain = 32767 * 10 ** (peak_db / 20) / max(abs(sample) for sample in sound)
    samples = [round(gain * sample) for sample in sound]
    with wave.open(str(OUTPUT_DIR / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


def main():
    OUTPUT_DIR.mkdir(parents=True, exist_ok=True)
    write("pluck", strike(74, PLUCK, 0.55, EFFECT_RATE), EFFECT_RATE, -9)
    write("thud", strike(55, THUD, 0.32, EFFECT_RATE, attack=0.008, bend=0.3), EFFECT_RATE, -9)
    write("click", strike(81, CLICK, 0.08, EFFECT_RATE, attack=0.003), EFFECT_RATE, -14)
    write("menu", menu_loop(), MUSIC_RATE, -13)


if __name__ == "__main__":
    main()
