#pragma once

#include "print/printsurface.h"

#include <QList>

// A PrintSurface that keeps what was drawn, page by page, for tests.
// Text widths follow a simple deterministic model: 0.6 em per character for a
// fixed-pitch family ("Courier New"), 0.5 em otherwise.
class RecordingSurface : public PrintSurface
{
public:
    struct Text
    {
        QString text;
        QPoint topLeft;
        QString family;
        int pointSize = 0;
        bool bold = false;
        int clipRight = -1;
        int width = 0; // unclipped width in dots
        bool whiteBackground = false;
    };
    struct Image
    {
        QRect rect;
        QSize size;
    };
    struct Page
    {
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QList<Text> texts;
        QList<QRect> rectangles;
        QList<QRect> ellipses;
        QList<Image> images;
    };

    // Printable area given for portrait; landscape documents swap it.
    explicit RecordingSurface(QSize portraitPage = QSize(4760, 6814), int dpi = 600);

    bool beginDocument(const QString &title, QPageLayout::Orientation orientation) override;
    bool newPage() override;
    bool endDocument() override;
    QSize pageSize() const override;
    QSize dotsPerInch() const override;
    void setFont(const QString &family, int pointSize, bool bold) override;
    void setWhiteTextBackground(bool on) override { m_whiteBackground = on; }
    int textWidth(const QString &text) const override;
    void drawText(const QPoint &topLeft, const QString &text, int clipRight = -1) override;
    void drawRectangle(const QRect &rect) override;
    void drawEllipse(const QRect &rect) override;
    void drawImage(const QRect &rect, const QImage &image) override;

    // Makes beginDocument fail, as a printer that cannot be opened does.
    void setFailBegin(bool fail) { m_failBegin = fail; }

    QString title() const { return m_title; }
    int documentsBegun() const { return m_begun; }
    bool finished() const { return m_finished; }
    const QList<Page> &pages() const { return m_pages; }

private:
    Page &current();

    QSize m_portrait;
    int m_dpi;
    bool m_failBegin = false;
    QString m_title;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    int m_begun = 0;
    bool m_open = false;
    bool m_finished = false;
    QList<Page> m_pages;
    QString m_family;
    int m_pointSize = 10;
    bool m_bold = false;
    bool m_whiteBackground = false;
};
