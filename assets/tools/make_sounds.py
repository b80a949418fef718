#!/usr/bin/env python3
"""Synthesises the program's sound effects into assets/sounds/<NAME>.wav.

Plain Python (standard library only): every sound is built from sine partials with
envelopes, a little noise and a small room reverb, then peak-normalised to -3 dBFS and
given short fades so that it starts and ends without a click. The output is RIFF WAVE,
PCM 16-bit, mono, 44100 Hz. The same script always writes the same bytes.

    python3 assets/tools/make_sounds.py            # all sounds
    python3 assets/tools/make_sounds.py SNDKEY     # only the named ones
"""
import math
import os
import random
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.normpath(os.path.join(HERE, "..", "sounds"))
RATE = 44100
PEAK = 10 ** (-3 / 20)  # -3 dBFS
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def add(buf, start, samples, gain=1.0):
    i0 = int(round(start * RATE))
    for i, v in enumerate(samples):
        j = i0 + i
        if j >= len(buf):
            break
        buf[j] += gain * v


def bell(freq, dur, bright=1.0):
    """A soft chime: a few inharmonic-free partials, upper ones dying sooner."""
    n = int(dur * RATE)
    partials = [(1.0, 1.0, 1.0), (2.0, 0.35 * bright, 2.2), (3.0, 0.14 * bright, 3.5),
                (4.16, 0.06 * bright, 5.0)]
    out = [0.0] * n
    decay = 3.5 / dur
    attack = int(0.004 * RATE)
    release = min(n // 3, int(0.06 * RATE))
    for mult, amp, speed in partials:
        f = freq * mult
        if f > RATE / 2 - 500:
            continue
        w = TAU * f / RATE
        d = decay * speed
        for i in range(n):
            out[i] += amp * math.sin(w * i) * math.exp(-d * i / RATE)
    for i in range(min(attack, n)):
        out[i] *= i / attack
    # The tail is already quiet; a short release takes it to silence without a click.
    for i in range(release):
        out[n - 1 - i] *= i / release
    return out


def pad(freqs, dur, attack=0.4, release=0.8):
    """A quiet sustained chord of pure tones with a slow swell."""
    n = int(dur * RATE)
    out = [0.0] * n
    for f in freqs:
        w = TAU * f / RATE
        for i in range(n):
            out[i] += math.sin(w * i) + 0.2 * math.sin(2 * w * i)
    a, r = int(attack * RATE), int(release * RATE)
    for i in range(n):
        g = 1.0
        if i < a:
            g = i / a
        if i > n - r:
            g = min(g, (n - i) / r)
        out[i] *= g / max(1, len(freqs))
    return out


def glide(f0, f1, dur, harmonics=((1, 1.0),), vibrato=(0.0, 0.0), curve="exp"):
    """A tone whose pitch moves from f0 to f1; vibrato is (rate Hz, depth as a fraction)."""
    n = int(dur * RATE)
    out = [0.0] * n
    phase = 0.0
    vr, vd = vibrato
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** t if curve == "exp" else f0 + (f1 - f0) * t
        f *= 1 + vd * math.sin(TAU * vr * i / RATE)
        phase += TAU * f / RATE
        out[i] = sum(a * math.sin(h * phase) for h, a in harmonics)
    return out


def envelope(samples, attack, decay_tau=None, release=0.0):
    n = len(samples)
    a, r = int(attack * RATE), int(release * RATE)
    for i in range(n):
        g = 1.0
        if a and i < a:
            g = i / a
        if decay_tau:
            g *= math.exp(-(i / RATE) / decay_tau)
        if r and i > n - r:
            g *= (n - i) / r
        samples[i] *= g
    return samples


def noise(dur, seed, smooth=0.5):
    """White noise through a one-pole low-pass (smooth near 1 = darker)."""
    rnd = random.Random(seed)
    out, y = [], 0.0
    for _ in range(int(dur * RATE)):
        y = smooth * y + (1 - smooth) * rnd.uniform(-1, 1)
        out.append(y)
    return out


def lowpass(samples, cutoff):
    k = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in samples:
        y += k * (v - y)
        out.append(y)
    return out


def reverb(x, mix=0.22, room=0.8, damp=0.3):
    """A small Schroeder room: four damped combs in parallel, then two all-passes."""
    n = len(x)
    wet = [0.0] * n
    for d in (1557, 1617, 1491, 1422):
        buf = [0.0] * d
        idx, lp = 0, 0.0
        for i in range(n):
            out = buf[idx]
            lp = out * (1 - damp) + lp * damp
            buf[idx] = x[i] + lp * room
            idx = (idx + 1) % d
            wet[i] += out / 4
    for d in (225, 556):
        buf = [0.0] * d
        idx = 0
        for i in range(n):
            b = buf[idx]
            v = wet[i]
            out = -v + b
            buf[idx] = v + b * 0.5
            idx = (idx + 1) % d
            wet[i] = out
    return [(1 - mix) * a + mix * b for a, b in zip(x, wet)]


def finish(samples, length, fade_in=0.003, fade_out=0.02):
    """Cuts or pads to the length, fades both ends and normalises the peak to -3 dBFS."""
    n = int(round(length * RATE))
    s = (samples + [0.0] * n)[:n]
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(fi):
        s[i] *= i / fi
    for i in range(fo):
        s[n - 1 - i] *= i / fo
    peak = max(abs(v) for v in s) or 1.0
    return [v * PEAK / peak for v in s]


def write(name, samples):
    os.makedirs(SOUNDS, exist_ok=True)
    path = os.path.join(SOUNDS, name + ".wav")
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                      for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"wrote {name}: {len(samples) / RATE:.3f} s")


# ---------------------------------------------------------------- the sounds
def snd_start():
    """Welcome: a rising C major figure, an answering phrase and a ringing chord."""
    length = 6.1
    buf = silence(length)
    notes = [(0.00, 72), (0.22, 76), (0.44, 79), (0.66, 84), (1.10, 81), (1.32, 79),
             (1.54, 76), (1.98, 77), (2.20, 74), (2.42, 79)]
    for t, n in notes:
        add(buf, t, bell(midi(n), 1.6), 0.5)
    for n in (72, 76, 79, 84):
        add(buf, 2.90, bell(midi(n), 3.2, bright=0.8), 0.34)
    add(buf, 0.0, pad([midi(48), midi(55)], 2.95, attack=0.5, release=0.5), 0.16)
    add(buf, 2.85, pad([midi(48), midi(55), midi(64)], 3.25, attack=0.15, release=2.2), 0.18)
    return finish(reverb(buf, mix=0.25), length, fade_out=0.3)


def snd_end():
    """Goodbye: two soft chimes stepping down a fifth."""
    length = 0.7
    buf = silence(length)
    add(buf, 0.0, bell(midi(79), 0.6), 0.6)
    add(buf, 0.2, bell(midi(72), 0.5), 0.7)
    return finish(reverb(buf, mix=0.18), length, fade_out=0.12)


def snd_key():
    """A right key: a short, round wooden tick."""
    length = 0.08
    buf = silence(length)
    add(buf, 0, envelope(glide(1900, 1500, length), 0.001, decay_tau=0.009), 0.6)
    add(buf, 0, envelope(glide(700, 520, length), 0.002, decay_tau=0.016), 0.8)
    add(buf, 0, envelope(lowpass(noise(0.01, 11), 4000), 0.0005, decay_tau=0.002), 0.3)
    return finish(buf, length, fade_in=0.0008, fade_out=0.01)


def snd_wrong_key():
    """A wrong key: a low, rounded bonk that falls a little, soft enough to hear often."""
    length = 0.4
    tone = glide(210, 140, length, harmonics=((1, 1.0), (2, 0.28), (3, 0.08)))
    buf = envelope(lowpass(tone, 1200), 0.006, decay_tau=0.1)
    return finish(buf, length, fade_in=0.002, fade_out=0.06)


def snd_status():
    """Results: a bright arpeggio climbing two octaves into a sparkling chord."""
    length = 3.4
    buf = silence(length)
    for i, n in enumerate((72, 76, 79, 84, 88, 91)):
        add(buf, i * 0.085, bell(midi(n), 1.4, bright=1.2), 0.42)
    for n in (84, 88, 91, 96):
        add(buf, 0.62, bell(midi(n), 2.6, bright=1.0), 0.26)
    add(buf, 0.55, pad([midi(60), midi(67), midi(76)], 2.85, attack=0.1, release=2.0), 0.14)
    return finish(reverb(buf, mix=0.26), length, fade_out=0.35)


def snd_game_attack():
    """A plain invader arrives: a quick falling zap."""
    length = 0.2
    tone = glide(1500, 180, length, harmonics=((1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1)))
    buf = envelope(lowpass(tone, 3500), 0.002, decay_tau=0.08)
    return finish(buf, length, fade_in=0.001, fade_out=0.03)


def snd_game_wizard():
    """A special invader arrives: a short shower of glittering high chimes."""
    length = 0.3
    buf = silence(length)
    rnd = random.Random(5)
    scale = [84, 86, 88, 91, 93, 96, 98, 100, 103]
    for i in range(11):
        n = scale[min(len(scale) - 1, i * len(scale) // 11 + rnd.randint(0, 1))]
        add(buf, i * 0.022, envelope(bell(midi(n), 0.12, bright=0.5), 0.002), 0.45)
    shimmer = envelope(glide(900, 2600, length, vibrato=(18, 0.03)), 0.03, release=0.12)
    add(buf, 0, shimmer, 0.18)
    return finish(reverb(buf, mix=0.2, room=0.7), length, fade_out=0.05)


def snd_hit():
    """A word hits an invader: a soft pop, then a bright tone sliding upward."""
    length = 0.6
    buf = silence(length)
    add(buf, 0, envelope(lowpass(noise(0.04, 3, 0.3), 2500), 0.001, decay_tau=0.008), 0.9)
    add(buf, 0, envelope(glide(260, 120, 0.08), 0.001, decay_tau=0.02), 0.9)
    rise = glide(440, 1320, 0.5, harmonics=((1, 1.0), (2, 0.25), (3, 0.1)), vibrato=(9, 0.012))
    add(buf, 0.05, envelope(rise, 0.02, release=0.25), 0.55)
    return finish(reverb(buf, mix=0.15, room=0.7), length, fade_out=0.05)


def snd_game_over():
    """Game over: a long tone that wobbles and sinks, then settles on a low note."""
    length = 4.8
    buf = silence(length)
    n = int(4.2 * RATE)
    phase, out = 0.0, []
    for i in range(n):
        t = i / n
        f = 520 * (75 / 520) ** (t ** 0.85)
        rate = 6.0 - 3.0 * t
        f *= 1 + 0.05 * math.sin(TAU * rate * i / RATE)
        phase += TAU * f / RATE
        out.append(math.sin(phase) + 0.35 * math.sin(2 * phase) + 0.12 * math.sin(3 * phase))
    out = envelope(lowpass(out, 1800), 0.03, release=1.2)
    add(buf, 0, out, 0.8)
    add(buf, 3.6, bell(midi(36), 1.2, bright=0.5), 0.5)
    return finish(reverb(buf, mix=0.25), length, fade_out=0.5)


SOUND_MAKERS = {
    "SNDSTART": snd_start,
    "SNDEND": snd_end,
    "SNDKEY": snd_key,
    "SNDWKEY": snd_wrong_key,
    "SNDSTATUS": snd_status,
    "SNDGAMEATTACK": snd_game_attack,
    "SNDGAMEWIZ": snd_game_wizard,
    "SNDVAILD": snd_hit,
    "SNDGAMEDIE": snd_game_over,
}


def main(argv):
    for name, make in SOUND_MAKERS.items():
        if argv and name not in argv:
            continue
        write(name, make())


if __name__ == "__main__":
    main(sys.argv[1:])
