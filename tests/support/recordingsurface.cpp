#include "support/recordingsurface.h"

#include <cmath>

RecordingSurface::RecordingSurface(QSize portraitPage, int dpi)
    : m_portrait(portraitPage)
    , m_dpi(dpi)
{
}

bool RecordingSurface::beginDocument(const QString &title, QPageLayout::Orientation orientation)
{
    if (m_failBegin)
        return false;
    ++m_begun;
    m_title = title;
    m_orientation = orientation;
    m_open = true;
    m_finished = false;
    m_pages.clear();
    m_pages.append(Page{orientation, {}, {}, {}, {}});
    return true;
}

bool RecordingSurface::newPage()
{
    if (!m_open)
        return false;
    m_pages.append(Page{m_orientation, {}, {}, {}, {}});
    return true;
}

bool RecordingSurface::endDocument()
{
    if (!m_open)
        return false;
    m_open = false;
    m_finished = true;
    return true;
}

QSize RecordingSurface::pageSize() const
{
    return m_orientation == QPageLayout::Landscape ? m_portrait.transposed() : m_portrait;
}

QSize RecordingSurface::dotsPerInch() const
{
    return QSize(m_dpi, m_dpi);
}

void RecordingSurface::setFont(const QString &family, int pointSize, bool bold)
{
    m_family = family;
    m_pointSize = pointSize;
    m_bold = bold;
}

int RecordingSurface::textWidth(const QString &text) const
{
    const double em = m_pointSize * m_dpi / 72.0;
    const double perChar = m_family == QLatin1String("Courier New") ? 0.6 : 0.5;
    return int(std::lround(text.size() * perChar * em));
}

RecordingSurface::Page &RecordingSurface::current()
{
    if (m_pages.isEmpty())
        m_pages.append(Page{m_orientation, {}, {}, {}, {}});
    return m_pages.last();
}

void RecordingSurface::drawText(const QPoint &topLeft, const QString &text, int clipRight)
{
    current().texts.append(
        Text{text, topLeft, m_family, m_pointSize, m_bold, clipRight, textWidth(text), m_whiteBackground});
}

void RecordingSurface::drawRectangle(const QRect &rect)
{
    current().rectangles.append(rect);
}

void RecordingSurface::drawEllipse(const QRect &rect)
{
    current().ellipses.append(rect);
}

void RecordingSurface::drawImage(const QRect &rect, const QImage &image)
{
    current().images.append(Image{rect, image.size()});
}
