#pragma once

// The application's hint pause: how long the pointer rests on a control
// before its balloon appears. The main menu, the assistant and the balloon
// window write it; the balloon hint filter reads it.
class HintSettings
{
public:
    static HintSettings &instance();
    int hintPause() const { return m_hintPause; }
    void setHintPause(int milliseconds) { m_hintPause = milliseconds < 0 ? 0 : milliseconds; }

private:
    int m_hintPause = 500;
};
