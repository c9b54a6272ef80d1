#include "platform/marqueelabel.h"

#include <QBackingStore>
#include <QEvent>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>

void MarqueeLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_laidOut = false;
    QLabel::changeEvent(event);
}

void MarqueeLabel::setStillBackdrop(bool still)
{
    m_stillBackdrop = still;
    forgetBackdrop();
}

bool MarqueeLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
        forgetBackdrop();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void MarqueeLabel::forgetBackdrop()
{
    if (m_backdrop.isNull() && !testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    m_backdrop = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

// While the label is painted into the window's backing store the panels
// beneath it have just been painted there: what lies under the label is
// taken from it. Only a paint of the whole label will do, as elsewhere the
// store still holds the label's last text.
void MarqueeLabel::takeBackdrop()
{
    QPoint offset;
    const QPaintDevice *device = redirected(&offset);
    QBackingStore *store = window()->backingStore();
    if (!device || !store || device != store->paintDevice() || device->devType() != QInternal::Image)
        return;
    const auto *image = static_cast<const QImage *>(device);
    const qreal ratio = image->devicePixelRatio();
    const QRect area = QRectF(QPointF(-offset) * ratio, QSizeF(size()) * ratio).toAlignedRect();
    if (!image->rect().contains(area))
        return;
    m_backdrop = image->copy(area);
    m_backdrop.setDevicePixelRatio(ratio);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

int MarqueeLabel::turnOf(const QString &shown) const
{
    const qsizetype n = m_base.size();
    if (shown.size() != n)
        return -1;
    // Most often one more than last time.
    for (qsizetype step = 0; step < n; ++step) {
        const qsizetype k = (m_turn + 1 + step) % n;
        if (QStringView(shown).left(n - k) == QStringView(m_base).mid(k) &&
            QStringView(shown).mid(n - k) == QStringView(m_base).left(k))
            return int(k);
    }
    return -1;
}

void MarqueeLabel::layOut(const QString &base)
{
    m_base = base;
    m_turn = 0;
    m_line.clearLayout();
    m_line.setText(base + base);
    m_line.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_line.setTextOption(option);
    m_line.beginLayout();
    QTextLine line = m_line.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    m_line.endLayout();
    m_laidOut = true;
}

void MarqueeLabel::paintEvent(QPaintEvent *event)
{
    if (m_stillBackdrop) {
        if (m_backdrop.isNull() && event->region().contains(rect()))
            takeBackdrop();
        if (!m_backdrop.isNull())
            QPainter(this).drawImage(QPoint(0, 0), m_backdrop);
    }
    const QString shown = text();
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    if (shown.isEmpty() || !plain || alignment() != (Qt::AlignLeft | Qt::AlignTop) || wordWrap() ||
        shown.contains(QLatin1Char('\n'))) {
        QLabel::paintEvent(event);
        return;
    }
    int turn = m_laidOut ? turnOf(shown) : -1;
    if (turn < 0) {
        layOut(shown);
        turn = 0;
    }
    m_turn = turn;
    const QTextLine line = m_line.lineAt(0);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // Only the characters shown, from the turn on: the ink of the one before
    // would reach into the label's first pixels.
    const QPointF at(area.left() - line.cursorToX(turn), area.top());
    for (const QGlyphRun &run : line.glyphRuns(turn, int(m_base.size())))
        painter.drawGlyphRun(at, run);
}
