// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the sound plan of a picture's graphs as JSON, for sound_analysis.py to hold a
// recording against: the timeline of each graph, the time of its axis click, and the sound
// and pitch of every column.
// Usage: SoundPlanFigures WIDTH HEIGHT XMAX YMAX A...  (see PictureArguments.h)

#include "PictureArguments.h"

#include "plot/sound/SoundPlan.h"
#include "plot/sound/SoundSamples.h"

#include <cstdio>

namespace {

const char *soundName(plot::ColumnSound sound)
{
    switch (sound) {
    case plot::ColumnSound::Tone:
        return "tone";
    case plot::ColumnSound::Noise:
        return "noise";
    case plot::ColumnSound::Silence:
        break;
    }
    return "silence";
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Picture> picture = pictureFromArguments(argc - 1, argv + 1);
    if (!picture) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT XMAX YMAX A...\n", argv[0]);
        return 2;
    }
    const plot::SoundPlan plan(picture->graphs, picture->frame);

    std::printf("{\"sampleRate\": %d, \"duration\": %.9f, \"axisColumn\": %d, \"graphs\": [",
                plot::SoundSamples::SampleRate, plan.duration(), picture->frame.cx);
    for (int g = plan.firstGraph(); g < plan.firstGraph() + plan.graphCount(); ++g) {
        const plot::GraphSound sound = plan.graph(g);
        double axisClick = 0;
        for (const plot::SoundMarker &marker : sound.markers)
            if (marker.sound == plot::MarkerSound::AxisCrossing)
                axisClick = marker.time;
        std::printf("%s\n {\"graph\": %d, \"a\": %.6Lg, \"start\": %.9f, \"sweepStart\": %.9f, "
                    "\"columnDuration\": %.9f, \"end\": %.9f, \"axisClick\": %.9f,\n  "
                    "\"columns\": [",
                    g == plan.firstGraph() ? "" : ",", g, picture->graphs[std::size_t(g)].a,
                    sound.start, sound.sweepStart, sound.columnDuration, sound.end, axisClick);
        for (std::size_t c = 0; c < sound.columns.size(); ++c)
            std::printf("%s[\"%s\", %.6f]", c == 0 ? "" : ", ", soundName(sound.columns[c].sound),
                        sound.columns[c].pitch);
        std::printf("]}");
    }
    std::printf("\n]}\n");
    return 0;
}
