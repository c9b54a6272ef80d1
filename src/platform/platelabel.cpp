#include "platform/platelabel.h"

#include <QPainter>

void PlateLabel::paintEvent(QPaintEvent *event)
{
    if (!text().trimmed().isEmpty()) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_plate);
        const QRect lines =
            fontMetrics().boundingRect(contentsRect(), int(alignment()) | Qt::TextWordWrap, text().trimmed());
        p.drawRoundedRect(QRectF(lines.adjusted(-3, -1, 3, 1) & rect()), 4, 4);
    }
    QLabel::paintEvent(event);
}
