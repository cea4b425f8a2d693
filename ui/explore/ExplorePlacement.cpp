// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/explore/ExplorePlacement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The start of a window `length` long, as near to `wanted` as the range [low, high) lets it be
// while the window stays inside; the range's start where the window is longer than it.
int within(int wanted, int length, int low, int high)
{
    return std::max(low, std::min(wanted, high - length));
}

// The places around `around`: to its right and left level with its top, then below and above
// it level with its left edge, each kept on the screen along the edge it lies against.
std::array<QPoint, 4> placesAround(const QRect &around, QSize size, const QRect &available)
{
    const int top = within(around.top(), size.height(), available.top(), available.bottom() + 1);
    const int left = within(around.left(), size.width(), available.left(), available.right() + 1);
    return {QPoint(around.right() + 1, top), QPoint(around.left() - size.width(), top),
            QPoint(left, around.bottom() + 1), QPoint(left, around.top() - size.height())};
}

} // namespace

QPoint explorerPosition(const QRect &mainFrame, const QRect &picture, QSize outerSize,
                        const QRect &available)
{
    const auto fits = [&](QPoint at, const QRect &clear) {
        const QRect window(at, outerSize);
        return available.contains(window) && !window.intersects(clear);
    };
    for (const QPoint at : placesAround(mainFrame, outerSize, available))
        if (fits(at, mainFrame))
            return at;
    for (const QPoint at : placesAround(picture, outerSize, available))
        if (fits(at, picture))
            return at;
    // The corner that hides least of the picture; the top left one where they tie.
    const int right = available.right() + 1 - outerSize.width();
    const int bottom = available.bottom() + 1 - outerSize.height();
    const std::array<QPoint, 4> corners = {available.topLeft(), QPoint(right, available.top()),
                                           QPoint(available.left(), bottom), QPoint(right, bottom)};
    QPoint best = corners[0];
    long long hidden = std::numeric_limits<long long>::max();
    for (const QPoint at : corners) {
        const QRect covered = QRect(at, outerSize) & picture;
        const long long area = covered.isEmpty() ? 0 : 1LL * covered.width() * covered.height();
        if (area < hidden) {
            hidden = area;
            best = at;
        }
    }
    return best;
}
