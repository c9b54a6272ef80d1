#include "installer/installerwindow.h"
#include "zipfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct FakeDialogs : TrIntDialogs
{
    QStringList messages;
    QStringList errors;
    QStringList browseCaptions;
    std::optional<QString> pick;

    void showMessage(QWidget *, const QString &text) override { messages << text; }
    void showError(QWidget *, const QString &text) override { errors << text; }
    std::optional<QString> browseFolder(QWidget *, const QString &caption) override
    {
        browseCaptions << caption;
        return pick;
    }
};

} // namespace

class TrIntWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithDefaultFolder()
    {
        trint::InstallerPaths paths;
        paths.documents = "/home/ana/Documentos";
        const trint::Installer installer(paths);
        FakeDialogs dialogs;
        TfmMain form(installer, dialogs);
        QCOMPARE(form.windowTitle(), QString("El Tramvel"));
        QCOMPARE(form.Label1->text(), QString("Curso 2013/14"));
        QCOMPARE(form.Label3->text(), QString("Tramvel se instalará en Mis Documentos.\n"
                                              "Pero puede elegir otro lugar..."));
        QCOMPARE(form.EditFiche->text(), QString("/home/ana/Documentos/Tramvel13_14"));
        QCOMPARE(form.Panel1->palette().color(QPalette::Window), QColor(255, 239, 206));
    }

    void browsingChangesFolderUnlessCancelled()
    {
        const trint::Installer installer({});
        FakeDialogs dialogs;
        TfmMain form(installer, dialogs);
        QTest::mouseClick(form.button2, Qt::LeftButton);
        QCOMPARE(dialogs.browseCaptions, QStringList{"Seleccionar Carpeta ..."});
        QCOMPARE(form.EditFiche->text(), QString("Tramvel13_14"));
        dialogs.pick = "/media/usb";
        QTest::mouseClick(form.button2, Qt::LeftButton);
        QCOMPARE(form.EditFiche->text(), QString("/media/usb"));
    }

    void installingReportsAndEndsOnlyOnSuccess()
    {
        QTemporaryDir tmp;
        trint::InstallerPaths paths;
        paths.desktop = tmp.filePath("Escritorio");
        paths.programs = tmp.filePath("applications");
        paths.archive = tmp.filePath("setup");
        QVERIFY(writeZip(paths.archive, {{"tramvel13_14", "p", 0100755}}, programPrefix()));
        const trint::Installer installer(paths);
        FakeDialogs dialogs;
        TfmMain form(installer, dialogs);
        form.show();

        QFile blocker(tmp.filePath("blocker"));   // a file where a folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        form.EditFiche->setText(tmp.filePath("blocker/folder"));
        QTest::mouseClick(form.BotSiguiente, Qt::LeftButton);
        QCOMPARE(dialogs.messages, QStringList{"Imposible crear la carpeta."});
        QVERIFY(form.isVisible());

        // A program without an archive: an error, and the window stays.
        trint::InstallerPaths bare = paths;
        bare.archive = tmp.filePath("bare");
        {
            QFile program(bare.archive);
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.write(programPrefix());
        }
        const trint::Installer bareInstaller(bare);
        TfmMain bareForm(bareInstaller, dialogs);
        bareForm.show();
        bareForm.EditFiche->setText(tmp.filePath("bare-folder"));
        QTest::mouseClick(bareForm.BotSiguiente, Qt::LeftButton);
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(bareForm.isVisible());
        QVERIFY(!QFileInfo::exists(tmp.filePath("Escritorio/Tramvel13_14.desktop")));

        form.EditFiche->setText(tmp.filePath("Tramvel13_14"));
        QTest::mouseClick(form.BotSiguiente, Qt::LeftButton);
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages.last().startsWith("Instalación finalizada."));
        QVERIFY(QFileInfo::exists(tmp.filePath("Tramvel13_14/tramvel13_14")));
        QVERIFY(!form.isVisible());
    }

    void cancelClosesWithoutChanges()
    {
        QTemporaryDir tmp;
        trint::InstallerPaths paths;
        paths.documents = tmp.path();
        const trint::Installer installer(paths);
        FakeDialogs dialogs;
        TfmMain form(installer, dialogs);
        form.show();
        QTest::mouseClick(form.BotCancelar, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(tmp.filePath("Tramvel13_14")));
    }
};

QTEST_MAIN(TrIntWindowTest)
#include "tst_installer_window.moc"
