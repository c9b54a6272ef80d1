// dxgpack: builds the maze game's two picture collections from their lists.
//   dxgpack <sprites folder> <output folder>
// reads <sprites folder>/segdxg1.txt and biblio.txt and writes
// <output folder>/segdxg1.DXG and biblio.DXG.

#include "dxgpack/dxgart.h"
#include "platform/dxgfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: dxgpack <sprites folder> <output folder>\n";
        return 2;
    }
    const QDir in(args[1]), out(args[2]);
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err << "dxgpack: cannot create " << out.path() << "\n";
        return 1;
    }
    for (const char *base : {"segdxg1", "biblio"}) {
        const QString list = in.filePath(QString::fromLatin1(base) + QStringLiteral(".txt"));
        PictureCollection collection;
        QString error;
        if (!dxgart::paintFromList(list, collection, &error)) {
            err << "dxgpack: " << list << ": " << error << "\n";
            return 1;
        }
        const QString target = out.filePath(QString::fromLatin1(base) + QStringLiteral(".DXG"));
        if (!collection.save(target, &error)) {
            err << "dxgpack: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
