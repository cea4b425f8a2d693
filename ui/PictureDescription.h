// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <array>

// What the plotting area shows, told in words for a screen reader: the axis limits and each
// graph drawn since the picture was last wiped, in order, with its base and its colour, all
// as the user typed them.
class PictureDescription
{
public:
    // The texts of Xmin, Xmax, Ymin and Ymax.
    using Limits = std::array<QString, 4>;

    void addGraph(const QString &a, const Limits &limits, const QString &colourName);
    void clear() { m_graphs.clear(); }

    QString text() const;

private:
    struct Graph
    {
        QString a;
        Limits limits;
        QString colourName;
    };

    QList<Graph> m_graphs;
};
