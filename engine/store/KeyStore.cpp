/*
 * Forwards static calls to the current engine's store and reports writes and deletes to that
 * engine's trace. Reads pass straight through. A setter fetches the old value, writes the new one,
 * then emits an event that says whether anything changed. Every call goes through
 * Engine::Current(), so an engine must be current.
 */
#include "engine/store/KeyStore.hpp"

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/store/Store.hpp"

namespace furrow {
namespace {

Store& S() { return Engine::Current()->store(); }

// Emits one write event stamped with the engine's now(); shown is the value as display text.
void Traced(std::string_view key, const std::string& shown, bool changed) {
    Engine* e = Engine::Current();
    if (e->trace().Listening()) e->trace().Emit(TraceEvent{TraceKind::KeyWritten, e->now(), key, shown, 0, changed, nullptr});
}

}  // namespace

int KeyStore::GetInt(std::string_view key, int def) { return S().GetInt(key, def); }
float KeyStore::GetFloat(std::string_view key, float def) { return S().GetFloat(key, def); }
std::string KeyStore::GetText(std::string_view key, std::string_view def) { return S().GetText(key, def); }
bool KeyStore::TextIs(std::string_view key, std::string_view text, std::string_view def) {
    return S().TextIs(key, text, def);
}
bool KeyStore::Has(std::string_view key) { return S().Has(key); }

void KeyStore::SetInt(std::string_view key, int value) {
    // Read before the write, which would replace it. A kind change counts too: Int 1 over Float
    // 1.0 is changed, Int 1 over Int 1 is not.
    const auto old = S().Get(key);
    const bool changed = !old || old->kind != ValueKind::Int || old->i != value;
    S().SetInt(key, value);
    // Asked before formatting, so an untraced write builds no string.
    if (Engine::Current()->trace().Listening()) Traced(key, fmt::format("{}", value), changed);
}

void KeyStore::SetFloat(std::string_view key, float value) {
    const auto old = S().Get(key);
    const bool changed = !old || old->kind != ValueKind::Float || old->f != value;
    S().SetFloat(key, value);
    if (Engine::Current()->trace().Listening()) Traced(key, fmt::format("{}", value), changed);
}

void KeyStore::SetText(std::string_view key, std::string_view value) {
    const auto old = S().Get(key);
    const bool changed = !old || old->kind != ValueKind::Text || old->s != value;
    S().SetText(key, value);
    if (Engine::Current()->trace().Listening()) Traced(key, fmt::format("\"{}\"", value), changed);
}

void KeyStore::Delete(std::string_view key) {
    S().Delete(key);
    Engine* e = Engine::Current();
    // Sent whether or not the key existed.
    if (e->trace().Listening()) e->trace().Emit(TraceEvent{TraceKind::KeyDeleted, e->now(), key, {}, 0, true, nullptr});
}

void KeyStore::DeleteAll() {
    S().DeleteAll();
    Engine* e = Engine::Current();
    // One event stands for the whole clear, not one per key.
    if (e->trace().Listening()) e->trace().Emit(TraceEvent{TraceKind::KeyDeleted, e->now(), "", {}, 0, true, nullptr});
}

}  // namespace furrow
