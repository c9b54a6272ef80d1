#include "platform/svgstrip.h"
#include "platform/systempackages.h"
#include "platform/webpaneloader.h"
#include "support/stderrcapture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// When a library of the web viewer or of the sound module is not installed,
// the guide names the package that brings it.
class MissingPackagesTest : public QObject
{
    Q_OBJECT
private slots:
    // First, while Qt has looked for no image plugin yet. A drawing that
    // cannot be read leaves a gap and is named on standard error; without
    // Qt's SVG plugin (its package not installed) the package is named too.
    void aDrawingThatCannotBeReadIsNamed()
    {
        QTemporaryDir folder;
        const QString drawing = folder.filePath(QStringLiteral("dot.svg"));
        QFile file(drawing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4'/></svg>");
        file.close();

        const QStringList pluginFolders = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({folder.path()});
        {
            StderrCapture stderrText;
            QVERIFY(svgstrip::render(drawing, QSize(4, 4)).isNull());
            const QString said = stderrText.text();
            QVERIFY2(said.contains(drawing) && said.contains(QLatin1String("libqt6svg6")), qPrintable(said));
        }
        QCoreApplication::setLibraryPaths(pluginFolders);

        QCOMPARE(svgstrip::render(drawing, QSize(4, 4)).size(), QSize(4, 4));
        const QString gone = folder.filePath(QStringLiteral("gone.svg"));
        StderrCapture stderrText;
        QVERIFY(svgstrip::render(gone).isNull());
        const QString said = stderrText.text();
        QVERIFY2(said.contains(gone) && !said.contains(QLatin1String("libqt6svg6")), qPrintable(said));
    }

    void packageOfALibrary_data()
    {
        QTest::addColumn<QString>("soname");
        QTest::addColumn<QString>("package");
        QTest::newRow("web engine") << "libQt6WebEngineCore.so.6"
                                    << "libqt6webenginecore6";
        QTest::newRow("web widgets") << "libQt6WebEngineWidgets.so.6"
                                     << "libqt6webenginewidgets6";
        QTest::newRow("multimedia") << "libQt6Multimedia.so.6"
                                    << "libqt6multimedia6";
        QTest::newRow("archive") << "libminizip.so.1"
                                 << "libminizip1";
        QTest::newRow("underscore") << "libgcc_s.so.1"
                                    << "libgcc-s1";
        QTest::newRow("plus signs") << "libstdc++.so.6"
                                    << "libstdc++6";
        QTest::newRow("name ending in a digit") << "libavcodec59.so.1"
                                                << "libavcodec59-1";
        QTest::newRow("full version") << "libQt6Core.so.6.4.2"
                                      << "libqt6core6";
        QTest::newRow("zlib") << "libz.so.1"
                              << "zlib1g";
        QTest::newRow("no version") << "libfoo.so"
                                    << "";
        QTest::newRow("not a library") << "tramvel_web"
                                       << "";
    }
    void packageOfALibrary()
    {
        QFETCH(QString, soname);
        QFETCH(QString, package);
        QCOMPARE(systempackages::packageForLibrary(soname), package);
    }

    // The loader's own words, from a program and from a module it cannot load.
    void theLoaderNamesTheMissingLibrary()
    {
        QProcess program;
        program.start(QStringLiteral(PROGRAM_NEEDING_MISSING_LIBRARY), QStringList());
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 127);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(systempackages::missingLibrary(said), QStringLiteral("libtramvelgone.so.3"));

        QLibrary module(QStringLiteral(MODULE_NEEDING_MISSING_LIBRARY));
        QVERIFY(!module.load());
        QCOMPARE(systempackages::missingPackage(module.errorString()), QStringLiteral("libtramvelgone3"));

        QCOMPARE(systempackages::missingLibrary(QStringLiteral("it ended with code 1")), QString());
    }

    // A viewer the loader cannot start: the pane's notice names the package,
    // in the words the screen gives.
    void paneNamesTheMissingPackage()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QStringList asked;
        webpaneloader::Setup setup;
        setup.viewerStopped = QStringLiteral("El visor se ha cerrado.");
        setup.missingPackage = [&asked](const QString &package) {
            asked << package;
            return QStringLiteral("Falta el paquete ") + package;
        };
        std::unique_ptr<WebPane> pane =
            webpaneloader::create(&window, QStringLiteral(PROGRAM_NEEDING_MISSING_LIBRARY), setup);
        QVERIFY(pane);
        pane->widget()->setGeometry(window.rect());
        pane->widget()->show();
        pane->navigate(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        QTRY_VERIFY_WITH_TIMEOUT(pane->noticeShown(), 10000);
        QCOMPARE(asked, QStringList{QStringLiteral("libtramvelgone3")});
        const QList<QLabel *> labels = pane->widget()->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), QStringLiteral("Falta el paquete libtramvelgone3"));
        QVERIFY(labels.first()->isVisible());

        // Without the words for a missing package the pane keeps its general notice.
        std::unique_ptr<WebPane> plain =
            webpaneloader::create(&window, QStringLiteral(PROGRAM_NEEDING_MISSING_LIBRARY));
        QVERIFY(plain);
        QTRY_VERIFY_WITH_TIMEOUT(plain->noticeShown(), 10000);
        QCOMPARE(plain->widget()->findChildren<QLabel *>().size(), 1);
    }
};

QTEST_MAIN(MissingPackagesTest)
#include "tst_missing_packages.moc"
