#include "datac/datacompiler.h"

#include "store/datastore.h"
#include "store/regionmaps.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace datac {

namespace {

struct Ring
{
    std::vector<QPointF> points;
};
struct Region
{
    int code = 0;
    std::vector<Ring> rings;
};
struct Disc
{
    int code = 0;
    QPointF centre;
    double radius = 0;
};
struct Seed
{
    int code = 0;
    QPointF point;
};

// Fills the pixels whose centre lies inside the rings (even-odd rule).
void fillRings(RegionGrid &grid, const std::vector<Ring> &rings, int code)
{
    std::vector<double> xs;
    for (int y = 0; y < grid.height; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (const Ring &ring : rings) {
            const size_t n = ring.points.size();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const QPointF a = ring.points[j], b = ring.points[i];
                if ((a.y() > cy) != (b.y() > cy))
                    xs.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int from = std::max(0, int(std::ceil(xs[k] - 0.5)));
            const int to = std::min(grid.width - 1, int(std::ceil(xs[k + 1] - 0.5)) - 1);
            for (int x = from; x <= to; ++x)
                grid.codes[size_t(y) * grid.width + x] = quint8(code);
        }
    }
}

// Friendly fill colours; neighbours never share one.
const QList<QColor> &palette()
{
    static const QList<QColor> colours = {
        QColor(246, 196, 120),
        QColor(168, 214, 142),
        QColor(140, 196, 232),
        QColor(240, 160, 160),
        QColor(200, 170, 225),
        QColor(250, 226, 130),
        QColor(150, 215, 200),
        QColor(235, 185, 210),
    };
    return colours;
}

QImage paint(const RegionGrid &grid, const QList<QRect> &frames)
{
    // Greedy colouring over the adjacency of the regions.
    QMap<int, QSet<int>> neighbours;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const int c = grid.at(x, y);
            for (const QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(1, -1)}) {
                const int o = grid.at(x + d.x(), y + d.y());
                if (c && o && o != c) {
                    neighbours[c].insert(o);
                    neighbours[o].insert(c);
                }
            }
        }
    QMap<int, int> colourOf;
    for (int c = 1; c <= 255; ++c) {
        int k = c % palette().size();
        for (int tries = 0; tries < palette().size(); ++tries, k = (k + 1) % palette().size()) {
            bool clash = false;
            for (int o : neighbours.value(c))
                clash = clash || (colourOf.contains(o) && colourOf[o] == k);
            if (!clash)
                break;
        }
        colourOf[c] = k;
    }
    QImage image(grid.width, grid.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(QColor(150, 150, 150));
        for (const QRect &r : frames)
            p.drawRect(r);
    }
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const int c = grid.at(x, y);
            if (!c)
                continue;
            const bool border = (x > 0 && grid.at(x - 1, y) != c) || (x + 1 < grid.width && grid.at(x + 1, y) != c) ||
                (y > 0 && grid.at(x, y - 1) != c) || (y + 1 < grid.height && grid.at(x, y + 1) != c);
            const QColor fill = palette().at(colourOf[c]);
            image.setPixel(x, y, (border ? fill.darker(170) : fill).rgb());
        }
    return image;
}

} // namespace

QByteArray bmpBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

bool rasteriseMap(const QString &path, const QString &relName, Report &report, RegionMap *map)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        report.error(relName, 0, QStringLiteral("cannot be read"));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    RegionGrid &grid = map->grid;
    std::vector<Region> regions;
    std::vector<Disc> discs;
    std::vector<Seed> seeds;
    QList<QRect> frames;
    int split = -1;
    const int errorsBefore = int(report.errors().size());
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList w = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty() || w[0].startsWith(QLatin1Char('#')))
            continue;
        const auto num = [&](int k) {
            bool ok = false;
            const double v = k < w.size() ? w[k].toDouble(&ok) : 0;
            if (!ok)
                report.error(relName, i + 1, QStringLiteral("word %1 must be a number").arg(k + 1));
            return v;
        };
        const auto code = [&](int k) {
            const double v = num(k);
            if (v < 1 || v > 255 || v != std::floor(v))
                report.error(relName, i + 1, QStringLiteral("region code must be 1..255"));
            return int(v);
        };
        const QString key = w[0];
        if (key == QLatin1String("size")) {
            grid.width = int(num(1));
            grid.height = int(num(2));
            if (grid.width < 1 || grid.height < 1 || grid.width > 1000 || grid.height > 1000) {
                report.error(relName, i + 1, QStringLiteral("bad picture size"));
                return false;
            }
        } else if (key == QLatin1String("frame")) {
            frames.append(QRect(int(num(1)), int(num(2)), int(num(3)), int(num(4))));
        } else if (key == QLatin1String("region")) {
            regions.push_back({code(1), {}});
        } else if (key == QLatin1String("ring")) {
            if (regions.empty()) {
                report.error(relName, i + 1, QStringLiteral("ring before the first region"));
                continue;
            }
            Ring ring;
            for (int k = 1; k < w.size(); ++k) {
                const QStringList xy = w[k].split(QLatin1Char(','));
                bool okx = false, oky = false;
                const double x = xy.value(0).toDouble(&okx), y = xy.value(1).toDouble(&oky);
                if (xy.size() != 2 || !okx || !oky)
                    report.error(relName, i + 1, QStringLiteral("point %1 is not x,y").arg(k));
                else
                    ring.points.push_back({x, y});
            }
            if (ring.points.size() < 3)
                report.error(relName, i + 1, QStringLiteral("a ring needs three points"));
            else
                regions.back().rings.push_back(std::move(ring));
        } else if (key == QLatin1String("disc")) {
            discs.push_back({code(1), QPointF(num(2) + 0.5, num(3) + 0.5), num(4)});
        } else if (key == QLatin1String("split")) {
            split = code(1);
        } else if (key == QLatin1String("seed")) {
            seeds.push_back({code(1), QPointF(num(2), num(3))});
        } else {
            report.error(relName, i + 1, QStringLiteral("unknown entry \"%1\"").arg(key));
        }
    }
    if (grid.width == 0) {
        report.error(relName, 0, QStringLiteral("no size line"));
        return false;
    }
    if (report.errors().size() != errorsBefore)
        return false;
    grid.codes.assign(size_t(grid.width) * grid.height, 0);
    for (const Region &r : regions)
        fillRings(grid, r.rings, r.code);
    for (const Disc &d : discs)
        for (int y = 0; y < grid.height; ++y)
            for (int x = 0; x < grid.width; ++x)
                if (std::hypot(x + 0.5 - d.centre.x(), y + 0.5 - d.centre.y()) <= d.radius)
                    grid.codes[size_t(y) * grid.width + x] = quint8(d.code);
    if (split > 0) {
        if (seeds.empty())
            report.error(relName, 0, QStringLiteral("region %1 is split without seeds").arg(split));
        for (int y = 0; y < grid.height; ++y)
            for (int x = 0; x < grid.width; ++x) {
                quint8 &c = grid.codes[size_t(y) * grid.width + x];
                if (c != split || seeds.empty())
                    continue;
                double best = 1e300;
                for (const Seed &s : seeds) {
                    const double d = std::hypot(x + 0.5 - s.point.x(), y + 0.5 - s.point.y());
                    if (d < best) {
                        best = d;
                        c = quint8(s.code);
                    }
                }
            }
    }
    map->picture = paint(grid, frames);
    return true;
}

QByteArray puntosRecord(const RegionGrid &spain, const RegionGrid &catalonia, const RegionGrid &madrid)
{
    QByteArray bytes(281 * 636 * 4, '\0');
    for (int x = 1; x <= 281; ++x)
        for (int c = 1; c <= 636; ++c) {
            const int v = c <= 196 ? spain.at(x, c) : c <= 416 ? catalonia.at(x, c - 196) : madrid.at(x, c - 416);
            qToLittleEndian<qint32>(v, bytes.data() + ((x - 1) * 636 + (c - 1)) * 4);
        }
    return bytes;
}

void buildMaps(const QString &dataDir, Report &report, Output &out)
{
    struct MapSpec
    {
        const char *source;
        const char *installed;
        int width;
        int height;
        int regions;
    };
    const MapSpec specs[] = {
        {"spain.txt", "mapa", 281, 196, 19},
        {"catalonia.txt", "mapac", 281, 220, 41},
        {"madrid.txt", "mapam", 281, 220, 28},
    };
    RegionMap maps[3];
    bool all = true;
    for (int m = 0; m < 3; ++m) {
        const QString rel = QStringLiteral("maps/") + QLatin1String(specs[m].source);
        if (!rasteriseMap(dataDir + QLatin1Char('/') + rel, rel, report, &maps[m])) {
            all = false;
            continue;
        }
        const RegionGrid &g = maps[m].grid;
        if (g.width != specs[m].width || g.height != specs[m].height) {
            report.error(rel, 0,
                QStringLiteral("the map is %1x%2; it must be %3x%4")
                    .arg(g.width)
                    .arg(g.height)
                    .arg(specs[m].width)
                    .arg(specs[m].height));
            all = false;
            continue;
        }
        QList<int> pixels(256, 0);
        for (quint8 c : g.codes)
            ++pixels[c];
        for (int c = 1; c <= 255; ++c) {
            if (c <= specs[m].regions && pixels[c] == 0)
                report.error(rel, 0, QStringLiteral("region %1 has no pixel on the map").arg(c));
            if (c > specs[m].regions && pixels[c] > 0)
                report.error(
                    rel, 0, QStringLiteral("%1 pixels carry code %2, which is no region").arg(pixels[c]).arg(c));
        }
        out.insert(QLatin1String(specs[m].installed), bmpBytes(maps[m].picture));
    }
    if (!all)
        return;
    DataStore store;
    FillStarPoints(store);
    for (int k = 1; k <= 19; ++k) {
        const int x = store.StarPointX.at(k), y = store.StarPointY.at(k);
        const int hit = maps[0].grid.at(x, y);
        if (hit != k)
            report.error(QStringLiteral("maps/spain.txt"), 0,
                QStringLiteral("the star point of community %1 at (%2,%3) falls in region %4")
                    .arg(k)
                    .arg(x)
                    .arg(y)
                    .arg(hit));
    }
    out.insert(QStringLiteral("puntos3"), puntosRecord(maps[0].grid, maps[1].grid, maps[2].grid));
}

} // namespace datac
