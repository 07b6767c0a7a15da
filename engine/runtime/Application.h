// The application object: the one place where the game meets the platform's life cycle. The
// platform (desktop main, Android start hook, test harness) makes the game's subclass, asks it
// for the drawing-context attributes before it makes a view, calls launch once, then background
// and foreground as the app leaves and returns.
#pragma once

#include <functional>
#include <string>

namespace engine {

class View;

struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class Application {
public:
    // The newest application object becomes the instance; deleting it clears the instance.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Called before the view exists: the game passes its attributes to setContextAttributes.
    virtual void initContextAttributes() = 0;
    // Called once when the app has launched; false would make the platform quit.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setContextAttributes(const ContextAttributes& attributes);
    static ContextAttributes getContextAttributes();

    // How the platform makes its view (a window on the desktop, a headless view in tests). The
    // default makes a headless view of the default frame size.
    using ViewFactory = std::function<View*(const std::string& name)>;
    static void setViewFactory(ViewFactory factory);
    // An autoreleased view made by the installed factory.
    static View* createView(const std::string& name);
};

} // namespace engine
