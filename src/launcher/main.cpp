#include "launcher/launcher.h"

#include <QDir>

// Acceso_al_Tramvel: starts the guide lying in "tramvel13_14" below the
// current folder and ends at once, silently whatever happened.
int main()
{
    launchGuide(QDir::currentPath());
    return 0;
}
