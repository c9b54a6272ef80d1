#pragma once

#include <QColor>
#include <QFrame>

// A panel of PanelColour laid over what lies behind it: translucency 0 is
// opaque, 255 fully clear (the selection panel uses 170). Its children
// paint as usual on top.
class GlassPanel : public QFrame
{
    Q_OBJECT
public:
    explicit GlassPanel(
        QWidget *parent = nullptr, const QColor &colour = QColor(249, 209, 183), int translucency = 100);

    int translucency() const { return m_translucency; }
    void setTranslucency(int value);
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_translucency;
};
