#!/usr/bin/env python3
"""Writes the game's sound effects to resources/sounds, as 16-bit mono PCM.

The build does not run this: after changing a sound, run it and commit the new files.
"""

import math
import struct
import wave
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "sounds" / "音效"
RATE = 44100
FULL_SCALE = 32767
FADE_SECONDS = 0.003  # at both ends of a tone, so that it does not pop


def tone(seconds, start_hz, end_hz, decay, overtone=0.0, delay=0.0):
    """A sine that glides between two pitches and dies away by a factor of e^decay.

    `overtone` is the strength of the octave above, and `delay` the seconds of silence before it.
    """
    samples = [0.0] * round(delay * RATE)
    count = round(seconds * RATE)
    phase = 0.0
    for index in range(count):
        progress = index / count
        phase += math.tau * start_hz * (end_hz / start_hz) ** progress / RATE
        fade = min(1.0, min(index, count - 1 - index) / (FADE_SECONDS * RATE))
        samples.append((math.sin(phase) + overtone * math.sin(2 * phase)) * math.exp(-decay * progress) * fade)
    return samples


def write(name, peak, *tones):
    """Mixes the tones, with the loudest sample at `peak` of full scale."""
    mixed = [0.0] * max(map(len, tones))
    for samples in tones:
        for index, sample in enumerate(samples):
            mixed[index] += sample
    gain = peak * FULL_SCALE / max(map(abs, mixed))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(mixed)}h", *(round(sample * gain) for sample in mixed)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    # A falling zap over a low thump. It is stored loud because the game plays it quietly.
    write("attack", 0.85, tone(0.14, 1500, 260, decay=4, overtone=0.3), tone(0.09, 190, 80, decay=4))
    # One soft blip.
    write("buttonClick", 0.3, tone(0.06, 880, 1040, decay=5, overtone=0.15))
    # Two chimes, rising by a fifth.
    write("pageSwitch", 0.28,
          tone(0.11, 587, 587, decay=5, overtone=0.2),
          tone(0.15, 880, 880, decay=5, overtone=0.2, delay=0.05))


if __name__ == "__main__":
    main()
