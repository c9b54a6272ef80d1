#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where printed pages go. Coordinates are device dots with the origin at the
// top-left corner of the printable area. Text is placed by the top-left corner
// of its first character, as the list layouts measure it.
class PrintSurface
{
public:
    virtual ~PrintSurface() = default;

    // Starts a document; false when the device cannot be opened.
    virtual bool beginDocument(const QString &title, QPageLayout::Orientation orientation) = 0;
    // Starts a new page; false when the device refuses it.
    virtual bool newPage() = 0;
    // Finishes the document; false when it could not be completed.
    virtual bool endDocument() = 0;

    // Printable area in dots, and the device's dots per inch (x, y).
    virtual QSize pageSize() const = 0;
    virtual QSize dotsPerInch() const = 0;

    virtual void setFont(const QString &family, int pointSize, bool bold) = 0;
    // When on, the following texts are written on a white background that
    // covers their cell; otherwise only their letters are drawn.
    virtual void setWhiteTextBackground(bool on) = 0;
    // Width in dots of the text in the current font.
    virtual int textWidth(const QString &text) const = 0;
    // Writes the text with its top-left corner at `topLeft`. When clipRight is
    // not negative nothing is drawn at or right of that x.
    virtual void drawText(const QPoint &topLeft, const QString &text, int clipRight = -1) = 0;

    // Outlined in black and filled white.
    virtual void drawRectangle(const QRect &rect) = 0;
    virtual void drawEllipse(const QRect &rect) = 0;
    // The whole image stretched into the rectangle, copied (no blending).
    virtual void drawImage(const QRect &rect, const QImage &image) = 0;
};
