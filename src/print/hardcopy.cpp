#include "print/hardcopy.h"

#include <cmath>

namespace {

// Round half to even, as the printer arithmetic has always rounded.
int roundDots(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

HardCopy::HardCopy(PrintSurface &surface)
    : m_surface(surface)
{
}

void HardCopy::SetupPrinterGrid(int columns, int rows, double scale)
{
    const QSize page = m_surface.pageSize();
    const QSize dpi = m_surface.dotsPerInch();
    m_pageWidth = page.width();
    m_pageHeight = page.height();
    m_dpiX = dpi.width();
    m_dpiY = dpi.height();
    if (scale <= 0)
        scale = 1;
    m_dotsPerUnitX = m_dpiX / scale;
    m_dotsPerUnitY = m_dpiY / scale;
    // A grid needs at least one cell each way to divide the page.
    m_gridColumns = columns > 0 ? columns : 1;
    m_gridRows = rows > 0 ? rows : 1;
    m_pen = QPoint(0, 0);
}

QPoint HardCopy::InchesToDots(double x, double y) const
{
    return QPoint(roundDots(x * m_dotsPerUnitX), roundDots(y * m_dotsPerUnitY));
}

void HardCopy::MoveToInches(double x, double y)
{
    m_pen = InchesToDots(x, y);
}

int HardCopy::cellX(int column) const
{
    return roundDots(double(column) * m_pageWidth / m_gridColumns);
}

void HardCopy::MoveToCell(int column, int row)
{
    m_pen = QPoint(cellX(column), roundDots(double(row) * m_pageHeight / m_gridRows));
}

QRect HardCopy::InchRect(double x1, double y1, double x2, double y2) const
{
    const QPoint a = InchesToDots(x1, y1);
    const QPoint b = InchesToDots(x2, y2);
    return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
}

void HardCopy::RectangleInches(double x1, double y1, double x2, double y2)
{
    const QRect r = InchRect(x1, y1, x2, y2);
    m_pen = r.topLeft();
    m_surface.drawRectangle(r);
}

void HardCopy::EllipseInches(double x1, double y1, double x2, double y2)
{
    const QRect r = InchRect(x1, y1, x2, y2);
    m_pen = r.topLeft();
    m_surface.drawEllipse(r);
}

void HardCopy::PrintText(const QString &text, int clipRight)
{
    if (text.isEmpty())
        return;
    m_surface.drawText(m_pen, text, clipRight);
}

void HardCopy::PrintTextCentred(const QString &text)
{
    if (text.isEmpty())
        return;
    m_surface.drawText(QPoint(m_pen.x() - m_surface.textWidth(text) / 2, m_pen.y()), text);
}

void HardCopy::PrintTextRight(const QString &text)
{
    if (text.isEmpty())
        return;
    m_surface.drawText(QPoint(m_pen.x() - m_surface.textWidth(text), m_pen.y()), text);
}

void HardCopy::PrintBitmap(const QRect &rect, const QImage &bitmap)
{
    if (bitmap.isNull() || rect.isEmpty())
        return;
    m_surface.drawImage(rect, bitmap);
}

void HardCopy::setFont(const QString &family, int pointSize, bool bold)
{
    m_family = family;
    m_surface.setFont(family, pointSize, bold);
}

void HardCopy::setFontSize(int pointSize, bool bold)
{
    m_surface.setFont(m_family, pointSize, bold);
}
