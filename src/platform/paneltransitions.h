#pragma once

class QWidget;

// The panel transitions of the degrees and vocational screens. Each one lays
// a picture over the panel for its duration and then removes it; the screen
// goes on meanwhile (nothing waits), the overlay lets the mouse through, and
// a new transition on the same panel ends the running one at once.
//
// ShowPanelWithTransition(panel, phase): makes the panel visible. Phase 0
// prepares the roll: it keeps the picture the panel's area shows now.
// Phase 1 runs the prepared roll (the new contents unroll downwards over
// the kept picture) and un-prepares it in every case, so callers call phase
// 0, fill the panel, then phase 1.
//
// ShowPanelWithWipe(panel): keeps the picture behind the panel, makes it
// visible and wipes its new contents in downwards with a soft band 80 px
// high.
void ShowPanelWithTransition(QWidget *panel, int phase);
void ShowPanelWithWipe(QWidget *panel);

namespace transitions {

// Durations in milliseconds (roll and wipe 1000 by default); 0 shows the
// panel at once without any overlay (the tests use 0).
void setDuration(int milliseconds);
int duration();
// Whether a roll is prepared (between phase 0 and phase 1).
bool rollPrepared();
// The overlay running over `panel`, or null.
QWidget *runningOverlay(const QWidget *panel);

} // namespace transitions
