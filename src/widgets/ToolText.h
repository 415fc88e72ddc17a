#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace orbika {

// A text of the tool table as a person reads it. The table keeps the English, which the program
// compares and checks; the translators find it under "Tools".
inline QString ToolText(std::string_view text) {
    return QCoreApplication::translate("Tools", std::string(text).c_str());
}

} // namespace orbika
