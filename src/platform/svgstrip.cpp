#include "platform/svgstrip.h"

#include <QImageReader>
#include <QTextStream>

namespace svgstrip {

namespace {

// A drawing that cannot be read (its file gone, or Qt's SVG plugin missing)
// is said on standard error: the screen shows a gap.
QImage readOrSay(QImageReader &reader, const QString &source)
{
    const QImage image = reader.read();
    if (image.isNull()) {
        QTextStream said(stderr);
        said << "tramvel13_14: cannot draw " << source << ": " << reader.errorString();
        if (!QImageReader::supportedImageFormats().contains("svg"))
            said << "; Qt's SVG plugin is missing (the system package libqt6svg6)";
        said << "\n";
        return QImage();
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Read through Qt's SVG image plugin: the SVG library is loaded with it, on
// the first drawing a screen asks for, not with the program.
QImage render(const QString &source, QSize size, const QColor &background)
{
    if (!size.isValid() || size.isEmpty())
        return QImage();
    QImageReader reader(source, "svg");
    reader.setScaledSize(size);
    if (background.isValid())
        reader.setBackgroundColor(background);
    return readOrSay(reader, source);
}

QImage render(const QString &source)
{
    QImageReader reader(source, "svg");
    return readOrSay(reader, source);
}

ImageStrip strip(const QString &source, QSize frameSize, int count, const QColor &background)
{
    const QImage image = render(source, QSize(frameSize.width() * count, frameSize.height()), background);
    return ImageStrip(image, frameSize, count, false);
}

} // namespace svgstrip
