#pragma once

#include "print/printsurface.h"

#include <QFont>
#include <QPainter>

class QPrinter;

// Prints on a QPrinter (a real printer or a PDF file) through QPainter.
class PainterSurface : public PrintSurface
{
public:
    explicit PainterSurface(QPrinter &printer);
    ~PainterSurface() override;

    bool beginDocument(const QString &title, QPageLayout::Orientation orientation) override;
    bool newPage() override;
    bool endDocument() override;
    QSize pageSize() const override;
    QSize dotsPerInch() const override;
    void setFont(const QString &family, int pointSize, bool bold) override;
    void setWhiteTextBackground(bool on) override;
    int textWidth(const QString &text) const override;
    void drawText(const QPoint &topLeft, const QString &text, int clipRight = -1) override;
    void drawRectangle(const QRect &rect) override;
    void drawEllipse(const QRect &rect) override;
    void drawImage(const QRect &rect, const QImage &image) override;

private:
    void applyOutlinePen();

    QPrinter &m_printer;
    QPainter m_painter;
    QFont m_font;
    bool m_whiteTextBackground = false;
};
