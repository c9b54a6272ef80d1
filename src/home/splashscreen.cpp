#include "home/splashscreen.h"

#include "platform/screenhelpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <qdrawutil.h>

namespace {

// The classic bar of blocks in a sunken box. It repaints at once at every
// step of the start, so it is drawn with a few plain fills rather than the
// style's rounded and striped chunk.
class BlockProgressBar : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect box = rect();
        painter.fillRect(box.adjusted(1, 1, -1, -1), palette().color(QPalette::Base));
        qDrawShadePanel(&painter, box, palette(), true, 1);

        const QRect inside = box.adjusted(2, 2, -2, -2);
        const qint64 span = qint64(maximum()) - minimum();
        if (span <= 0 || value() <= minimum())
            return;
        const int filled = int(inside.width() * (qint64(value()) - minimum()) / span);
        const int block = qMax(2, inside.height() * 2 / 3);
        const QColor colour = palette().color(QPalette::Highlight);
        for (int x = 0; x < filled; x += block + 2)
            painter.fillRect(QRect(inside.left() + x, inside.top(), qMin(block, filled - x), inside.height()), colour);
    }
};

} // namespace

TBienvenida::TBienvenida(const QImage &girl, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Bienvenida"));
    setWindowTitle(QStringLiteral("Tramvel 2013/14"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(354, 154);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours::Panel);
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 16, 56, 134);
    Image1->setScaledContents(true);
    if (!girl.isNull()) {
        // Transparent: the bottom-left pixel's colour is see-through.
        QImage picture = girl.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = picture.pixel(0, picture.height() - 1);
        for (int y = 0; y < picture.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (row[x] == key)
                    row[x] = qRgba(0, 0, 0, 0);
        }
        Image1->setPixmap(QPixmap::fromImage(picture));
    }

    Label1 = new QLabel(QStringLiteral("Tramvel 2013/14"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(80, -10, 233, 122);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(48);
    font.setBold(true);
    Label1->setFont(font);
    QPalette labelPal = Label1->palette();
    labelPal.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label1->setPalette(labelPal);

    ProgressBar1 = new BlockProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(96, 120, 193, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(5);
    ProgressBar1->setTextVisible(false);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
