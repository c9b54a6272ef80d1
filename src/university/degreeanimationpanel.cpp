#include "university/degreeanimationpanel.h"

#include "platform/arialfont.h"
#include "platform/screenhelpers.h"
#include "platform/svgstrip.h"
#include "screenkit/screenkit.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor Maroon(128, 0, 0);

// A yellow, diagonally hatched box with rounded corners.
class HatchedBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath path;
        path.addRoundedRect(box, 12, 12);
        painter.fillPath(path, QColor(255, 255, 200));
        painter.fillPath(path, QBrush(QColor(230, 190, 0), Qt::BDiagPattern));
        painter.setPen(QPen(QColor(190, 150, 0), 1.5));
        painter.drawPath(path);
    }
};

// One arrow of the diagram ("larga", "derecha" or "abajo"), drawn at its own size.
QPixmap arrow(const QString &kind)
{
    return QPixmap::fromImage(svgstrip::render(QStringLiteral(":/degrees/estructura-%1.svg").arg(kind)));
}

} // namespace

DegreeAnimationPanel::DegreeAnimationPanel(TextSource text, const QColor &gradientColour, QWidget *parent)
    : QWidget(parent)
    , m_model(std::move(text))
    , m_gradientColour(gradientColour)
{
    setObjectName(QStringLiteral("PanelGradosT"));
    Timergrado = new QTimer(this);
    Timergrado->setObjectName(QStringLiteral("Timergrado"));
    Timergrado->setInterval(10);
    connect(Timergrado, &QTimer::timeout, this, &DegreeAnimationPanel::TimergradoTimer);
    Timerfrase = new QTimer(this);
    Timerfrase->setObjectName(QStringLiteral("Timerfrase"));
    Timerfrase->setInterval(10);
    connect(Timerfrase, &QTimer::timeout, this, &DegreeAnimationPanel::TimerfraseTimer);
    hide();
}

void DegreeAnimationPanel::paintEvent(QPaintEvent *)
{
    // ImageGrados: white at the top towards the gradient colour.
    QPainter painter(this);
    FillGradient(painter, 0, 0, width(), height(), Qt::white, m_gradientColour);
}

void DegreeAnimationPanel::build()
{
    if (PanelGrado)
        return;
    PanelGrado = new QWidget(this);
    PanelGrado->setObjectName(QStringLiteral("PanelGrado"));
    PanelGrado->setGeometry(DegreeAnimationModel::PanelGeometry);
    m_components.insert(PanelGrado->objectName(), PanelGrado);
    PanelGrado->setAutoFillBackground(true);
    QPalette white = PanelGrado->palette();
    white.setColor(QPalette::Window, Qt::white);
    PanelGrado->setPalette(white);

    const QHash<QString, QString> captions = m_model.captions();
    const QHash<QString, QString> arrows = {
        {QStringLiteral("ImageG4"), QStringLiteral("larga")},
        {QStringLiteral("ImageG3"), QStringLiteral("derecha")},
        {QStringLiteral("ImageG2"), QStringLiteral("derecha")},
        {QStringLiteral("ImageG7"), QStringLiteral("derecha")},
        {QStringLiteral("ImageG5"), QStringLiteral("derecha")},
        {QStringLiteral("ImageG8"), QStringLiteral("abajo")},
    };
    // Boxes first, so that the labels and arrows lie over them.
    for (const auto &c : DegreeAnimationModel::components()) {
        const QString name = QLatin1String(c.name);
        if (name.startsWith(QLatin1String("Shape"))) {
            auto *box = new HatchedBox(PanelGrado);
            box->setGeometry(c.geometry);
            m_components.insert(name, box);
        }
    }
    for (const auto &c : DegreeAnimationModel::components()) {
        const QString name = QLatin1String(c.name);
        if (name.startsWith(QLatin1String("Shape")))
            continue;
        QWidget *widget = componentWidget(name, captions.value(name), arrows.value(name));
        widget->setObjectName(name);
        if (c.geometry.width() > 0)
            widget->setGeometry(c.geometry);
        else {
            widget->adjustSize();
            widget->move(c.geometry.topLeft());
        }
        m_components.insert(name, widget);
    }
    BotAvanza = static_cast<QPushButton *>(m_components.value(QStringLiteral("BotAvanza")));
    BotAvanza->setText(QStringLiteral("\u25B6"));
    auto *end = static_cast<QPushButton *>(m_components.value(QStringLiteral("BotAcabarG")));
    end->setText(captions.value(QStringLiteral("BotAcabarG")));
    connect(BotAvanza, &QPushButton::clicked, this, &DegreeAnimationPanel::BotAvanzaClick);
    connect(end, &QPushButton::clicked, this, &DegreeAnimationPanel::BotAcabarGClick);

    buildCovers(white);
    // The hint, the sentence and the buttons stay above the covers.
    for (const char *name : {"LabelGTexto", "LabelG6", "BotAvanza", "BotAcabarG"})
        m_components.value(QLatin1String(name))->raise();
}

// A button, an arrow picture (`arrowKind` set) or a label holding `caption`,
// dressed as the component `name` wants; its name and place are set by the caller.
QWidget *DegreeAnimationPanel::componentWidget(const QString &name, const QString &caption, const QString &arrowKind)
{
    QWidget *widget = nullptr;
    if (name.startsWith(QLatin1String("Bot"))) {
        auto *button = new QPushButton(PanelGrado);
        button->setCursor(Qt::PointingHandCursor);
        widget = button;
    } else if (!arrowKind.isEmpty()) {
        auto *picture = new QLabel(PanelGrado);
        picture->setPixmap(arrow(arrowKind));
        widget = picture;
    } else {
        auto *label = new QLabel(caption, PanelGrado);
        label->setFont(arial(name == QLatin1String("LabelG0") ? 12 : 9,
            name != QLatin1String("LabelG6") && name != QLatin1String("LabelGTexto")));
        if (name == QLatin1String("LabelGT")) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        if (name == QLatin1String("LabelGTexto")) {
            QPalette maroon = label->palette();
            maroon.setColor(QPalette::WindowText, Maroon);
            label->setPalette(maroon);
            LabelGTexto = label;
        }
        widget = label;
    }
    return widget;
}

void DegreeAnimationPanel::buildCovers(const QPalette &white)
{
    for (int c = 0; c < DegreeAnimationModel::CoverCount; ++c) {
        auto *cover = new QWidget(PanelGrado);
        const QString name = DegreeAnimationModel::coverName(DegreeAnimationModel::Cover(c));
        cover->setObjectName(name);
        cover->setAutoFillBackground(true);
        cover->setPalette(white);
        // A cover hides its part of the diagram until its step uncovers it.
        screenkit::setCoversByDesign(cover);
        cover->raise();
        m_covers.append(cover);
        m_components.insert(name, cover);
    }
}

void DegreeAnimationPanel::sync()
{
    if (!PanelGrado)
        return;
    setVisible(m_model.shown());
    for (int c = 0; c < m_covers.size(); ++c)
        m_covers.at(c)->setGeometry(m_model.cover(DegreeAnimationModel::Cover(c)));
    LabelGTexto->setText(m_model.sentence());
    LabelGTexto->resize(m_model.sentenceWidth(), LabelGTexto->height());
    BotAvanza->setEnabled(m_model.arrowEnabled());
    if (m_model.stepTimerOn() != Timergrado->isActive())
        m_model.stepTimerOn() ? Timergrado->start() : Timergrado->stop();
    if (m_model.sentenceTimerOn() != Timerfrase->isActive())
        m_model.sentenceTimerOn() ? Timerfrase->start() : Timerfrase->stop();
}

void DegreeAnimationPanel::botinfo1Click()
{
    build();
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    m_model.open();
    sync();
    raise();
}

void DegreeAnimationPanel::BotAvanzaClick()
{
    m_model.advance();
    sync();
}

void DegreeAnimationPanel::BotAcabarGClick()
{
    m_model.finish();
    sync();
}

void DegreeAnimationPanel::TimergradoTimer()
{
    m_model.tickStep();
    sync();
}

void DegreeAnimationPanel::TimerfraseTimer()
{
    m_model.tickSentence();
    sync();
}
