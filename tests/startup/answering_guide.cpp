// The guide as the damaged-installation test starts it: the real start-up in
// the current folder, with every message box answered at once and reported
// on standard output ("MESSAGE<TAB>text"), and "HOME" once the home screen
// shows, after which it ends with code 0.
//   answering_guide LOCKFOLDER [ARG1 [ARG2 [ARG3]]]

#include "startup/fontwarmup.h"
#include "startup/programbody.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

class BoxAnswerer : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                std::printf("MESSAGE\t%s\n", box->text().toUtf8().constData());
                std::fflush(stdout);
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    FontWarmUp fonts;
    QApplication app(argc, argv);
    BoxAnswerer answerer;
    app.installEventFilter(&answerer);
    ProgramOptions options;
    options.fonts = &fonts;
    options.guideFolder = QDir::currentPath();
    if (argc > 1)
        options.lockFolder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc && i <= 4; ++i)
        options.arguments.append(QString::fromLocal8Bit(argv[i]));
    options.onHomeShown = [] {
        std::printf("HOME\n");
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    };
    return runTramvel(app, options);
}
