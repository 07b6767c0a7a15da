/*
 * Both factories hand out an autoreleased listener, so a caller that wants to keep it must retain
 * it.
 */
#include "engine/runtime/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return makeAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return makeAutoreleased<EventListenerTouchAllAtOnce>();
}

} // namespace engine
