#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream(stderr) << "tramvel13_14: working folder " << QDir::currentPath() << "\n";
    return 0;
}
