#pragma once

#include "print/printsurface.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// Printer helpers: place the pen in inches or in cells of a grid laid over the
// printable area, and draw at the pen. The state lives from SetupPrinterGrid
// to the end of the document.
class HardCopy
{
public:
    explicit HardCopy(PrintSurface &surface);

    PrintSurface &surface() { return m_surface; }

    // Reads the device's printable area and resolution; dots per unit :=
    // dots per inch / scale (1 = inches); stores the grid; pen := (0, 0).
    void SetupPrinterGrid(int columns, int rows, double scale);

    QPoint InchesToDots(double x, double y) const;
    void MoveToInches(double x, double y);
    void MoveToCell(int column, int row);
    QRect InchRect(double x1, double y1, double x2, double y2) const;
    void RectangleInches(double x1, double y1, double x2, double y2);
    void EllipseInches(double x1, double y1, double x2, double y2);

    // Text at the pen; clipRight (dots, when not negative) cuts it at that x.
    void PrintText(const QString &text, int clipRight = -1);
    // Text whose middle is at the pen.
    void PrintTextCentred(const QString &text);
    // Text whose right end is at the pen.
    void PrintTextRight(const QString &text);
    // The whole bitmap stretched into the rectangle, copied.
    void PrintBitmap(const QRect &rect, const QImage &bitmap);

    // Font of the following texts; the family stays until changed.
    void setFont(const QString &family, int pointSize, bool bold);
    void setFontSize(int pointSize, bool bold);
    // White background under the following texts (the brush of the headers).
    void setWhiteTextBackground(bool on) { m_surface.setWhiteTextBackground(on); }
    QString fontFamily() const { return m_family; }

    QPoint pen() const { return m_pen; }
    int pageWidth() const { return m_pageWidth; }
    int pageHeight() const { return m_pageHeight; }
    int gridColumns() const { return m_gridColumns; }
    int gridRows() const { return m_gridRows; }
    // x in dots of a grid column, as MoveToCell places it.
    int cellX(int column) const;

private:
    PrintSurface &m_surface;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_dpiX = 0;
    int m_dpiY = 0;
    int m_gridColumns = 1;
    int m_gridRows = 1;
    double m_dotsPerUnitX = 0;
    double m_dotsPerUnitY = 0;
    QPoint m_pen;
    QString m_family;
};
