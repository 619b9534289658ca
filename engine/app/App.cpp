/*
 * Forwards each request to the current engine and holds no state itself. An engine must be
 * current, since the pointer is used unchecked.
 */
#include "engine/app/App.hpp"

namespace furrow {

void App::OpenUrl(std::string_view url) {
    Engine* e = Engine::Current();
    e->openedUrls().emplace_back(url);
    if (e->trace().Listening()) e->trace().Emit(TraceEvent{TraceKind::UrlOpened, e->now(), url, {}, 0, true, nullptr});
}

void App::Quit() { Engine::Current()->RequestQuit(); }
furrow::Platform App::Platform() { return Engine::Current()->config().platform; }
// Before "::" the lookup skips functions, so Platform::Android names the enum, while Platform()
// calls the member.
bool App::OnPhone() { return Platform() == Platform::Android; }
std::string App::Identifier() { return Engine::Current()->config().appIdentifier; }
void App::SetScreenSleep(ScreenSleep mode) { Engine::Current()->screenSleep = mode; }
ScreenSleep App::ScreenSleepMode() { return Engine::Current()->screenSleep; }

}  // namespace furrow
