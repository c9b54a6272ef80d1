#include "vocational/intermediatescreen.h"

#include "platform/canvasoverlay.h"
#include "platform/picturebox.h"
#include "platform/shadowlabel.h"
#include "screenkit/screenkit.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

using screenkit::arial;

// The helicopter intro that carries the start menu's buttons in, the pilot
// and the speech boxes on the canvas overlay, and the small helicopter of
// the flying help.

namespace {

// The guide stepping out of the helicopter: a simple figure, one pose per frame.
QImage pilotFrame(int frame)
{
    QImage image(helicopter::PilotFrameSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 40, 90), 3));
    p.setBrush(QColor(250, 210, 170));
    p.drawEllipse(QPointF(28, 40), 10, 10);
    p.setBrush(QColor(40, 90, 170));
    p.drawRoundedRect(QRectF(18, 52, 20, 46), 4, 4);
    const int swing = (frame % 2 == 0) ? 8 : -8;
    p.drawLine(QPointF(24, 98), QPointF(24 - swing, 140));
    p.drawLine(QPointF(32, 98), QPointF(32 + swing, 140));
    p.drawLine(QPointF(18, 60), QPointF(8, 84 - (frame == 7 ? 30 : 0)));
    p.drawLine(QPointF(38, 60), QPointF(48, 84));
    return image;
}

// A speech box of the intro: the yellow box with its black edge and the three
// lines at their places. The lines are the label's text, so that what
// measures labels measures them against the box (8 pixels in from the left
// edge, up to the right edge).
class SpeechBoxLabel : public QLabel
{
public:
    static constexpr int TextLeft = 8; // the lines start 26 pixels right of x, the box 34 left of it
    static constexpr int TextTop = 3;

    explicit SpeechBoxLabel(QWidget *parent)
        : QLabel(parent)
    {
        setContentsMargins(TextLeft, TextTop, 1, 1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setBox(const helicopter::SpeechBox &box)
    {
        setGeometry(box.rect);
        setFont(arial(qMax(1, box.pointSize), true));
        setText(box.lines.join(QLatin1Char('\n')));
        m_lines.clear();
        for (int k = 0; k < box.lines.size(); ++k)
            m_lines.append({box.linePositions.value(k) - box.rect.topLeft(), box.lines.at(k)});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(Qt::yellow);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setFont(font());
        const int ascent = QFontMetrics(font()).ascent();
        for (const auto &[at, line] : m_lines)
            p.drawText(at + QPoint(0, ascent), line);
    }

private:
    QList<std::pair<QPoint, QString>> m_lines;
};

} // namespace

void TForm3::heliTimer()
{
    m_intro->heliTick();
    afterIntroTick(heli, m_intro->heliRunning(), piloto, m_intro->pilotRunning());
}

void TForm3::pilotoTimer()
{
    m_intro->pilotTick();
    afterIntroTick(piloto, m_intro->pilotRunning(), heli, m_intro->heliRunning());
}

void TForm3::afterIntroTick(QTimer *own, bool ownRunning, QTimer *other, bool otherRunning)
{
    applyIntro();
    if (!ownRunning)
        own->stop();
    if (otherRunning && !other->isActive())
        other->start();
}

void TForm3::applyIntro()
{
    if (!m_overlay)
        return;
    botTit2->move(m_intro->titlesPos());
    botLug2->move(m_intro->placesPos());
    botSalir->move(m_intro->backPos());
    // The button the helicopter carries comes in from past the left edge.
    screenkit::setCoversByDesign(botTit2, m_intro->heliRunning() && m_intro->phase() == 1);
    screenkit::setCoversByDesign(botLug2, m_intro->heliRunning() && m_intro->phase() == 2);
    // While the intro plays, the buttons carried so far show.
    if (m_intro->heliRunning() || m_intro->pilotRunning()) {
        botTit2->setVisible(m_intro->titlesShown());
        botLug2->setVisible(m_intro->placesShown());
        botSalir->setVisible(m_intro->backShown());
    }
    he->setGeometry(m_intro->heliRect());
    he->setVisible(m_intro->heliShown());
    if (he->isVisible())
        he->raise();

    m_overlay->setGeometry(rect());
    m_overlay->clear();
    if (const auto &pilot = m_intro->pilot())
        m_overlay->draw(pilot->position, pilotFrame(pilot->frame));
    m_overlay->raise();

    // The speech boxes over everything; removing them shows what they covered.
    const QList<helicopter::SpeechBox> &boxes = m_intro->speechBoxes();
    while (m_speechBoxes.size() < boxes.size()) {
        auto *box = new SpeechBoxLabel(this);
        box->setObjectName(QStringLiteral("SpeechBox%1").arg(m_speechBoxes.size() + 1));
        m_speechBoxes.append(box);
    }
    for (qsizetype k = 0; k < m_speechBoxes.size(); ++k) {
        auto *box = static_cast<SpeechBoxLabel *>(m_speechBoxes.at(k));
        if (k < boxes.size()) {
            box->setBox(boxes.at(k));
            box->show();
            box->raise();
        } else {
            box->hide();
        }
    }
}

void TForm3::removeIntroSpeech()
{
    m_intro->removeSpeech();
    applyIntro();
}

void TForm3::TimerAyuTimer()
{
    // The centre's name at the helicopter's height stays clear of it.
    int clearOf = 0;
    const QRect heli(m_help->heliPos(), HeliPeque->size());
    if (!LabelFPGM->isHidden() && heli.top() < LabelFPGM->geometry().bottom() &&
        heli.bottom() > LabelFPGM->geometry().top())
        clearOf = LabelFPGM->x() + LabelFPGM->fontMetrics().horizontalAdvance(LabelFPGM->text()) + 8;
    m_help->tick(width(), clearOf);
    applyHelp();
    if (!m_help->running())
        TimerAyu->stop();
}

void TForm3::applyHelp()
{
    LabAyuGM->setText(m_help->text());
    LabAyuGM->setGeometry(QRect(m_help->labelRect().topLeft(), QSize(qMax(0, m_help->labelRect().width()), 24)));
    HeliPeque->move(m_help->heliPos());
    LabAyuGM->setVisible(m_help->visible());
    HeliPeque->setVisible(m_help->visible());
}

void TForm3::hideHelp()
{
    m_help->hide();
    TimerAyu->stop();
    LabAyuGM->hide();
    HeliPeque->hide();
}
