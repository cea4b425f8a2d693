#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds where an image lies, equal pixel for pixel, inside a larger one (a screenshot), and
prints its place "X Y"; fails when it lies nowhere there. For a window whose place nothing
outside the compositor knows, as under Wayland.

Usage: image_position.py SCREENSHOT IMAGE   (any format ImageMagick reads)
"""
import subprocess
import sys

import numpy as np


def pixels(path):
    size = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path + "[0]"],
                          check=True, capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["/usr/bin/convert", path + "[0]", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype=np.uint8).reshape(height, width, 3)


def main():
    screen, image = pixels(sys.argv[1]), pixels(sys.argv[2])
    height, width = image.shape[:2]
    # Candidates: where the image's least common colour in its first row lies in the screen's
    # rows; then each is compared whole.
    first_row = image[0].reshape(-1, 3)
    colours, counts = np.unique(first_row, axis=0, return_counts=True)
    colour = colours[np.argmin(counts)]
    column = int(np.flatnonzero((first_row == colour).all(axis=1))[0])
    ys, xs = np.nonzero((screen == colour).all(axis=2))
    for y, x in zip(ys, xs - column):
        if x < 0 or y + height > screen.shape[0] or x + width > screen.shape[1]:
            continue
        if np.array_equal(screen[y:y + height, x:x + width], image):
            print(x, y)
            return 0
    print(f"the {width} x {height} image lies nowhere in the screenshot", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
