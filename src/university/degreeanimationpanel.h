#pragma once

#include "store/textsource.h"
#include "university/degreeanimationmodel.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

// The degree-structure diagram of the degrees screen (PanelGradosT): a
// gradient background with the panel PanelGrado, whose boxes, arrows and
// labels are uncovered step by step as DegreeAnimationModel says. The
// panel owns the two 10 ms timers and runs them only while the model wants
// them, so nothing ticks once a step is shown.
class DegreeAnimationPanel : public QWidget
{
    Q_OBJECT
public:
    DegreeAnimationPanel(TextSource text, const QColor &gradientColour, QWidget *parent = nullptr);

    DegreeAnimationModel &model() { return m_model; }
    QWidget *component(const QString &name) const { return m_components.value(name); }

public slots:
    void botinfo1Click();
    void BotAvanzaClick();
    void BotAcabarGClick();
    void TimergradoTimer();
    void TimerfraseTimer();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    QWidget *componentWidget(const QString &name, const QString &caption, const QString &arrowKind);
    void buildCovers(const QPalette &white); // the white covers the steps take away
    void sync();

    DegreeAnimationModel m_model;
    QColor m_gradientColour;
    QWidget *PanelGrado = nullptr;
    QLabel *LabelGTexto = nullptr;
    QPushButton *BotAvanza = nullptr;
    QTimer *Timergrado = nullptr;
    QTimer *Timerfrase = nullptr;
    QHash<QString, QWidget *> m_components;
    QList<QWidget *> m_covers;
};
