/*
 * Loads one language's texts into a map and hands them to the labels. SetLocalized stores the
 * code, then LoadLocalized empties the map, refills it from the JSON file, fires the signal and
 * refreshes the listed labels. A label joins the list when it is enabled and fetches its text at
 * once, so one that appears after a load needs no separate refresh. Lookups answer "..." until
 * there is both a manager instance and a filled map, although loading itself needs no instance.
 */
#include "game/framework/util/LocalizedManager.h"

#include "engine/device/Device.h"
#include "engine/storage/Assets.h"
#include "engine/storage/JsonField.h"
#include "game/framework/util/Stored.h"
#include "game/framework/util/TextCase.h"

#include <algorithm>

namespace liftora {
namespace {

constexpr std::string_view English = "en-UK";
constexpr std::array<LocalizationCode, 12> languages{{
    {English, "English"},
    {"de-DE", "Deutsch"},
    {"es-ES", "Español"},
    {"fr-FR", "Français"},
    {"id-ID", "Indonesian"},
    {"ja-JP", "日本"},
    {"ko-KR", "한국어"},
    {"pt-BR", "Português"},
    {"ru-RU", "Русский"},
    {"vi-VN", "Tiếng Việt"},
    {"zh-Hans", "中国"},
    {"zh-Hant", "中國"},
}};

constexpr Stored<std::string> Choice{"localize"};

struct LocalizationItem {
    std::string key;
    std::string value;
};

/// One language's file: {"items": [{"key": ..., "value": ...}, ...]}.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    /// Throws, naming the file and the field, when it is bad.
    static LocalizationData Read(const std::string& path)
    {
        LocalizationData data;
        for (const JsonField& item : JsonField::FromAsset(path)["items"].Items())
            data.items.push_back({item["key"].Text(), item["value"].Text()});
        return data;
    }
};

std::string PathOf(std::string_view code)
{
    return fmt::format("Languages/{}.json", code);
}

// Set only after a file has been read whole, so a failed load leaves the previous code here.
PerRun<std::string> stringCode;
PerRun<std::map<std::string, std::string, std::less<>>> localizedData;
PerRun<std::vector<Ref<UILocalizedText>>> uiTextList;

std::string_view DeviceLanguage()
{
    const std::string language = ToLowerCase(ThisDevice().language);
    // Chinese is told apart by script, which the two-letter match below could not do: "zh-TW"
    // contains "tw" and gives "zh-Hant", while "zh-CN" gives "zh-Hans".
    if (language.starts_with("zh")) {
        const auto names = [&language](const char* variant) { return language.find(variant) != language.npos; };
        return names("hant") || names("tw") || names("hk") ? "zh-Hant" : "zh-Hans";
    }
    // Only the language part counts, so "pt-PT" finds "pt-BR"; a language that is not listed, such
    // as "it-IT", gives English.
    const auto match = std::ranges::find_if(languages,
        [&language](const LocalizationCode& entry) { return language.starts_with(entry.code.substr(0, 2)); });
    return match == languages.end() ? English : match->code;
}

std::string Trimmed(const std::string& text)
{
    constexpr const char* Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    // For " ab " the first and last kept positions are 1 and 2, so the length is 2 - 1 + 1 = 2; a
    // text of blanks alone gives an empty one.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace

void UILocalizedText::OnEnable()
{
    const Ref<UILocalizedText> self = this;
    // Dropping its own entry first keeps a label listed once however often it is enabled, and
    // clears out null references on the way.
    std::erase_if(*uiTextList, [&self](const Ref<UILocalizedText>& listed) { return !listed || listed == self; });
    uiTextList->push_back(self);
    LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetKey(std::string_view value)
{
    if (key == value)
        return;
    key = value;
    LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetText(std::string_view value)
{
    auto* uiText = Owner().Get<Label>();
    if (!uiText)
        return;
    if (textStyle == TextStyle::Normal)
        uiText->SetText(value);
    else
        uiText->SetText(textStyle == TextStyle::ToUpper ? ToUpperCase(value) : ToLowerCase(value));
}

void LocalizedManager::Awake()
{
    if (instance)
        return;
    instance = this;
    if (dontDestroyOnLoad)
        Owner().KeepAcrossScenes();
}

void LocalizedManager::Start()
{
    if (loadAtStart)
        SetLocalized(Choice());
}

std::span<const LocalizationCode> LocalizedManager::Languages()
{
    return languages;
}

const std::string& LocalizedManager::StringCode()
{
    return *stringCode;
}

const LocalizationCode* LocalizedManager::Current()
{
    const auto match = std::ranges::find_if(
        languages, [](const LocalizationCode& entry) { return ToLowerCase(entry.code) == ToLowerCase(*stringCode); });
    return match == languages.end() ? nullptr : &*match;
}

bool LocalizedManager::HasTable()
{
    return !localizedData->empty();
}

std::string LocalizedManager::Key(std::string_view key, const Object* go)
{
    if (!instance || !HasTable())
        return "...";
    if (const auto found = localizedData->find(key); found != localizedData->end())
        return Trimmed(found->second);

    constexpr std::string_view Prefix = "base_";
    std::string readable(key);
    // The position is not moved on after an erase, so text that closes up is searched again:
    // "base_base_Quality_1" ends as "Quality_1".
    for (std::size_t at = 0; (at = readable.find(Prefix, at)) != readable.npos;)
        readable.erase(at, Prefix.size());
    Log::Error("[LocalizationHelper] {} not found {}{}", readable, *stringCode, go ? " " + go->Name() : "");
    return readable;
}

void LocalizedManager::SetLocalized(std::string code)
{
    if (code.empty())
        code = DeviceLanguage();
    Choice.Set(code);
    LoadLocalized(code);
}

void LocalizedManager::LoadLocalized(std::string fileName)
{
    if (fileName.empty())
        fileName = Prefs().GetString(Choice.Key(), English);
    // Emptied before the file is looked for, so no text of the old language outlives a failed
    // load.
    localizedData->clear();

    const std::string path = PathOf(fileName);
    // The name may come from the store, and must not lead to some other asset.
    if (fileName.find('/') != fileName.npos || !Assets::Exists(path)) {
        Log::Warning("Cannot find file! {}.json", fileName);
        Choice.Set(std::string(English));
        // The retry carries the English code, so a missing English file ends below instead of
        // calling itself again.
        if (fileName != English)
            return SetLocalized(std::string(English));
        Log::Error("!!! Cannot find file! {}.json in Resources folder", fileName);
        return UpdateAllText();
    }

    for (LocalizationItem& item : LocalizationData::Read(path).items) {
        // The first of two equal keys stays; the second is only logged.
        if (!localizedData->emplace(item.key, std::move(item.value)).second)
            Log::Error("{} is EXIT", item.key);
    }
    *stringCode = fileName;
    (*onSetLocalized)(true);
    UpdateAllText();
}

void LocalizedManager::CheckTables()
{
    for (const LocalizationCode& language : languages) {
        if (const std::string path = PathOf(language.code); Assets::Exists(path))
            LocalizationData::Read(path);
    }
}

void LocalizedManager::NextLanguage(int next)
{
    const LocalizationCode* current = Current();
    const std::ptrdiff_t count = std::ssize(languages);
    // With no current language the count starts from -1, so a step of 1 picks the first entry.
    // Running past either end lands on the opposite end, whatever the size of the step: 11 + 1 and
    // 10 + 3 both give 0, and 0 - 1 gives 11.
    const std::ptrdiff_t index = (current ? current - languages.data() : -1) + next;
    SetLocalized(std::string(languages[index >= count ? 0 : (index < 0 ? count - 1 : index)].code));
}

void LocalizedManager::UpdateAllText()
{
    if (!instance)
        return;
    for (const Ref<UILocalizedText>& ui : *uiTextList) {
        if (ui)
            UpdateText(*ui);
    }
    if (instance->currentName && Current())
        instance->currentName->SetText(Current()->name);
}

void LocalizedManager::UpdateText(UILocalizedText& ui)
{
    // A label without a key is left alone, so a text given to it directly survives a change of
    // language.
    if (!ui.key.empty())
        ui.SetText(Key(ui.key, &ui.Owner()));
}

} // namespace liftora
