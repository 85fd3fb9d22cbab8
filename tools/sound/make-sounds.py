#!/usr/bin/env python3
"""Synthesises the game's seven sound cues into 16-bit mono 44.1 kHz WAV files.

    make-sounds.py OUTDIR

Python standard library only. Every random number comes from a generator
with a fixed seed, so the files come out the same byte for byte each run.

The crowd is a dozen or so voices (buzzy glottal pulses, each with its own
pitch, wobble and start) sung through a shared set of vowel formants, plus a
little breath noise: "aaay!" for a goal, "oooh" for a near miss.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
TARGET_RMS = 0.12  # about -18.4 dBFS: every cue sits at the same loudness
PEAK_LIMIT = 0.85  # about -1.4 dBFS: never near clipping


def samples(seconds):
    return int(round(seconds * RATE))


def envelope(points, n):
    """Piecewise-linear envelope through (seconds, level) points."""
    out = [0.0] * n
    j = 0
    for i in range(n):
        t = i / RATE
        while j + 1 < len(points) and points[j + 1][0] <= t:
            j += 1
        if j + 1 >= len(points):
            out[i] = points[-1][1]
            continue
        (t0, v0), (t1, v1) = points[j], points[j + 1]
        out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
    return out


def contour(points):
    """A function of time through (seconds, value) points, smoothstepped."""
    def at(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                u = (t - t0) / (t1 - t0)
                u = u * u * (3 - 2 * u)
                return v0 + (v1 - v0) * u
        return points[-1][1]
    return at


class Biquad:
    """RBJ cookbook filters; coefficients may be changed as it runs."""

    def __init__(self):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.b0 = 1.0
        self.b1 = self.b2 = self.a1 = self.a2 = 0.0

    def set(self, kind, freq, q):
        w = 2 * math.pi * min(freq, RATE * 0.45) / RATE
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2 * q)
        if kind == "band":  # 0 dB at the centre
            b0, b1, b2 = alpha, 0.0, -alpha
        elif kind == "low":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        else:  # high
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        self.b0, self.b1, self.b2 = b0 / a0, b1 / a0, b2 / a0
        self.a1, self.a2 = a1 / a0, a2 / a0
        return self

    def run(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def filtered(signal, kind, freq, q=0.707):
    f = Biquad().set(kind, freq, q)
    return [f.run(x) for x in signal]


def formants(signal, vowel_at, block=32):
    """Run a signal through three parallel band-passes whose centres follow
    vowel_at(t) -> ((f1, f2, f3), (g1, g2, g3))."""
    bank = [Biquad(), Biquad(), Biquad()]
    gains = (1.0, 0.5, 0.25)
    out = [0.0] * len(signal)
    for i, x in enumerate(signal):
        if i % block == 0:
            freqs, gains = vowel_at(i / RATE)
            for b, f in zip(bank, freqs):
                b.set("band", f, max(2.0, f / 90.0))
        out[i] = sum(g * b.run(x) for g, b in zip(gains, bank))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, x in enumerate(t):
            out[i] += x
    return out


def scaled(signal, k):
    return [x * k for x in signal]


def rms(signal):
    return math.sqrt(sum(x * x for x in signal) / len(signal))


def finish(signal, fade_in=0.006, fade_out=0.03):
    """Remove DC rumble, fade both ends, set loudness, keep peaks safe."""
    signal = filtered(signal, "high", 40.0)
    n = len(signal)
    a, b = samples(fade_in), samples(fade_out)
    for i in range(a):
        signal[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        signal[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    signal = scaled(signal, TARGET_RMS / rms(signal))
    peak = max(abs(x) for x in signal)
    if peak > PEAK_LIMIT:
        # Soft knee above 0.6 keeps the loudness and rounds off the odd peak.
        knee = 0.6
        span = (PEAK_LIMIT - knee)
        over = peak - knee

        def soft(x):
            m = abs(x)
            if m <= knee:
                return x
            y = knee + span * math.tanh((m - knee) / span) * (over / span) / math.tanh(over / span)
            y = min(y, PEAK_LIMIT)
            return math.copysign(y, x)
        signal = [soft(x) for x in signal]
    return signal


def write(path, signal):
    frames = bytearray()
    for x in signal:
        v = int(round(max(-1.0, min(1.0, x)) * 32767))
        frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


# --- sources -------------------------------------------------------------------

def tone(n, freq_at, partials, seed=0):
    """Additive tone: partials is a list of (ratio, amplitude, decay seconds or None)."""
    out = [0.0] * n
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq_at(t)
        s = 0.0
        for k, (ratio, amp, decay) in enumerate(partials):
            phases[k] += 2 * math.pi * f * ratio / RATE
            a = amp if decay is None else amp * math.exp(-t / decay)
            s += a * math.sin(phases[k])
        out[i] = s
    return out


def crowd(seconds, voices, pitch_at, vowel_at, loud_at, seed, breath=0.35, low=150.0, high=340.0,
          scatter=0.06):
    """A small crowd: each voice a buzzy pulse train at its own pitch,
    wobbling and starting a little apart, all through shared formants."""
    rng = random.Random(seed)
    n = samples(seconds)
    src = [0.0] * n
    for _ in range(voices):
        f0 = math.exp(rng.uniform(math.log(low), math.log(high)))
        start = rng.uniform(0.0, scatter)
        amp = rng.uniform(0.5, 1.0)
        vib_rate = rng.uniform(4.0, 7.0)
        vib_depth = rng.uniform(0.008, 0.025)
        vib_phase = rng.uniform(0, 2 * math.pi)
        bend = rng.uniform(0.93, 1.07)
        phase = rng.random()
        lp = 0.0
        for i in range(n):
            t = i / RATE - start
            if t < 0:
                continue
            f = f0 * bend * pitch_at(t) * (1 + vib_depth * math.sin(2 * math.pi * vib_rate * t + vib_phase))
            phase += f / RATE
            phase -= math.floor(phase)
            saw = 1.0 - 2.0 * phase
            lp += 0.35 * (saw - lp)  # soften the buzz
            src[i] += amp * lp * loud_at(t)
    noise_rng = random.Random(seed + 1)
    for i in range(n):
        src[i] += breath * noise_rng.uniform(-1, 1) * loud_at(i / RATE) * math.sqrt(voices) * 0.5
    return formants(src, vowel_at)


def vowel(f1, f2, f3, g=(1.0, 0.55, 0.25)):
    return (f1, f2, f3), g


def blend(a, b, u):
    (fa, ga), (fb, gb) = a, b
    return (tuple(x + (y - x) * u for x, y in zip(fa, fb)),
            tuple(x + (y - x) * u for x, y in zip(ga, gb)))


AH = vowel(760, 1250, 2600)
AY = vowel(560, 1850, 2650, (1.0, 0.7, 0.3))
OO = vowel(330, 820, 2300, (1.0, 0.45, 0.12))
OH = vowel(480, 880, 2400, (1.0, 0.5, 0.15))
AW = vowel(620, 1000, 2500, (1.0, 0.55, 0.18))


def vowel_path(points):
    """(seconds, vowel) points -> vowel_at(t)."""
    def at(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                return blend(v0, v1, (t - t0) / (t1 - t0))
        return points[-1][1]
    return at


# --- the cues ---------------------------------------------------------------------

def ding():
    """A soft wooden 'dink': a marimba-like note with a quick mallet tick."""
    n = samples(0.15)
    body = tone(n, lambda t: 880.0, [(1.0, 1.0, 0.055), (3.93, 0.28, 0.012), (2.0, 0.12, 0.03)])
    rng = random.Random(11)
    tick = [rng.uniform(-1, 1) * math.exp(-i / (0.0015 * RATE)) * 0.25 for i in range(n)]
    tick = filtered(tick, "band", 2500, 1.2)
    return finish(mix(body, tick), fade_in=0.002, fade_out=0.02)


def wding():
    """'Uh-uh': two low, round, falling notes."""
    n = samples(0.42)
    out = [0.0] * n
    for start, length, f in ((0.0, 0.16, 196.0), (0.21, 0.19, 165.0)):
        m = samples(length)
        partials = [(k, 1.0 / k ** 1.4, None) for k in range(1, 9)]
        note = tone(m, lambda t, f=f: f * (1 - 0.03 * t / length), partials)
        env = envelope([(0, 0), (0.015, 1), (length * 0.6, 0.8), (length, 0)], m)
        note = [x * e for x, e in zip(note, env)]
        note = formants(note, lambda t: vowel(600, 1150, 2500, (1.0, 0.5, 0.15)))
        note = mix(note, scaled(filtered(note, "low", 500), 1.5))
        o = samples(start)
        for i, x in enumerate(note):
            if o + i < n:
                out[o + i] += x
    return finish(out, fade_in=0.004, fade_out=0.03)


def whistle(seconds, start, blasts, seed):
    """A referee's pea whistle: a bright tone rattled by the pea."""
    n = samples(seconds)
    out = [0.0] * n
    rng = random.Random(seed)
    phase = 0.0
    for i in range(n):
        t = i / RATE - start
        level = 0.0
        for b0, b1 in blasts:
            if b0 <= t <= b1:
                a = min(1.0, (t - b0) / 0.012, (b1 - t) / 0.03)
                level = max(level, a)
        if level <= 0:
            continue
        trill = math.sin(2 * math.pi * 31.0 * t)
        f = 2750.0 + 140.0 * trill
        phase += 2 * math.pi * f / RATE
        s = math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.15 * rng.uniform(-1, 1)
        out[i] = s * level * (0.8 + 0.2 * trill)
    return filtered(out, "low", 5000)


def horn(seconds, toots, pitch):
    """A squeeze horn: honk, honk."""
    n = samples(seconds)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        level = 0.0
        bend = 1.0
        for b0, b1 in toots:
            if b0 <= t <= b1:
                level = min(1.0, (t - b0) / 0.015, (b1 - t) / 0.04)
                bend = 1.0 - 0.04 * (t - b0) / (b1 - b0)
        if level <= 0:
            continue
        phase += pitch * bend / RATE
        phase -= math.floor(phase)
        sq = 1.0 if phase < 0.38 else -1.0
        out[i] = sq * level
    out = formants(out, lambda t: vowel(900, 1700, 3000, (1.0, 0.6, 0.2)))
    return filtered(out, "low", 3500)


def roar(seconds, loud_at, seed, centre=1400.0):
    """The hiss of many shouting at once: broad band noise, shaped."""
    rng = random.Random(seed)
    n = samples(seconds)
    noise = [rng.uniform(-1, 1) * loud_at(i / RATE) for i in range(n)]
    return filtered(filtered(noise, "band", centre, 0.6), "low", 6000)


def goal1():
    """Crowd roar rising to a 'yaaay' with the referee's whistle."""
    secs = 1.35
    loud = contour([(0, 0.0), (0.08, 0.25), (0.45, 1.0), (0.95, 0.9), (1.3, 0.0)])
    pitch = contour([(0, 0.82), (0.4, 1.12), (0.9, 1.18), (1.3, 1.0)])
    vow = vowel_path([(0, OH), (0.3, AH), (0.8, AY), (1.3, AY)])
    c = crowd(secs, 16, pitch, vow, loud, seed=101, low=160, high=380)
    r = roar(secs, contour([(0, 0.0), (0.2, 0.2), (0.6, 1.0), (0.95, 0.9), (1.3, 0.0)]), seed=102)
    c = mix(c, scaled(r, 0.6 * rms(c) / rms(r)))
    w = whistle(secs, 0.0, [(0.02, 0.36)], seed=5)
    return finish(mix(c, scaled(w, 0.3 * max(abs(x) for x in c) / max(abs(x) for x in w))),
                  fade_in=0.004, fade_out=0.06)


def goal2():
    """A quicker, higher cheer of the children with two honks of a horn."""
    secs = 1.25
    loud = contour([(0, 0.0), (0.05, 0.45), (0.3, 1.0), (0.85, 0.85), (1.2, 0.0)])
    pitch = contour([(0, 1.0), (0.25, 1.25), (0.6, 1.15), (1.2, 1.05)])
    vow = vowel_path([(0, AY), (0.5, AH), (1.2, AH)])
    c = crowd(secs, 14, pitch, vow, loud, seed=202, low=220, high=460, scatter=0.03)
    r = roar(secs, loud, seed=203, centre=1800.0)
    c = mix(c, scaled(r, 0.5 * rms(c) / rms(r)))
    h = horn(secs, [(0.4, 0.58), (0.68, 0.95)], 370.0)
    return finish(mix(c, scaled(h, 0.6 * max(abs(x) for x in c) / max(abs(x) for x in h))),
                  fade_in=0.004, fade_out=0.06)


def miss1():
    """A long 'ooooh' sliding down."""
    secs = 1.2
    loud = contour([(0, 0.0), (0.12, 0.8), (0.3, 1.0), (0.8, 0.6), (1.18, 0.0)])
    pitch = contour([(0, 1.1), (0.25, 1.22), (1.15, 0.72)])
    vow = vowel_path([(0, OO), (0.6, OO), (1.15, OH)])
    return finish(crowd(secs, 14, pitch, vow, loud, seed=301), fade_in=0.004, fade_out=0.06)


def miss2():
    """A short, sharp 'ooh!' that drops away."""
    secs = 0.85
    loud = contour([(0, 0.0), (0.05, 1.0), (0.25, 0.85), (0.82, 0.0)])
    pitch = contour([(0, 1.3), (0.15, 1.28), (0.8, 0.8)])
    vow = vowel_path([(0, OH), (0.2, OO), (0.8, OO)])
    return finish(crowd(secs, 12, pitch, vow, loud, seed=402, low=180, high=420, scatter=0.03),
                  fade_in=0.003, fade_out=0.05)


def miss3():
    """'Ooo-aww': a slow groan that opens into a sigh."""
    secs = 1.3
    loud = contour([(0, 0.0), (0.2, 0.9), (0.55, 1.0), (1.0, 0.55), (1.28, 0.0)])
    pitch = contour([(0, 1.0), (0.4, 1.08), (0.7, 0.95), (1.25, 0.68)])
    vow = vowel_path([(0, OO), (0.45, OO), (0.8, AW), (1.25, AH)])
    return finish(crowd(secs, 16, pitch, vow, loud, seed=503, low=130, high=300, breath=0.5,
                        scatter=0.12),
                  fade_in=0.004, fade_out=0.07)


CUES = {
    "ding.wav": ding,
    "wding.wav": wding,
    "goal1.wav": goal1,
    "goal2.wav": goal2,
    "miss1.wav": miss1,
    "miss2.wav": miss2,
    "miss3.wav": miss3,
}


def main(argv):
    if len(argv) < 2:
        sys.stderr.write("usage: make-sounds.py OUTDIR [NAME...]\n")
        return 2
    outdir = argv[1]
    wanted = argv[2:] or list(CUES)
    os.makedirs(outdir, exist_ok=True)
    for name in wanted:
        if name not in CUES:
            sys.stderr.write("make-sounds.py: no cue called %s\n" % name)
            return 1
        write(os.path.join(outdir, name), CUES[name]())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
