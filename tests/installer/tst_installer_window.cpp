#include "installer/installerwindow.h"
#include "zipfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct FakeDialogs : TrIntDialogs
{
    QStringList messages;
    QStringList errors;
    QStringList browseCaptions;
    QStringList browseStarts;
    std::optional<QString> pick;

    void showMessage(QWidget *, const QString &text) override { messages << text; }
    void showError(QWidget *, const QString &text) override { errors << text; }
    std::optional<QString> browseFolder(QWidget *, const QString &caption, const QString &start) override
    {
        browseCaptions << caption;
        browseStarts << start;
        return pick;
    }
};

// A click as the user gives it: on the top-level window, at the middle of
// `widget` in window coordinates, so Qt routes it.
void click(QWidget *widget)
{
    QWidget *top = widget->window();
    QVERIFY(QTest::qWaitForWindowExposed(top));
    const QPoint at = widget->mapTo(top, widget->rect().center());
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

class TrIntWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithDefaultFolder()
    {
        trint::InstallerPaths paths;
        paths.documents = "/home/ana/Documents";
        const trint::Installer installer(paths);
        FakeDialogs dialogs;
        TfmMain form(installer, dialogs);
        form.show();
        QCOMPARE(form.windowTitle(), QString("El Tramvel"));
        QCOMPARE(form.Label1->text(), QString("Curso 2013/14"));
        // The documents folder by its real name.
        QCOMPARE(form.Label3->text(),
            QString("Tramvel se instalará en Documents.\n"
                    "Pero puede elegir otro lugar..."));
        QCOMPARE(form.EditFiche->text(), QString("/home/ana/Documents/Tramvel13_14"));
        QCOMPARE(form.Panel1->palette().color(QPalette::Window), QColor(255, 239, 206));
        // The field shows where the folder starts.
        QCOMPARE(form.EditFiche->cursorPosition(), 0);
        const QRect first = form.EditFiche->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(form.EditFiche->rect().contains(first.center()));
    }

    void browsingStartsAtTheFieldsFolderAndChangesItUnlessCancelled()
    {
        QTemporaryDir tmp;
        trint::InstallerPaths paths;
        paths.home = tmp.path();
        paths.documents = tmp.filePath("Documentos");
        QVERIFY(QDir().mkpath(paths.documents));
        const trint::Installer installer(paths);
        FakeDialogs dialogs;
        TfmMain form(installer, dialogs);
        form.show();
        click(form.button2);
        QCOMPARE(dialogs.browseCaptions, QStringList{"Seleccionar Carpeta ..."});
        // The guide's folder does not exist yet: its deepest existing folder.
        QCOMPARE(dialogs.browseStarts.last(), paths.documents);
        QCOMPARE(form.EditFiche->text(), paths.documents + "/Tramvel13_14");
        dialogs.pick = "/media/usb";
        click(form.button2);
        QCOMPARE(form.EditFiche->text(), QString("/media/usb"));
        form.EditFiche->setText("~/otra/carpeta");
        click(form.button2);
        QCOMPARE(dialogs.browseStarts.last(), tmp.path());
    }

    // However many problems or however long a name, the box fits the screen.
    void messageBoxFitsTheScreen()
    {
        QStringList problems;
        for (int i = 0; i < 200; ++i)
            problems << QString(300, QLatin1Char('n')) + QStringLiteral(": nombre demasiado largo");
        const QString text = QStringLiteral("No se ha podido instalar el Tramvel.\n") +
            trint::Installer::firstAndCount(problems) + QStringLiteral("\nNo se ha copiado ningún fichero.");
        for (const bool error : {false, true}) {
            const auto box = QtTrIntDialogs::messageBox(nullptr, text, error);
            const QSize size = box->sizeHint();
            QVERIFY2(size.width() <= 1024 && size.height() <= 768,
                qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        }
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

        QFile blocker(tmp.filePath("blocker")); // a file where a folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        form.EditFiche->setText(tmp.filePath("blocker/folder"));
        click(form.BotSiguiente);
        QCOMPARE(dialogs.messages, QStringList{"Imposible crear la carpeta."});
        QVERIFY(form.isVisible());
        // A relative folder: said so, and the window stays.
        form.EditFiche->setText("Tramvel13_14");
        click(form.BotSiguiente);
        QVERIFY(dialogs.messages.last().startsWith("Escriba la carpeta completa"));
        dialogs.messages.removeLast();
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
        click(bareForm.BotSiguiente);
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(bareForm.isVisible());
        QVERIFY(!QFileInfo::exists(tmp.filePath("Escritorio/Tramvel13_14.desktop")));

        form.EditFiche->setText(tmp.filePath("Tramvel13_14"));
        click(form.BotSiguiente);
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
        click(form.BotCancelar);
        QVERIFY(!form.isVisible());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(tmp.filePath("Tramvel13_14")));
    }
};

QTEST_MAIN(TrIntWindowTest)
#include "tst_installer_window.moc"
