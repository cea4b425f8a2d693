#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Holds a recording of the played graphs (sound_recorder.py) against their sound plan
(SoundPlanFigures) and the moments of the playback (the lines "play T" and, when it was
stopped, "stop T", in seconds of the monotonic clock: the keys that asked for them, Ctrl+H and
Esc, reaching the X server), prints the figures and fails when the sound departs from the plan.

Checked for each graph, on the recording's own clock (the first graph's curve sets the plan's
time 0, see plan_origin):
- its start marker comes in at the plan's time, within 1 ms: no sample lost or added (not
  checked for the first graph, whose marker may be cut short, see plan_origin);
- the pitch where its curve starts, at x = 0 and where it ends matches the plan within 1 %,
  by zero crossings: the start and the end in 20 ms around the middle of the fourth column from
  the curve's first or last tone; x = 0 in the 10 ms on each side of the axis click, the click
  itself left out, as the geometric mean of the two;
- the tone is in the left ear where the curve starts and in the right one where it ends;
and that the last sound ends with the plan. A stopped playback is checked only to fall silent
soon after the stop.

Usage: sound_analysis.py RECORDING_PREFIX PLAN_JSON EVENTS
"""

import json
import math
import sys

import numpy as np

RATE = 48000
SILENT = 8  # largest sample of silence; a marker or a curve passes it within 0.2 ms
PITCH_TOLERANCE = 0.01
ONSET_TOLERANCE = 0.001  # seconds
PAN_LEAK = 0.05  # the far ear's share where the curve starts or ends
STOP_TOLERANCE = 0.2  # seconds from the stop to silence, at most


class Recording:
    def __init__(self, prefix):
        self.frames = np.fromfile(prefix + ".raw", dtype="<i2")
        self.frames = self.frames[: len(self.frames) // 2 * 2].reshape(-1, 2).astype(float)
        self.mono = self.frames[:, 0] + self.frames[:, 1]
        timing = np.loadtxt(prefix + ".timing", ndmin=2)
        # A frame is captured no later than the chunk that holds it arrives; the chunk that
        # came in soonest after its frames sets the clock.
        self.clock = float(np.min(timing[:, 0] - timing[:, 1] / 4 / RATE))
        self.loud = np.flatnonzero(np.max(np.abs(self.frames), axis=1) > SILENT)

    def captured(self, frame):
        return self.clock + frame / RATE

    def first_sound(self, after=0):
        later = self.loud[self.loud >= after]
        return int(later[0]) if len(later) else None

    def last_sound(self):
        return int(self.loud[-1]) if len(self.loud) else None

    def pitch(self, start, end):
        """Hz from the zero crossings between two frames, each placed between its samples."""
        x = self.mono[int(start):int(math.ceil(end))]
        positive = x >= 0
        k = np.flatnonzero(positive[:-1] != positive[1:])
        if len(k) < 3:
            return float("nan")
        crossings = k + x[k] / (x[k] - x[k + 1])
        return (len(crossings) - 1) / 2 / (crossings[-1] - crossings[0]) * RATE

    def ear_levels(self, start, end):
        part = self.frames[int(start):int(end)]
        return np.sqrt(np.mean(part**2, axis=0))


def read_events(path):
    events = {}
    with open(path) as f:
        for line in f:
            words = line.split()
            if len(words) == 2 and words[0] in ("play", "stop"):
                events[words[0]] = float(words[1])
    return events


class Verdict:
    def __init__(self):
        self.failures = []

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)
        return ok


def percent(measured, planned):
    return (measured / planned - 1) * 100


def first_sounding_column(graph):
    for column, (sound, _) in enumerate(graph["columns"]):
        if sound != "silence":
            return column
    return None


def plan_origin(recording, first, graph):
    """The frame of the recording that holds the plan's time 0.

    Not simply the first sound: the server mixes a new stream into what its null sink has
    already rendered ahead, and the monitor has already handed that on, so the recording may
    lack the first milliseconds of the start marker. The first graph's curve, which begins a
    breath later, comes in whole."""
    column = first_sounding_column(graph)
    if column is None:
        return first
    sweep = graph["sweepStart"] + column * graph["columnDuration"]
    marker_end = first + int((graph["sweepStart"] - graph["start"]) / 2 * RATE)
    onset = recording.first_sound(marker_end)
    return onset - sweep * RATE if onset is not None else first


def analyse_graph(recording, origin, graph, first_graph, axis_column, verdict):
    columns = graph["columns"]
    tones = [c for c, (sound, _) in enumerate(columns) if sound == "tone"]
    name = f"graph {graph['graph'] + 1} (a = {graph['a']})"
    if not tones:
        print(f"{name}: no tone in the plan")
        return

    def frame_at(seconds):
        return origin + seconds * RATE

    def middle(column):
        return graph["sweepStart"] + (column + 0.5) * graph["columnDuration"]

    expected_onset = frame_at(graph["start"])
    onset = recording.first_sound(int(expected_onset - 0.1 * RATE))
    error = (onset - expected_onset) / RATE if onset is not None else float("nan")
    print(f"{name}: start marker at {graph['start']:.4f} s of the plan, "
          f"recorded {error * 1000:+.2f} ms from it")
    # The first graph's marker may lack its first milliseconds (see plan_origin).
    if graph is not first_graph:
        verdict.check(abs(error) <= ONSET_TOLERANCE,
                      f"{name}: start marker {error * 1000:+.2f} ms off")

    half = 0.010
    places = []
    first, last = tones[0] + 4, tones[-1] - 4
    places.append(("start", first, [(middle(first) - half, middle(first) + half)]))
    click = graph["axisClick"]
    places.append(("x = 0", axis_column,
                   [(click - half - 0.001, click - 0.001), (click + 0.001, click + half + 0.001)]))
    places.append(("end", last, [(middle(last) - half, middle(last) + half)]))
    for label, column, windows in places:
        planned = columns[column][1]
        if columns[column][0] != "tone":
            print(f"  {label}: column {column} is no tone in the plan")
            continue
        pitches = [recording.pitch(frame_at(a), frame_at(b)) for a, b in windows]
        measured = math.exp(sum(math.log(p) for p in pitches) / len(pitches))
        off = percent(measured, planned)
        print(f"  {label:5} (column {column:3}): {measured:7.2f} Hz, plan {planned:7.2f} Hz, "
              f"{off:+.3f} %")
        verdict.check(abs(off) <= PITCH_TOLERANCE * 100, f"{name}: pitch at {label} {off:+.3f} %")

    left_start = recording.ear_levels(frame_at(middle(first) - half), frame_at(middle(first) + half))
    right_end = recording.ear_levels(frame_at(middle(last) - half), frame_at(middle(last) + half))
    start_leak = left_start[1] / left_start[0]
    end_leak = right_end[0] / right_end[1]
    print(f"  right ear at the start {start_leak:.3f} of the left; left ear at the end "
          f"{end_leak:.3f} of the right")
    verdict.check(start_leak < PAN_LEAK and end_leak < PAN_LEAK, f"{name}: not panned left to right")


def main():
    prefix, plan_path, events_path = sys.argv[1:4]
    recording = Recording(prefix)
    with open(plan_path) as f:
        plan = json.load(f)
    events = read_events(events_path)
    verdict = Verdict()

    first = recording.first_sound()
    if first is None:
        print("FAIL: nothing was heard")
        return 1
    origin = plan_origin(recording, first, plan["graphs"][0])
    print(f"recorded {len(recording.frames) / RATE:.2f} s; the plan's first frame played "
          f"{(recording.captured(origin) - events['play']) * 1000:.1f} ms after the key, the first "
          f"sound recorded {(recording.captured(first) - events['play']) * 1000:.1f} ms after it")

    if "stop" in events:
        end = recording.last_sound()
        silence = recording.captured(end) - events["stop"]
        print(f"stopped {events['stop'] - events['play']:.3f} s after the start; the last sound "
              f"{silence * 1000:.1f} ms after the stop")
        verdict.check(silence <= STOP_TOLERANCE, f"still sounding {silence:.3f} s after the stop")
    else:
        for graph in plan["graphs"]:
            analyse_graph(recording, origin, graph, plan["graphs"][0], plan["axisColumn"],
                          verdict)
        end = recording.last_sound()
        error = (end - origin) / RATE - plan["duration"]
        print(f"the last sound {error * 1000:+.2f} ms from the plan's end at "
              f"{plan['duration']:.4f} s")
        verdict.check(abs(error) <= ONSET_TOLERANCE, f"the last sound {error * 1000:+.2f} ms off")

    for failure in verdict.failures:
        print(f"FAIL: {failure}")
    return 1 if verdict.failures else 0


if __name__ == "__main__":
    sys.exit(main())
