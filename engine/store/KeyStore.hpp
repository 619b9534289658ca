#pragma once
#include <string>
#include <string_view>

namespace furrow {

// The saved key-value store of the current engine. Reads come from memory and see every write at once;
// the writes of one frame reach the disk together, in one transaction, when the frame ends.
struct KeyStore {
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetText(std::string_view key, std::string_view def = "");
    // GetText(key, def) == text, without building the string.
    static bool TextIs(std::string_view key, std::string_view text, std::string_view def = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
};

}  // namespace furrow
