#pragma once

#include <QLabel>
#include <QString>
#include <QTextLayout>

// A one-line label for running text: each new text is the last one turned
// by a character or more (the first ones moved to the end). The line is laid
// out once, twice over, and a turn only moves it: no new layout, and nothing
// but the label's own rectangle is repainted. A text that is not a turn of
// the last one is laid out anew. It draws what a plain label would.
class MarqueeLabel : public QLabel
{
public:
    explicit MarqueeLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // How many characters `shown` is `m_base` turned by; -1 when it is not.
    int turnOf(const QString &shown) const;
    void layOut(const QString &base);

    QString m_base;
    QTextLayout m_line; // m_base twice over
    int m_turn = 0;
    bool m_laidOut = false;
};
