#include "university/degreeanimationmodel.h"

const QList<DegreeAnimationModel::Component> &DegreeAnimationModel::components()
{
    static const QList<Component> list = {
        {"LabelG0", QRect(120, 24, 0, 0)},
        {"Shape1", QRect(24, 80, 161, 201)},
        {"LabelG1", QRect(80, 112, 0, 0)},
        {"LabelG2", QRect(64, 168, 0, 0)},
        {"LabelG3", QRect(64, 200, 0, 0)},
        {"ImageG4", QRect(200, 80, 329, 38)},
        {"Shape2", QRect(240, 120, 129, 113)},
        {"LabelG8", QRect(280, 136, 0, 0)},
        {"LabelG11", QRect(264, 168, 0, 0)},
        {"LabelG12", QRect(248, 192, 0, 0)},
        {"Shape4", QRect(422, 184, 113, 33)},
        {"LabelG10", QRect(435, 189, 0, 0)},
        {"Shape3", QRect(240, 248, 233, 33)},
        {"LabelG5", QRect(325, 252, 0, 0)},
        {"Shape5", QRect(540, 80, 41, 257)},
        {"LabelGT", QRect(553, 118, 12, 176)},
        {"ImageG3", QRect(190, 168, 0, 0)},
        {"ImageG2", QRect(192, 253, 0, 0)},
        {"ImageG7", QRect(373, 192, 0, 0)},
        {"ImageG5", QRect(481, 255, 0, 0)},
        {"ImageG8", QRect(160, 285, 0, 0)},
        {"Shape6", QRect(142, 320, 251, 49)},
        {"LabelG4", QRect(148, 328, 0, 0)},
        {"LabelG7", QRect(212, 346, 0, 0)},
        {"LabelG9", QRect(44, 290, 0, 0)},
        {"LabelGTexto", QRect(24, 392, 561, 18)},
        {"LabelG6", QRect(144, 454, 0, 0)},
        {"BotAvanza", QRect(272, 448, 57, 25)},
        {"BotAcabarG", QRect(360, 448, 57, 25)},
    };
    return list;
}

QString DegreeAnimationModel::coverName(Cover cover)
{
    static const char *const names[CoverCount] = {
        "PanelMueve1", "panelmueve2", "Panelmueve3", "Panelmueve4", "Panelmueve5", "Panelmueve6", "Panelmueve7"};
    return QLatin1String(names[cover]);
}

QRect DegreeAnimationModel::coverDesign(Cover cover)
{
    static const QRect designs[CoverCount] = {
        QRect(12, 72, 174, 209),
        QRect(192, 80, 345, 41),
        QRect(539, 80, 45, 265),
        QRect(188, 120, 181, 121),
        QRect(372, 168, 165, 57),
        QRect(189, 247, 345, 36),
        QRect(40, 284, 361, 89),
    };
    return designs[cover];
}

DegreeAnimationModel::DegreeAnimationModel(TextSource text)
    : m_text(std::move(text))
{
    for (int c = 0; c < CoverCount; ++c)
        m_covers[size_t(c)] = coverDesign(Cover(c));
}

QHash<QString, QString> DegreeAnimationModel::captions() const
{
    const auto t = [this](int line) { return m_text(line); };
    const auto pair = [&](int a, int b) { return t(a) + QLatin1Char(' ') + t(b); };
    QString column;
    for (const QChar c : t(671))
        column += c + QLatin1Char(' ');
    return {
        {QStringLiteral("BotAcabarG"), t(222)},
        {QStringLiteral("LabelG6"), t(466)},
        {QStringLiteral("LabelG4"), t(552)},
        {QStringLiteral("LabelG9"), t(485)},
        {QStringLiteral("LabelG5"), t(550)},
        {QStringLiteral("LabelG10"), t(550)},
        {QStringLiteral("LabelG1"), t(522)},
        {QStringLiteral("LabelG8"), t(551)},
        {QStringLiteral("LabelG0"), t(502)},
        {QStringLiteral("LabelG2"), pair(670, 664)},
        {QStringLiteral("LabelG3"), pair(667, 665)},
        {QStringLiteral("LabelG7"), pair(666, 665)},
        {QStringLiteral("LabelG11"), pair(668, 664)},
        {QStringLiteral("LabelG12"), pair(669, 665)},
        {QStringLiteral("LabelGT"), column},
    };
}

QString DegreeAnimationModel::stepSentence(int step) const
{
    const auto t = [this](int line) { return m_text(line); };
    switch (step) {
    case 2:
        return t(541) + QLatin1Char(' ') + t(542);
    case 8:
        return t(548) + QLatin1Char(' ') + t(549);
    case 9:
        return QString();
    default:
        return step >= 0 && step < LastStep ? t(539 + step + (step > 2 ? 1 : 0)) : QString();
    }
}

void DegreeAnimationModel::open()
{
    m_shown = true;
    m_arrowEnabled = true;
    m_step = 0;
    m_sentence = stepSentence(0);
    m_stepTimer = true;
}

void DegreeAnimationModel::reveal(bool gradual, Cover cover, int step)
{
    QRect &panel = m_covers[size_t(cover)];
    if (!gradual || panel.width() <= 0) {
        m_stepTimer = false;
        m_sentence = stepSentence(step);
        m_sentenceWidth = 0;
        m_sentenceTimer = true;
    }
    const int shift = qMin(step == 7 ? 3 : 1, qMax(0, panel.width()));
    panel.translate(shift, 0);
    panel.setWidth(panel.width() - shift);
}

void DegreeAnimationModel::tickStep()
{
    if (!m_stepTimer)
        return;
    const int step = qBound(0, m_step, LastStep);
    switch (step) {
    case 0:
    case 1:
    case 2:
        reveal(false, Mueve1, step);
        break;
    case 3:
        reveal(true, Mueve1, step);
        break;
    case 4:
        closeCover(Mueve1);
        closeCover(Mueve2);
        reveal(true, Mueve3, step);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        closeCover(Cover(step - 3));
        reveal(true, Cover(step - 2), step);
        break;
    case LastStep:
        closeCover(Mueve7);
        m_arrowEnabled = false;
        m_stepTimer = false;
        break;
    }
}

void DegreeAnimationModel::tickSentence()
{
    if (!m_sentenceTimer)
        return;
    m_sentenceWidth += 2;
    if (m_sentenceWidth > SentenceLimit)
        m_sentenceTimer = false;
}

void DegreeAnimationModel::advance()
{
    if (!m_arrowEnabled)
        return;
    m_stepTimer = true;
    m_step = qMin(m_step + 1, LastStep);
}

void DegreeAnimationModel::finish()
{
    m_shown = false;
    m_arrowEnabled = true;
    m_stepTimer = false;
    m_sentenceTimer = false;
}
