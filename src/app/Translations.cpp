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

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool Install(const QString& name, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator.get());
            Installed().push_back(std::move(translator));
            return true;
        }
    }
    return false;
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
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();

    const content::Language language = ChooseLanguage(uiLanguages);
    if (language != content::Language::English) {
        const QString code = QLatin1String(content::LanguageCode(language));
        // Built into the program; a language without its file stays English rather than mixed.
        if (!Install(QStringLiteral("orbika_") + code, {QStringLiteral(":/i18n")})) {
            content::SetDisplayLanguage(content::Language::English);
            return content::Language::English;
        }
        // Qt's own, where the system keeps them, or beside the program where it was installed
        // with its own Qt (Windows).
        Install(QStringLiteral("qtbase_") + code,
                {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations")});
    }
    content::SetDisplayLanguage(language);
    return language;
}

} // namespace orbika
