// SPDX-License-Identifier: MIT
// Writes every frame of the index map's zoom, from the first opening frame to the wheel's 1.5,
// as PNG files, so that two builds can be compared pixel for pixel:
//   map_frames DIR [RATIO]
#include "map/index_map.h"
#include "map/map_data.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace quadrivo;

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: map_frames DIR [RATIO]\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const qreal ratio = argc > 2 ? std::atof(argv[2]) : 1.0;
    MapData data;
    ReadSpatialData(data);
    MapView view;
    QImage image = makeCanvasImage(644, 696, ratio);
    Canvas canvas(&image);
    Pacer pacer;
    pacer.AnimationSpeed = 0;
    IndexMap map(data, view, canvas, pacer);
    map.setScrollBoxSize([] { return QSize(969, 700); });
    for (int step = 1; step <= 48; ++step) {
        view.ZoomFactor = step * view.ZoomStep;
        map.CalculateSF();
        map.DrawMap();
        canvas.flush();
        if (!image.save(QString("%1/zoom%2.png").arg(dir).arg(step, 2, 10, QChar('0'))))
            return 1;
    }
    return 0;
}
