// BackKeyWindow: a window that the back key (Android's back button, Escape on the desktop)
// closes. The key goes to the top-most such window on screen, which closes itself the way its
// own close button does; what a scene does with the key when no window is open is its owner's
// business (the day opens its pause window).
#pragma once

namespace engine {
class Node;
}

class BackKeyWindow {
public:
    virtual ~BackKeyWindow() = default;

    // Whether the window is in front of the player now (a panel kept hidden is not).
    virtual bool BackKeyShown() const = 0;
    // Closes the window as its close button does; nothing while it is closing already.
    virtual void BackKeyClose() = 0;

    // The window drawn last (so on top of the others) below root that is shown, with every
    // ancestor visible; null when there is none.
    static BackKeyWindow* TopMost(engine::Node* root);
};
