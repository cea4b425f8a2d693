// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/numbers/NumberSyntax.h"
#include "plot/picture/PictureRecord.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace testing {

// A record of the picture, filled as the main window fills it after each accepted draw, from
// steps: "2 1" draws a = 2 on x from -1 to 1 (y from -10 to 10), "2 1 5" on y from -5 to 5,
// and "Mazání" erases. The colours go on through an erase, as GraphCount does.
class RecordedPicture
{
public:
    void run(const QString &step)
    {
        if (step == QStringLiteral("Mazání")) {
            m_record.erase();
            return;
        }
        const QStringList words = step.split(u' ');
        const std::string a = words.value(0).toStdString();
        const std::string xMax = words.value(1).toStdString();
        const std::string yMax = words.value(2, QStringLiteral("10")).toStdString();
        const std::string xMin = "-" + xMax, yMin = "-" + yMax;
        const plot::GraphParams params{number(a), number(xMin), number(xMax), number(yMin),
                                       number(yMax)};
        m_record.addGraph(params, m_graphCount++, {a, xMin, xMax, yMin, yMax}, 649);
    }

    const plot::PictureRecord &record() const { return m_record; }

private:
    static long double number(const std::string &text)
    {
        const auto value = plot::parseNumber(text);
        if (!value)
            qFatal("Not a number: %s", text.c_str());
        return *value;
    }

    plot::PictureRecord m_record;
    std::int32_t m_graphCount = 0;
};

} // namespace testing
