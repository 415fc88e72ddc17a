#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace orbika {

namespace {

// Texts of Qt's own file dialogs that a system's Qt translation may lack (Debian's Qt 6.4 Spanish
// has no "Folder" for the file list's type column). Qt's translator is asked first, so ours only
// fills the gaps.
struct QtText {
    const char* source;
    const char* comment;
};
[[maybe_unused]] constexpr QtText kQtTextsToFillIn[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
};

// The translators of the language last chosen. They are kept loaded: the start-up installs them
// once for reading the command line and again in the application that shows the windows.
struct Loaded {
    content::Language language = content::Language::English;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

std::unique_ptr<QTranslator> Load(const QString& name, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(name, folder))
            return translator;
    }
    return nullptr;
}

// The language's translators, or none for English and for a language without its own file: such
// a language stays English rather than mixed.
Loaded LoadLanguage(content::Language language) {
    if (language == content::Language::English)
        return {};
    const QString code = QLatin1String(content::LanguageCode(language));
    auto own = Load(QStringLiteral("orbika_") + code, {QStringLiteral(":/i18n")});
    if (!own)
        return {};
    Loaded loaded{language, {}};
    loaded.translators.push_back(std::move(own));
    // Qt's own, where the system keeps them, or beside the program where it was installed with
    // its own Qt (Windows).
    if (auto qt = Load(QStringLiteral("qtbase_") + code,
                       {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}))
        loaded.translators.push_back(std::move(qt));
    return loaded;
}

} // namespace

content::Language ChooseLanguage(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        if (const auto language = content::ShippedLanguage(wanted.toStdString()))
            return *language;
    }
    return content::Language::English;
}

content::Language InstallTranslations(const QStringList& uiLanguages) {
    Loaded& current = Current();
    for (const auto& translator : current.translators)
        QCoreApplication::removeTranslator(translator.get());
    const content::Language wanted = ChooseLanguage(uiLanguages);
    if (wanted != current.language)
        current = LoadLanguage(wanted);
    for (const auto& translator : current.translators)
        QCoreApplication::installTranslator(translator.get());
    content::SetDisplayLanguage(current.language);
    return current.language;
}

} // namespace orbika
