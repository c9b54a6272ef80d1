#include "installer/installer.h"
#include "installer/installerwindow.h"
#include "platform/uifonts.h"
#include "platform/uitranslation.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Instala el Tramvel"));
    uifonts::installFontSubstitutions();
    uitranslation::installSpanishTranslations();
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));

    const trint::Installer installer(trint::InstallerPaths::fromSystem());
    QtTrIntDialogs dialogs;
    TfmMain fmMain(installer, dialogs);
    fmMain.show();
    return app.exec();
}
