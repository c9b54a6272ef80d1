#pragma once

namespace uitranslation {
// Loads Qt's own Spanish texts (standard buttons such as "Sí"/"No", the print
// and file dialogs) for the whole application. Returns false when the
// translation is not installed; Qt's English texts then stay.
bool installSpanishTranslations();
} // namespace uitranslation
