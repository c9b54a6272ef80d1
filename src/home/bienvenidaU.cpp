#include "home/bienvenidaU.h"

#include "platform/screenhelpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

TBienvenida::TBienvenida(const QImage &girl, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Bienvenida"));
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

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(96, 120, 193, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(5);
    ProgressBar1->setTextVisible(false);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
