#pragma once

// A screen whose widgets are built the first time they are needed (shown,
// asked for a component, called by name) rather than when the screen is
// created. Loading its files and preparing its tables stays in creation.
class DeferredScreen
{
public:
    virtual ~DeferredScreen() = default;

    // Builds the widgets once; later calls do nothing.
    void ensureBuilt()
    {
        if (m_built)
            return;
        m_built = true;
        buildWidgets();
    }

protected:
    virtual void buildWidgets() = 0;
    // The widgets exist (ensureBuilt() has run).
    bool built() const { return m_built; }

private:
    bool m_built = false;
};
