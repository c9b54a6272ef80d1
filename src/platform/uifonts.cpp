#include "platform/uifonts.h"

#include <QFont>

namespace uifonts {

void installFontSubstitutions()
{
    // The screens name Arial and Courier New; on this platform their metric
    // twins from Liberation stand in, so layouts measure the same everywhere.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

} // namespace uifonts
