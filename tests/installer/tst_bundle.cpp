#include "installer/installer.h"
#include "launcher/launcher.h"
#include "startup/guidefiles.h"
#include "startup/initialisation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Installs the self-extracting installer made in a fresh build folder into a
// temporary home, and checks the installation against the files the guide
// reads, then a second installation over the first.
class BundleTest : public QObject
{
    Q_OBJECT
private:
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What a tool prints, or nothing when it cannot run.
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        p.start(program, arguments);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QString();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    // The libraries a program or module is linked to, by name.
    static QStringList needed(const QString &file)
    {
        static const QRegularExpression line(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
        QStringList names;
        for (const QString &l : run(QStringLiteral("readelf"), {QStringLiteral("-d"), file}).split('\n')) {
            const QRegularExpressionMatch m = line.match(l);
            if (m.hasMatch())
                names << m.captured(1);
        }
        return names;
    }

    // The installed package that owns a library file, without its architecture.
    static QString owner(const QString &path)
    {
        static QHash<QString, QString> known;
        if (const auto it = known.constFind(path); it != known.constEnd())
            return *it;
        QStringList tries{path};
        if (path.startsWith(QLatin1String("/usr/")))
            tries << path.mid(4);
        else
            tries << QStringLiteral("/usr") + path;
        for (const QString &p : tries) {
            const QString out = run(QStringLiteral("dpkg-query"), {QStringLiteral("-S"), p});
            if (!out.isEmpty())
                return known[path] = out.section(QLatin1Char(':'), 0, 0).trimmed();
        }
        return QString();
    }

    // The packages of the README's line for a school computer.
    static QSet<QString> readmePackages()
    {
        for (const QString &l : QString::fromUtf8(readAll(QStringLiteral(README_PATH))).split('\n')) {
            const QString t = l.trimmed();
            if (!t.startsWith(QLatin1String("sudo apt-get install ")))
                continue;
            QSet<QString> packages;
            for (const QString &word : t.mid(21).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (!word.startsWith(QLatin1Char('-')))
                    packages.insert(word);
            }
            return packages;
        }
        return {};
    }

    // Installs the bundle into `home`; the installation folder.
    static QString install(const QTemporaryDir &home)
    {
        trint::InstallerPaths paths;
        paths.home = home.path();
        paths.desktop = home.filePath("Escritorio");
        paths.programs = home.filePath("applications");
        paths.archive = TRAMVEL_BUNDLE;
        const QString folder = home.filePath("Mis documentos/Tramvel13_14");
        const trint::InstallOutcome out = trint::Installer(paths).install(folder);
        return out.kind == trint::InstallOutcome::Installed ? folder : QString();
    }

private slots:
    void installsEveryFileTheGuideReads()
    {
        QVERIFY(QFileInfo(TRAMVEL_BUNDLE).isExecutable());
        QTemporaryDir tmp;
        trint::InstallerPaths paths;
        paths.home = tmp.path();
        paths.desktop = tmp.filePath("Escritorio");
        paths.programs = tmp.filePath("applications");
        paths.archive = TRAMVEL_BUNDLE;
        const QString folder = tmp.filePath("Mis documentos/Tramvel13_14");

        const trint::InstallOutcome out = trint::Installer(paths).install(folder);
        QVERIFY2(out.kind == trint::InstallOutcome::Installed, qPrintable(out.message));
        QVERIFY2(out.warnings.isEmpty(), qPrintable(out.message));
        QCOMPARE(out.shortcuts.size(), 2);

        // Every file the guide reads, the maze's picture collections among them.
        QStringList missing;
        for (const QString &name : guidefiles::installation()) {
            const QFileInfo installed(folder + '/' + name);
            if (!installed.isFile() || installed.size() == 0)
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable("missing or empty: " + missing.join(", ")));
        // With Maze=S the installed guide's start-up takes the maze game.
        QVERIFY(mazeGamePossible(QDir(folder), 9));
        // The programs, the modules, the launcher and the shortcuts' icon.
        for (const char *program : {"tramvel13_14", "Acceso_al_Tramvel"})
            QVERIFY2(QFileInfo(folder + '/' + program).isExecutable(), program);
        for (const char *file : {"libtramvel_sound.so", "libtramvel_charts.so", "tramvel13_14.svg"})
            QVERIFY2(QFileInfo(folder + '/' + file).size() > 0, file);
        QCOMPARE(findGuideFolder(folder), folder);

        // And everything else the build wrote into the installation folder.
        const QDir source(BUNDLE_INSTALL_DIR);
        QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString rel = source.relativeFilePath(it.next());
            QCOMPARE(QFileInfo(folder + '/' + rel).size(), it.fileInfo().size());
            ++files;
        }
        qInfo("%d files of the installation folder installed", files);

        // Again, over the first installation: the centre's settings stay.
        const QByteArray centre = "[installation]\nCentreName=IES Río Ebro (Tudela)\nLanguage=1\nMaze=S\n";
        QFile ini(folder + "/tramvel.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(centre);
        ini.close();
        const trint::InstallOutcome again = trint::Installer(paths).install(folder);
        QVERIFY2(again.kind == trint::InstallOutcome::Installed, qPrintable(again.message));
        QVERIFY(again.message.contains("Se ha conservado la configuración del centro"));
        QCOMPARE(readAll(folder + "/tramvel.ini"), centre);
    }

    // What a teacher carries: small, without symbols or debug information,
    // and needing no library the README's package line leaves out. The
    // installer needs only Qt Widgets and the archive library.
    void programsAreStrippedAndTheReadmeListsTheirPackages()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty())
            QSKIP("readelf and dpkg-query are needed");
        const qint64 size = QFileInfo(TRAMVEL_BUNDLE).size();
        qInfo("TrInt-setup: %lld bytes", size);
        QVERIFY2(size < 15 * 1024 * 1024, qPrintable(QString::number(size)));

        QTemporaryDir home;
        const QString folder = install(home);
        QVERIFY(!folder.isEmpty());
        QStringList programs{QStringLiteral(TRAMVEL_BUNDLE)};
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly) &&
                f.read(4) ==
                    QByteArray("\x7f"
                               "ELF"))
                programs << path;
        }
        for (const char *name :
            {"tramvel13_14", "tramvel_web", "libtramvel_sound.so", "libtramvel_charts.so", "Acceso_al_Tramvel"})
            QVERIFY2(programs.contains(folder + '/' + name), name);

        const QSet<QString> listed = readmePackages();
        QVERIFY(listed.contains("libqt6widgets6"));
        // The C and C++ runtime: on every system, apt itself is built on it.
        const QSet<QString> everywhere{"libc6", "libgcc-s1", "libstdc++6"};
        QStringList unlisted;
        for (const QString &program : std::as_const(programs)) {
            const QString sections =
                run(QStringLiteral("readelf"), {QStringLiteral("-S"), QStringLiteral("-W"), program});
            QVERIFY(!sections.isEmpty());
            QVERIFY2(!sections.contains(".debug_") && !sections.contains(".symtab"), qPrintable(program));

            const QStringList libraries = needed(program);
            QVERIFY2(!libraries.isEmpty(), qPrintable(program));
            QHash<QString, QString> paths; // name -> file, as the loader finds them
            static const QRegularExpression found(QStringLiteral("^\\s*(\\S+) => (/\\S+)"));
            for (const QString &l : run(QStringLiteral("ldd"), {program}).split('\n')) {
                const QRegularExpressionMatch m = found.match(l);
                if (m.hasMatch())
                    paths.insert(m.captured(1), m.captured(2));
            }
            for (const QString &library : libraries) {
                // The dynamic loader itself, which ldd names without a path.
                if (library.startsWith(QLatin1String("ld-linux")))
                    continue;
                const QString package = owner(paths.value(library));
                QVERIFY2(!package.isEmpty(), qPrintable(program + ": " + library + " belongs to no package"));
                if (!listed.contains(package) && !everywhere.contains(package))
                    unlisted << QFileInfo(program).fileName() + ": " + library + " (" + package + ")";
            }
            if (program == QLatin1String(TRAMVEL_BUNDLE)) {
                QStringList extra;
                for (const QString &library : libraries) {
                    static const QRegularExpression allowed(QStringLiteral(
                        "^(lib(Qt6Widgets|Qt6Gui|Qt6Core|minizip|stdc\\+\\+|gcc_s|c|m)|ld-linux[^.]*)\\.so\\."));
                    if (!allowed.match(library).hasMatch())
                        extra << library;
                }
                QVERIFY2(extra.isEmpty(), qPrintable("the installer needs " + extra.join(", ")));
            }
            // Qt Charts and the Qt OpenGL libraries it pulls in are the charts
            // module's alone: the guide's start does not load them.
            if (program == folder + QLatin1String("/tramvel13_14")) {
                static const QRegularExpression chartsOnly(
                    QStringLiteral("^libQt6(Charts|OpenGL|OpenGLWidgets)\\.so\\."));
                QVERIFY2(libraries.filter(chartsOnly).isEmpty(), qPrintable(libraries.join(", ")));
            }
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable("not in the README's line: " + unlisted.join("; ")));
    }
};

QTEST_APPLESS_MAIN(BundleTest)
#include "tst_bundle.moc"
