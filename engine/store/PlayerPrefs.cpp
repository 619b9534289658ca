/*
 * Offers the current engine's store as static calls and traces each write and delete. Getters hand
 * the caller's default on to the store. Setters compare with the old value before writing, so the
 * event sent afterwards can tell a real change from a repeat. An engine must be current for each
 * call, since both the store and the trace are reached through it.
 */
#include "engine/store/PlayerPrefs.hpp"

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/store/Store.hpp"

namespace furrow {
namespace {

Store& S() { return Engine::Current()->store(); }

// Sends the write event, stamped with the engine's time().
void Traced(std::string_view key, const std::string& shown, bool changed) {
    Engine* e = Engine::Current();
    if (e->trace().Listening()) e->trace().Emit(TraceEvent{TraceKind::KeyWritten, e->time(), key, shown, 0, changed, nullptr});
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) { return S().GetInt(key, def); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return S().GetFloat(key, def); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) { return S().GetString(key, def); }
bool PlayerPrefs::HasKey(std::string_view key) { return S().HasKey(key); }

void PlayerPrefs::SetInt(std::string_view key, int value) {
    const auto old = S().Get(key);
    // A missing key, another kind or another number each count as a change.
    const bool changed = !old || old->kind != ValueKind::Int || old->i != value;
    S().SetInt(key, value);
    if (Engine::Current()->trace().Listening()) Traced(key, fmt::format("{}", value), changed);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    const auto old = S().Get(key);
    const bool changed = !old || old->kind != ValueKind::Float || old->f != value;
    S().SetFloat(key, value);
    if (Engine::Current()->trace().Listening()) Traced(key, fmt::format("{}", value), changed);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    const auto old = S().Get(key);
    const bool changed = !old || old->kind != ValueKind::Text || old->s != value;
    S().SetString(key, value);
    // Text is shown in quotes, so the text 5 and the number 5 look different in a trace.
    if (Engine::Current()->trace().Listening()) Traced(key, fmt::format("\"{}\"", value), changed);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    S().DeleteKey(key);
    Engine* e = Engine::Current();
    // Reported as a change even if the key was absent.
    if (e->trace().Listening()) e->trace().Emit(TraceEvent{TraceKind::KeyDeleted, e->time(), key, {}, 0, true, nullptr});
}

void PlayerPrefs::DeleteAll() {
    S().DeleteAll();
    Engine* e = Engine::Current();
    // A single event covers all the keys.
    if (e->trace().Listening()) e->trace().Emit(TraceEvent{TraceKind::KeyDeleted, e->time(), "", {}, 0, true, nullptr});
}

}  // namespace furrow
