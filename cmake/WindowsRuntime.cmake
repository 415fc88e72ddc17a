# What the Windows programs need beside them to run: Qt's libraries and plugins and the
# compiler's runtime. The build copies them next to the programs (so that they and the tests
# run under Wine as built) and the installer ships the same set.

set(ORBIKA_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network)
# Each plugin with the folder Qt looks for it in beside the program, as "target=folder".
set(ORBIKA_QT_PLUGINS Qt6::QWindowsIntegrationPlugin=platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
    list(APPEND ORBIKA_QT_PLUGINS Qt6::QWindowsVistaStylePlugin=styles)
endif()

set(ORBIKA_MINGW_RUNTIME)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "The MinGW runtime library ${runtime} was not found")
    endif()
    get_filename_component(runtime_path ${runtime_path} REALPATH)
    list(APPEND ORBIKA_MINGW_RUNTIME ${runtime_path})
endforeach()

# Qt's own translations of its buttons and dialogs for every language the program speaks, taken
# from Debian's qt6-translations-l10n (the same Qt version); Qt looks for them in "translations".
set(ORBIKA_QT_TRANSLATIONS)
file(GLOB shipped_translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/orbika_*.ts)
foreach(ts ${shipped_translations})
    string(REGEX REPLACE ".*/orbika_(.*)\\.ts$" "\\1" language ${ts})
    set(qm /usr/share/qt6/translations/qtbase_${language}.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "Qt's translation ${qm} is missing: install qt6-translations-l10n")
    endif()
    list(APPEND ORBIKA_QT_TRANSLATIONS ${qm})
endforeach()

set(bin ${CMAKE_BINARY_DIR}/bin)
set(copies)
foreach(library ${ORBIKA_QT_LIBRARIES})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${library}> ${bin})
endforeach()
# The tests draw their windows offscreen.
foreach(plugin ${ORBIKA_QT_PLUGINS} Qt6::QOffscreenIntegrationPlugin=platforms)
    string(REPLACE "=" ";" plugin ${plugin})
    list(GET plugin 0 target)
    list(GET plugin 1 folder)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/${folder}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}>
                               ${bin}/${folder})
endforeach()
add_custom_target(orbika_windows_runtime ALL
    ${copies}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORBIKA_MINGW_RUNTIME} ${bin}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORBIKA_QT_TRANSLATIONS} ${bin}/translations
    COMMENT "Copying the Qt and MinGW libraries beside the programs"
    VERBATIM)
