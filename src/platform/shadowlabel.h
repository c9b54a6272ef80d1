#pragma once

#include <QColor>
#include <QLabel>

// A label whose text carries a shadow: the text is drawn once in the shadow
// colour, moved right and down by the shadow size, then in the font colour.
// Transparent unless given a fill.
class ShadowLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget *parent = nullptr);

    void setShadowColour(const QColor &colour);
    QColor shadowColour() const { return m_shadow; }
    void setShadowSize(int pixels);
    int shadowSize() const { return m_size; }
    void setFontColour(const QColor &colour);
    QColor fontColour() const { return m_fontColour; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_shadow = Qt::white;
    QColor m_fontColour = Qt::black;
    int m_size = 1;
};
