#include "platform/paneltransitions.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace {

int g_duration = 1000;

const char *const OverlayName = "transitionOverlay";

// The picture laid over a panel while its new contents come in.
class TransitionOverlay : public QWidget
{
public:
    enum class Kind { Roll, Wipe };

    TransitionOverlay(QWidget *panel, const QPixmap &before, const QPixmap &after, Kind kind)
        : QWidget(panel->parentWidget())
        , m_panel(panel)
        , m_before(before)
        , m_after(after)
        , m_kind(kind)
    {
        setObjectName(QString::fromLatin1(OverlayName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_DeleteOnClose);
        setGeometry(panel->geometry());
        m_animation = new QVariantAnimation(this);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_animation->setDuration(g_duration);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_progress = value.toDouble();
            update();
        });
        connect(m_animation, &QVariantAnimation::finished, this, &QWidget::close);
        raise();
        show();
        m_animation->start();
    }

    const QWidget *panel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int h = height();
        if (m_kind == Kind::Roll) {
            const int edge = int(h * m_progress);
            painter.drawPixmap(QRect(0, edge, width(), h - edge), m_before, QRect(0, edge, width(), h - edge));
            painter.drawPixmap(QRect(0, 0, width(), edge), m_after, QRect(0, 0, width(), edge));
            painter.setPen(QColor(128, 128, 128));
            painter.drawLine(0, edge, width(), edge);
            return;
        }
        constexpr int Band = 80;
        const int edge = int((h + Band) * m_progress) - Band; // top of the soft band
        painter.drawPixmap(0, 0, m_before);
        QPixmap revealed(m_after.size());
        revealed.fill(Qt::transparent);
        {
            QPainter mask(&revealed);
            mask.drawPixmap(0, 0, m_after);
            mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            QLinearGradient band(0, edge, 0, edge + Band);
            band.setColorAt(0, QColor(0, 0, 0, 255));
            band.setColorAt(1, QColor(0, 0, 0, 0));
            mask.fillRect(revealed.rect(), band);
        }
        painter.drawPixmap(0, 0, revealed);
    }

private:
    QPointer<QWidget> m_panel;
    QPixmap m_before;
    QPixmap m_after;
    Kind m_kind;
    double m_progress = 0.0;
    QVariantAnimation *m_animation = nullptr;
};

// The roll prepared by phase 0.
struct PreparedRoll
{
    QPointer<QWidget> panel;
    QPixmap before;
};
// Made on first use: a picture needs the application to exist.
PreparedRoll &preparedRoll()
{
    static PreparedRoll roll;
    return roll;
}

TransitionOverlay *overlayOf(const QWidget *panel)
{
    if (!panel || !panel->parentWidget())
        return nullptr;
    const auto overlays = panel->parentWidget()->findChildren<TransitionOverlay *>(
        QString::fromLatin1(OverlayName), Qt::FindDirectChildrenOnly);
    for (TransitionOverlay *overlay : overlays)
        if (overlay->panel() == panel)
            return overlay;
    return nullptr;
}

void endRunning(QWidget *panel)
{
    if (TransitionOverlay *overlay = overlayOf(panel))
        delete overlay;
}

// What the panel's area of its parent shows now, overlays left out.
QPixmap areaPicture(QWidget *panel)
{
    QWidget *parent = panel->parentWidget();
    if (!parent)
        return panel->grab();
    return parent->grab(panel->geometry());
}

void run(QWidget *panel, const QPixmap &before, TransitionOverlay::Kind kind)
{
    if (g_duration <= 0 || !panel->parentWidget() || !panel->isVisible())
        return;
    const QPixmap after = areaPicture(panel);
    new TransitionOverlay(panel, before, after, kind);
}

} // namespace

void ShowPanelWithTransition(QWidget *panel, int phase)
{
    if (!panel)
        return;
    panel->setVisible(true);
    if (phase == 0) {
        endRunning(panel);
        preparedRoll().panel = panel;
        preparedRoll().before = g_duration > 0 && panel->isVisible() ? areaPicture(panel) : QPixmap();
        return;
    }
    const bool prepared = preparedRoll().panel == panel;
    const QPixmap before = preparedRoll().before;
    preparedRoll() = PreparedRoll();
    if (prepared && !before.isNull())
        run(panel, before, TransitionOverlay::Kind::Roll);
}

void ShowPanelWithWipe(QWidget *panel)
{
    if (!panel)
        return;
    endRunning(panel);
    QPixmap before;
    if (g_duration > 0 && panel->parentWidget() && panel->parentWidget()->isVisible()) {
        const bool wasVisible = panel->isVisible();
        panel->setVisible(false);
        before = areaPicture(panel);
        panel->setVisible(wasVisible);
    }
    panel->setVisible(true);
    if (!before.isNull())
        run(panel, before, TransitionOverlay::Kind::Wipe);
}

namespace transitions {

void setDuration(int milliseconds)
{
    g_duration = qMax(0, milliseconds);
}

int duration()
{
    return g_duration;
}

bool rollPrepared()
{
    return !preparedRoll().panel.isNull();
}

QWidget *runningOverlay(const QWidget *panel)
{
    return overlayOf(panel);
}

} // namespace transitions
