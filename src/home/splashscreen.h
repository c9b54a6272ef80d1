#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QProgressBar;

// The splash shown while the screens are created: the girl picture, the
// program's name and a progress bar. It never becomes the main window and is
// closed by the first home screen shown.
class TBienvenida : public QWidget
{
    Q_OBJECT
public:
    explicit TBienvenida(const QImage &girl, QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QProgressBar *ProgressBar1;
};
