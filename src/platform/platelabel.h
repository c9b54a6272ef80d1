#pragma once

#include <QColor>
#include <QLabel>

// A label whose lines stand on a plate just their size, so that they read
// over pictures, frames and bars behind them. An empty label shows nothing.
class PlateLabel : public QLabel
{
public:
    explicit PlateLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
    }
    void setPlate(const QColor &plate)
    {
        m_plate = plate;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_plate{255, 255, 255, 210};
};
