/*
 * Passes application and screen requests to the current engine, which holds all the state. The
 * engine must exist before any of these calls.
 */
#include "engine/app/Application.hpp"

namespace furrow {

void Application::OpenURL(std::string_view url) {
    Engine* e = Engine::Current();
    e->openedUrls().emplace_back(url);
    if (e->trace().Listening()) e->trace().Emit(TraceEvent{TraceKind::UrlOpened, e->time(), url, {}, 0, true, nullptr});
}

void Application::Quit() { Engine::Current()->RequestQuit(); }
RuntimePlatform Application::platform() { return Engine::Current()->config().platform; }
bool Application::isMobilePlatform() { return platform() == RuntimePlatform::Android; }
std::string Application::identifier() { return Engine::Current()->config().appIdentifier; }

int Screen::sleepTimeout() { return Engine::Current()->sleepTimeout; }
// Stored as given, so the negative SleepTimeout constants come back unchanged, such as -1 for
// NeverSleep.
void Screen::SetSleepTimeout(int value) { Engine::Current()->sleepTimeout = value; }

}  // namespace furrow
