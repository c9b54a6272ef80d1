/*
 * Paints a plain-text label from a pixmap of its rendered text instead of laying the text out on
 * every paint. changeEvent and resizeEvent drop the pixmap when the font, palette, style, enabled
 * state or size change. paintEvent renders it again only when it is null, the text differs from
 * m_pictured, or the device pixel ratio changed, and counts each render in m_drawings. Rich text,
 * frames, indent, margin and pixmaps go to QLabel's own painting.
 */
#include "platform/cachedlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

void CachedLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
        // A null pixmap makes the next paintEvent render again; text changes are caught there by
        // comparing with m_pictured.
        m_picture = QPixmap();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void CachedLabel::resizeEvent(QResizeEvent *event)
{
    m_picture = QPixmap();
    QLabel::resizeEvent(event);
}

void CachedLabel::paintEvent(QPaintEvent *event)
{
    // Plain text as the label lays it out; anything else as a label draws it.
    const QString shown = text();
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    if (!plain || frameShape() != QFrame::NoFrame || indent() > 0 || margin() > 0 || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // A window moved to a screen with other scaling changes the ratio, for example from 1.0 to
    // 2.0, and needs a pixmap with more pixels.
    if (m_picture.isNull() || m_pictured != shown || m_picture.devicePixelRatio() != ratio) {
        // A 200x30 label at ratio 1.5 gets a 300x45 pixmap, which setDevicePixelRatio makes paint
        // at 200x30 logical pixels.
        m_picture = QPixmap((QSizeF(size()) * ratio).toSize());
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        painter.setFont(font());
        // visualAlignment mirrors leading and trailing alignment for right-to-left layouts.
        int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shown, foregroundRole());
        m_pictured = shown;
        ++m_drawings;
    }
    QPainter(this).drawPixmap(QPoint(0, 0), m_picture);
}
