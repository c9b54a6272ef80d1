// tramvel_datac: compiles the readable data folder into the installation
// folder, or fails with one line per fault (file:line: what is wrong).
//   tramvel_datac <data folder> <installation folder> [stamp file]
// or draws the main menu's fixed art for the program (screenkit/menuartfile.h):
//   tramvel_datac --menu-art <data/menu folder> <output folder>
#include "datac/datacompiler.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (args.size() == 4 && args[1] == QLatin1String("--menu-art")) {
        datac::Report report;
        const bool ok = datac::writeMenuArt(args[2], args[3], report);
        for (const datac::Problem &p : report.errors())
            err << p.toString() << '\n';
        return ok ? 0 : 1;
    }
    if (args.size() < 3) {
        err << "usage: tramvel_datac <data folder> <installation folder> [stamp file]\n";
        return 2;
    }
    datac::Report report;
    const bool ok = datac::compile(args[1], args[2], report);
    for (const QString &note : report.notes())
        out << "datac: note: " << note << '\n';
    out.flush();
    for (const datac::Problem &p : report.errors())
        err << (p.file.contains(QLatin1Char('/')) ? "data/" : "installation folder: ") << p.toString() << '\n';
    if (!ok) {
        err << "datac: " << report.errors().size() << " fault(s); the installation folder was not written\n";
        return 1;
    }
    if (args.size() > 3) {
        QFile stamp(args[3]);
        if (stamp.open(QIODevice::WriteOnly))
            stamp.write("ok\n");
    }
    return 0;
}
