#include "datac/datacompiler.h"

#include "screenkit/menuartfile.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace datac {

namespace {

struct PictureSpec
{
    const char *source; // data/pictures/<source>
    const char *installed;
    int width;
    int height;
    bool keyed; // background = colour of the bottom-left pixel
};

// Installed pictures and their sizes.
const PictureSpec pictures[] = {
    {"chica.svg", "chica.bmp", 112, 268, false},
    {"heli.svg", "heli.bmp", 83, 28, true},
    {"parte.svg", "parte", 174, 400, false},
    {"suelo.svg", "suelo", 64, 64, false},
    {"marcode.svg", "marcode", 16, 768, false},
    {"marcoiz.svg", "marcoiz", 16, 768, false},
    {"marcoar.svg", "marcoar", 1024, 16, false},
    {"rotulon.svg", "rotulon.bmp", 97, 57, false},
    {"imagen.svg", "imagen", 110, 150, false},
    {"imagen2.svg", "imagen2", 80, 120, false},
};

// The transparent colour of keyed pictures; nothing else is drawn in it.
const QColor keyColour(255, 0, 255);

QImage render(QSvgRenderer &svg, int w, int h, bool keyed)
{
    QImage argb(w, h, QImage::Format_ARGB32_Premultiplied);
    argb.fill(Qt::transparent);
    {
        QPainter p(&argb);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, w, h));
    }
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(keyed ? keyColour : QColor(Qt::white));
    if (!keyed) {
        QPainter p(&image);
        p.drawImage(0, 0, argb);
        return image;
    }
    // Keyed: a pixel is either the key colour or fully drawn (its colour
    // over white), so no blend with the key colour shows on screen.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb px = argb.pixel(x, y);
            const int a = qAlpha(px);
            if (a < 128)
                continue;
            const auto over = [a](int c) { return std::min(255, c + (255 - a)); };
            QRgb rgb = qRgb(over(qRed(px)), over(qGreen(px)), over(qBlue(px)));
            if (QColor(rgb) == keyColour)
                rgb = qRgb(254, 0, 254);
            image.setPixel(x, y, rgb);
        }
    image.setPixel(0, h - 1, keyColour.rgb());
    return image;
}

// PCM WAV, 16-bit mono, 22050 Hz.
QByteArray wav(const std::vector<double> &samples)
{
    constexpr int rate = 22050;
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray b(44 + int(dataBytes), '\0');
    char *d = b.data();
    const auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, d + at); };
    const auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, d + at); };
    memcpy(d, "RIFF", 4);
    put32(4, 36 + dataBytes);
    memcpy(d + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    memcpy(d + 36, "data", 4);
    put32(40, dataBytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double s = std::clamp(samples[i], -1.0, 1.0);
        put16(44 + int(i) * 2, quint16(qint16(std::lround(s * 32000))));
    }
    return b;
}

// Small deterministic noise source, so every build writes the same sounds.
class Noise
{
public:
    double next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53) * 2.0 - 1.0;
    }

private:
    quint64 m_state = 0x5eed;
};

} // namespace

QByteArray keyClickWav()
{
    constexpr double rate = 22050;
    const int n = int(rate * 0.045);
    std::vector<double> s(static_cast<size_t>(n));
    Noise noise;
    for (int i = 0; i < n; ++i) {
        const double t = i / rate;
        const double click = std::exp(-t * 400) * noise.next() * 0.7;
        const double tone = std::exp(-t * 120) * std::sin(2 * M_PI * 1800 * t) * 0.35;
        s[size_t(i)] = (click + tone) * std::min(1.0, (n - i) / 60.0);
    }
    return wav(s);
}

QByteArray motorWav()
{
    constexpr double rate = 22050;
    const int n = int(rate * 2.6);
    std::vector<double> s(static_cast<size_t>(n));
    Noise noise;
    double low = 0, low2 = 0;
    for (int i = 0; i < n; ++i) {
        const double t = i / rate;
        // rotor thump: filtered noise gated at 11 beats a second
        low += (noise.next() - low) * 0.08;
        low2 += (low - low2) * 0.08;
        const double phase = std::fmod(t * 11.0, 1.0);
        const double thump = std::exp(-phase * 9) * low2 * 6;
        // engine whine and hum
        const double hum = 0.18 * std::sin(2 * M_PI * 95 * t) + 0.06 * std::sin(2 * M_PI * 190 * t + 0.3) +
            0.03 * std::sin(2 * M_PI * 1250 * t);
        const double fade = std::min({1.0, t / 0.25, (2.6 - t) / 0.3});
        s[size_t(i)] = (thump + hum) * fade * 0.8;
    }
    return wav(s);
}

void buildPictures(const QString &dataDir, Report &report, Output &out)
{
    for (const PictureSpec &spec : pictures) {
        const QString rel = QStringLiteral("pictures/") + QLatin1String(spec.source);
        const QString path = dataDir + QLatin1Char('/') + rel;
        if (!QFile::exists(path)) {
            report.note(
                QStringLiteral("%1 not there yet: \"%2\" is not written").arg(rel, QLatin1String(spec.installed)));
            continue;
        }
        QSvgRenderer svg(path);
        if (!svg.isValid()) {
            report.error(rel, 0, QStringLiteral("is not a valid SVG drawing"));
            continue;
        }
        out.insert(QLatin1String(spec.installed), bmpBytes(render(svg, spec.width, spec.height, spec.keyed)));
    }
    out.insert(QStringLiteral("tecla.wav"), keyClickWav());
    out.insert(QStringLiteral("motor.wav"), motorWav());
}

QImage renderMenuDrawing(const QString &svgPath, QSize size, bool onWhite)
{
    // Drawn as the guide drew it at run time: antialiased over white or over
    // transparency, then unpremultiplied.
    QSvgRenderer svg(svgPath);
    if (!svg.isValid() || size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(onWhite ? QColor(Qt::white) : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writeMenuArt(const QString &svgFolder, const QString &outFolder, Report &report)
{
    if (!QDir().mkpath(outFolder)) {
        report.error(outFolder, 0, QStringLiteral("cannot be made"));
        return false;
    }
    bool ok = true;
    for (const menuartfile::Drawing &drawing : menuartfile::drawings()) {
        const QString name = QLatin1String(drawing.name);
        const QString rel = QStringLiteral("menu/%1.svg").arg(name);
        const QImage image = renderMenuDrawing(
            svgFolder + QLatin1Char('/') + name + QStringLiteral(".svg"), drawing.size, drawing.onWhite);
        if (image.isNull()) {
            report.error(rel, 0, QStringLiteral("is not a valid SVG drawing"));
            ok = false;
            continue;
        }
        QSaveFile file(outFolder + QLatin1Char('/') + name + QStringLiteral(".argb"));
        if (!file.open(QIODevice::WriteOnly) || file.write(menuartfile::encode(image)) < 0 || !file.commit()) {
            report.error(file.fileName(), 0, QStringLiteral("cannot be written"));
            ok = false;
        }
    }
    return ok;
}

} // namespace datac
