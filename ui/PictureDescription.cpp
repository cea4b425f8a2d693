// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureDescription.h"

namespace {

QString axes(const PictureDescription::Limits &limits)
{
    return QStringLiteral("osa x od %1 do %2, osa y od %3 do %4")
        .arg(limits[0], limits[1], limits[2], limits[3]);
}

} // namespace

void PictureDescription::addGraph(const QString &a, const Limits &limits, const QString &colourName)
{
    Limits trimmed;
    for (std::size_t i = 0; i < limits.size(); ++i)
        trimmed[i] = limits[i].trimmed();
    m_graphs.append({a.trimmed(), trimmed, colourName});
}

QString PictureDescription::text() const
{
    if (m_graphs.isEmpty())
        return QStringLiteral("Obrázek je prázdný.");

    // The labels on the picture are those of the latest draw, so the axes are told by its
    // limits. A graph drawn over other limits (typed anew without erasing) says its own.
    const Limits &latest = m_graphs.constLast().limits;
    QString text = axes(latest);
    text[0] = text[0].toUpper();
    text += u'.';
    for (qsizetype i = 0; i < m_graphs.size(); ++i) {
        const Graph &graph = m_graphs[i];
        text += QStringLiteral(" Graf %1: a = %2, %3").arg(i + 1).arg(graph.a, graph.colourName);
        if (graph.limits != latest)
            text += QStringLiteral(" (%1)").arg(axes(graph.limits));
        text += u'.';
    }
    return text;
}
