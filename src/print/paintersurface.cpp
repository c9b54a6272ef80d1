#include "print/paintersurface.h"

#include "platform/uifonts.h"

#include <QFontMetrics>
#include <QPen>
#include <QPrinter>

PainterSurface::PainterSurface(QPrinter &printer)
    : m_printer(printer)
{
    uifonts::installFontSubstitutions();
}

PainterSurface::~PainterSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PainterSurface::beginDocument(const QString &title, QPageLayout::Orientation orientation)
{
    m_printer.setDocName(title);
    m_printer.setCreator(title);
    m_printer.setPageOrientation(orientation);
    if (!m_painter.begin(&m_printer))
        return false;
    m_painter.setFont(m_font);
    return true;
}

bool PainterSurface::newPage()
{
    return m_printer.newPage();
}

bool PainterSurface::endDocument()
{
    if (!m_painter.isActive())
        return false;
    const bool ok = m_painter.end();
    return ok && m_printer.printerState() != QPrinter::Error && m_printer.printerState() != QPrinter::Aborted;
}

QSize PainterSurface::pageSize() const
{
    return QSize(m_printer.width(), m_printer.height());
}

QSize PainterSurface::dotsPerInch() const
{
    return QSize(m_printer.logicalDpiX(), m_printer.logicalDpiY());
}

void PainterSurface::setFont(const QString &family, int pointSize, bool bold)
{
    m_font = QFont(family);
    m_font.setPointSize(pointSize > 0 ? pointSize : 10);
    m_font.setBold(bold);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void PainterSurface::setWhiteTextBackground(bool on)
{
    m_whiteTextBackground = on;
}

int PainterSurface::textWidth(const QString &text) const
{
    return QFontMetrics(m_font, &m_printer).horizontalAdvance(text);
}

void PainterSurface::drawText(const QPoint &topLeft, const QString &text, int clipRight)
{
    if (!m_painter.isActive())
        return;
    // QPainter writes on the baseline; the layouts place the top-left corner.
    const QFontMetrics metrics(m_font, &m_printer);
    const QPoint baseline(topLeft.x(), topLeft.y() + metrics.ascent());
    m_painter.setPen(Qt::black);
    m_painter.setBackgroundMode(m_whiteTextBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(Qt::white);
    if (clipRight < 0) {
        m_painter.drawText(baseline, text);
        return;
    }
    if (clipRight <= topLeft.x())
        return;
    m_painter.save();
    m_painter.setClipRect(QRect(topLeft.x(), topLeft.y(), clipRight - topLeft.x(), metrics.height()));
    m_painter.drawText(baseline, text);
    m_painter.restore();
}

void PainterSurface::applyOutlinePen()
{
    // About a screen pixel wide at any resolution.
    const int width = qMax(1, m_printer.logicalDpiX() / 96);
    m_painter.setPen(QPen(Qt::black, width));
    m_painter.setBrush(Qt::white);
}

void PainterSurface::drawRectangle(const QRect &rect)
{
    if (!m_painter.isActive())
        return;
    applyOutlinePen();
    m_painter.drawRect(rect);
}

void PainterSurface::drawEllipse(const QRect &rect)
{
    if (!m_painter.isActive())
        return;
    applyOutlinePen();
    m_painter.drawEllipse(rect);
}

void PainterSurface::drawImage(const QRect &rect, const QImage &image)
{
    if (!m_painter.isActive() || image.isNull())
        return;
    // Copied as it is: an opaque picture, no blending with what lies below.
    const QImage opaque = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image;
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(rect, opaque);
    m_painter.restore();
}
