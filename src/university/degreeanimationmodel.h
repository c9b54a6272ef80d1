#pragma once

#include "store/textsource.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

// The diagram of the structure of university studies (degree, master,
// doctorate, certificate of studies, work): white covers are drawn back one
// step at a time while a sentence below is revealed. The widget owns the two
// 10 ms timers (Timergrado, Timerfrase) and runs tickStep() and
// tickSentence() while stepTimerOn() and sentenceTimerOn() say so.
class DegreeAnimationModel
{
public:
    // The covers, in the order of the steps that uncover them.
    enum Cover { Mueve1, Mueve2, Mueve3, Mueve4, Mueve5, Mueve6, Mueve7, CoverCount };

    static constexpr int LastStep = 9;
    static constexpr int SentenceLimit = 600;
    static constexpr QRect PanelGeometry{376, 88, 609, 489}; // PanelGrado in PanelGradosT

    // A component of PanelGrado: its name and place (size empty for labels
    // and pictures that take their own).
    struct Component
    {
        const char *name;
        QRect geometry;
    };
    static const QList<Component> &components();
    static QString coverName(Cover cover);
    static QRect coverDesign(Cover cover);

    explicit DegreeAnimationModel(TextSource text);

    // The captions of the diagram's labels and buttons, by component name.
    QHash<QString, QString> captions() const;

    // botinfo1: step 0, the first sentence, the step timer on, the arrow
    // enabled. The covers stay as a previous showing left them.
    void open();
    void tickStep();     // Timergrado
    void tickSentence(); // Timerfrase
    void advance();      // BotAvanza
    void finish();       // BotAcabarG

    bool shown() const { return m_shown; }
    int introStep() const { return m_step; }
    bool stepTimerOn() const { return m_stepTimer; }
    bool sentenceTimerOn() const { return m_sentenceTimer; }
    bool arrowEnabled() const { return m_arrowEnabled; }
    QRect cover(Cover cover) const { return m_covers[size_t(cover)]; }
    const QString &sentence() const { return m_sentence; }
    int sentenceWidth() const { return m_sentenceWidth; }

    // The sentence of a step (0..9; 9 has none).
    QString stepSentence(int step) const;

private:
    void reveal(bool gradual, Cover cover, int step);
    void closeCover(Cover cover) { m_covers[size_t(cover)].setWidth(0); }

    TextSource m_text;
    std::array<QRect, CoverCount> m_covers;
    int m_step = 0;
    bool m_shown = false;
    bool m_stepTimer = false;
    bool m_sentenceTimer = false;
    bool m_arrowEnabled = true;
    QString m_sentence;
    int m_sentenceWidth = 561;
};
