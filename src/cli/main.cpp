// orbika-reading: Orbika Finance Astrology readings from the command line.

#include "cli/ReadingCli.h"

#include <clocale>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace {

// Windows passes main() its arguments in the ANSI code page, which cannot hold every file name
// (Ωmega 星.zod); the wide command line can. The program works in UTF-8 everywhere.
std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i) {
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(std::size_t(length > 0 ? length : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8.data(), length, nullptr, nullptr);
        utf8.resize(utf8.size() - 1); // the terminating zero
        arguments.push_back(std::move(utf8));
    }
    LocalFree(wide);
    return arguments;
}

} // namespace

int main() {
    return orbika::cli::Run(Arguments(), std::cout, std::cerr,
                            orbika::cli::ProcessLocaleEnvironment());
}

#else

int main(int argc, char* argv[]) {
    // The system's own reasons (strerror) in the desktop's language, as the windows give them;
    // numbers and the JSON keep the C locale's format.
    std::setlocale(LC_MESSAGES, "");
    return orbika::cli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                            orbika::cli::ProcessLocaleEnvironment());
}

#endif
