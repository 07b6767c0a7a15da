/*
 * Keeps the process-wide application pointer, the drawing-context attributes and the view factory.
 * The reset at the end restores the attributes and the factory to their defaults but leaves the
 * application pointer alone.
 */
#include "engine/runtime/Application.h"

#include "engine/base/GlobalReset.h"
#include "engine/runtime/View.h"

namespace engine {

namespace {

Application* instance = nullptr;
ContextAttributes contextAttributes;

// A function-local static is built on first use, so the factory can be set even from another
// file's static initialiser.
Application::ViewFactory& viewFactory() {
    static Application::ViewFactory factory;
    return factory;
}

} // namespace

Application::Application() {
    instance = this;
}

Application::~Application() {
    // When a newer object has taken over, deleting the older one must not clear the pointer.
    if (instance == this)
        instance = nullptr;
}

Application* Application::getInstance() {
    return instance;
}

void Application::setContextAttributes(const ContextAttributes& attributes) {
    contextAttributes = attributes;
}

ContextAttributes Application::getContextAttributes() {
    return contextAttributes;
}

void Application::setViewFactory(ViewFactory factory) {
    viewFactory() = std::move(factory);
}

View* Application::createView(const std::string& name) {
    if (viewFactory())
        return viewFactory()(name);
    // Reached only with no factory set; a null from a factory is returned as it is.
    return View::create(name);
}

namespace {
void resetApplicationSettings() {
    contextAttributes = {};
    viewFactory() = nullptr;
}
const GlobalReset kReset{ResetStage::Run, "context attributes and view factory", resetApplicationSettings};
} // namespace

} // namespace engine
