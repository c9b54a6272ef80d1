#pragma once

// The entry flags that openers set before they show a screen, and the
// screens read when they are shown.
struct NavigationState
{
    bool FromAssistant = false;      // the section was opened from the assistant
    bool HeliIntroPending = true;    // the intermediate screen still plays its helicopter intro
    bool QuestionnaireMode = false;  // the intermediate screen opens on its questionnaire
    bool GmIntroMode = false;        // the intermediate screen opens with its intro
    bool TitlesMode = false;         // the initial-training screen opens on its titles
    bool PlacesMode = false;         // ... or on its places
    bool FromItineraries = false;

    // Sets the flag called `name`; false for a name that is no flag.
    bool set(const char *name, bool value);

    // The one set of flags of the running guide.
    static NavigationState &shared();
};
