/*
 * Translates a source message into the chosen language and fills in its placeholders. Reason does
 * this for a saved-file reason, using the saved-file context, with the reason's detail as the only
 * value.
 */
#include "Messages.h"

#include "content/Translations.h"
#include "reports/modSavedFileAccess.h"

namespace orbika::cli {

std::string SayIn(content::Language language, const char* context, std::string_view source,
                  std::initializer_list<std::string_view> values) {
    return content::FillPlaceholders(content::Translate(language, context, source), values);
}

std::string Say(content::Language language, std::string_view source,
                std::initializer_list<std::string_view> values) {
    return SayIn(language, kContext, source, values);
}

std::string Reason(content::Language language, std::string_view reason) {
    const ReasonText text = ReasonTextOf(reason);
    return SayIn(language, kSavedFileContext, text.sentence, {text.detail});
}

} // namespace orbika::cli
