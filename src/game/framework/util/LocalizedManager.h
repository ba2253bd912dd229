#pragma once

#include "game/Engine.h"

#include <span>
#include <string>
#include <string_view>

namespace liftora {

struct LocalizationCode {
    std::string_view code;
    std::string_view name; ///< In the language itself.
};

enum class TextStyle { Normal, ToLower, ToUpper };

/// Shows on its object's label the text of a key, and follows the language.
class UILocalizedText : public Component {
public:
    std::string key;
    TextStyle textStyle = TextStyle::Normal;

    void SetKey(std::string_view value);
    /// Shows a text in the label's style.
    void SetText(std::string_view value);

private:
    void OnEnable() override;
};

/// Picks the language (the stored choice, else the device's), loads its table from "Languages/<code>.json" and answers
/// lookups by key.
class LocalizedManager : public Component {
public:
    static inline Ref<LocalizedManager> instance; ///< The first one made.
    static inline PerRun<Signal<bool>> onSetLocalized; ///< A table has been loaded.

    Ref<Label> currentName; ///< Optional; shows the language's name.
    bool dontDestroyOnLoad = true;
    bool loadAtStart = true;

    static std::span<const LocalizationCode> Languages();
    /// The code of the language that is loaded.
    static const std::string& StringCode();
    /// Its entry, or null before one is loaded.
    static const LocalizationCode* Current();
    static bool HasTable();

    /// "..." while there is no table; for a missing key, the key without "base_". `go` only names the asker in the log.
    static std::string Key(std::string_view key, const Object* go = nullptr);

    /// Stores the choice and loads it. An empty code is the device's language.
    static void SetLocalized(std::string code);
    /// An empty name is the stored choice. A language without a file falls back to English.
    static void LoadLocalized(std::string fileName);
    static void NextLanguage(int next);
    /// Reads every language's table, so that a bad one stops the launch rather than the switch to it. A language
    /// without a file is left out: it falls back to English.
    static void CheckTables();

    static void UpdateAllText();
    static void UpdateText(UILocalizedText& ui);

private:
    void Awake() override;
    void Start() override;
};

} // namespace liftora
