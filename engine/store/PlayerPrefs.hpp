#pragma once
#include <string>
#include <string_view>

namespace furrow {

// The saved key-value store of the current engine. Reads come from memory; every write goes
// through to disk before it returns.
struct PlayerPrefs {
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save() {}
};

}  // namespace furrow
