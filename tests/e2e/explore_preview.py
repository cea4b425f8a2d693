#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The preview of "Zkoumat základ" read from screenshots of the plotting area, held against the
core's figures of it (PreviewFigures). Every image is the plotting area alone, in device pixels.

  explore_preview.py preview BEFORE SHOWN FIGURES COLOR
    SHOWN is BEFORE with the preview over it: every pixel that differs is of COLOR (RRGGBB),
    lies on the curve of the figures' rows (within the pen's reach of their polyline), each of
    the figures' dashes shows, and nothing shows in the gaps between them.
  explore_preview.py drawn BEFORE SHOWN COPY AFTER NEXT_COLOR
    "Nakreslit" drew the base, and COPY (the clipboard's picture after it) holds the solid
    curve under every pixel of the dashes that SHOWN had over BEFORE, in their colour; COPY has
    nothing of the preview, whose colour is now NEXT_COLOR: AFTER, the screen after the draw,
    differs from COPY only in pixels of NEXT_COLOR, each on a pixel of the drawn curve.

Exits 1 with the reason on stderr when a check fails.
"""
import math
import subprocess
import sys

import numpy as np


def pixels(path):
    size = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path + "[0]"],
                          check=True, capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["/usr/bin/convert", path + "[0]", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype=np.uint8).reshape(height, width, 3).astype(np.int32)


def color(text):
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.int32)


def differing(a, b):
    if a.shape != b.shape:
        raise Failure(f"the images differ in size: {a.shape[1]}x{a.shape[0]} against "
                      f"{b.shape[1]}x{b.shape[0]}")
    return (a != b).any(axis=2)


class Failure(Exception):
    pass


def read_figures(path):
    rows, dashes, pen = {}, [], 1
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            word, *rest = line.split()
            if word == "row":
                rows[int(rest[0])] = int(rest[1])
            elif word == "dash":
                dashes.append((int(rest[0]), int(rest[1])))
            elif word == "pen":
                pen = int(rest[0])
    return rows, dashes, pen


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def check_preview(before, shown, figures, want):
    rows, dashes, pen = figures
    height, width = before.shape[:2]
    over = differing(shown, before)
    ys, xs = np.nonzero(over)
    if len(xs) == 0:
        raise Failure("no preview over the picture")
    wrong = ~(shown[ys, xs] == want).all(axis=1)
    if wrong.any():
        i = int(np.flatnonzero(wrong)[0])
        raise Failure(f"{int(wrong.sum())} pixels over the picture are not of the preview's "
                      f"colour, the first at ({xs[i]}, {ys[i]}): {shown[ys[i], xs[i]]}")
    # Each pixel's centre within the pen's reach of the curve's polyline through its column.
    reach = pen / 2 + 0.75
    for x, y in zip(xs, ys):
        near = [distance_to_segment(x, y, c, rows[c], c + 1, rows[c + 1])
                for c in range(x - pen - 1, x + pen + 1) if c in rows and c + 1 in rows]
        if not near or min(near) > reach:
            raise Failure(f"the preview's pixel ({x}, {y}) is off the curve of the base's rows")
    # The dashes show, and the gaps between them are clear. A dash joins the points of its
    # columns, first to last: its pixels lie in the columns where its pieces begin (a pixel's
    # centre lies half a pixel right of its point).
    dash_columns = set()
    for first, last in dashes:
        dash_columns.update(range(first, last + 1))
    pieces = set()
    for first, last in dashes:
        pieces.update(range(first, last))
    in_sight = [c for c in pieces if 0 <= rows[c] < height and 0 <= rows[c + 1] < height]
    missing = [c for c in in_sight if not over[:, c].any()]
    if len(missing) > len(in_sight) // 50:
        raise Failure(f"{len(missing)} of {len(in_sight)} columns of dashes show nothing, "
                      f"the first {missing[:5]}")
    near_dash = set()
    for c in dash_columns:
        near_dash.update(range(c - pen, c + pen + 1))
    in_gaps = sorted(set(int(x) for x in xs) - near_dash)
    if in_gaps:
        raise Failure(f"the preview shows in the gaps between its dashes: columns {in_gaps[:5]}")
    gap_columns = [c for c in rows if c not in pieces and 0 <= rows[c] < height]
    if len(gap_columns) < width // 8:
        raise Failure(f"not dashed: only {len(gap_columns)} columns of gaps")
    return over


def check_drawn(before, shown, copy, after, next_color):
    over = differing(shown, before)
    ys, xs = np.nonzero(over)
    dash_color = shown[ys[0], xs[0]]
    under = ~(copy[ys, xs] == dash_color).all(axis=1)
    if under.any():
        i = int(np.flatnonzero(under)[0])
        raise Failure(f"{int(under.sum())} of the dashes' {len(xs)} pixels have no drawn curve "
                      f"under them, the first at ({xs[i]}, {ys[i]}): {copy[ys[i], xs[i]]}")
    if (copy == next_color).all(axis=2).any():
        raise Failure("the copied picture holds pixels of the preview's colour")
    ys, xs = np.nonzero(differing(after, copy))
    if len(xs) == 0:
        raise Failure("no preview over the picture after the draw")
    if not (after[ys, xs] == next_color).all(axis=1).all():
        raise Failure("the screen after the draw differs from the copy in more than the preview")
    off = ~(copy[ys, xs] == dash_color).all(axis=1)
    if off.any():
        i = int(np.flatnonzero(off)[0])
        raise Failure(f"{int(off.sum())} pixels of the preview after the draw lie off the drawn "
                      f"curve, the first at ({xs[i]}, {ys[i]})")


def main():
    try:
        if sys.argv[1] == "preview":
            before, shown = pixels(sys.argv[2]), pixels(sys.argv[3])
            over = check_preview(before, shown, read_figures(sys.argv[4]), color(sys.argv[5]))
            print(f"{int(over.sum())} pixels of dashes over the picture")
        elif sys.argv[1] == "drawn":
            check_drawn(*(pixels(p) for p in sys.argv[2:6]), color(sys.argv[6]))
        else:
            raise Failure(f"unknown check {sys.argv[1]}")
    except Failure as failure:
        print(failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
