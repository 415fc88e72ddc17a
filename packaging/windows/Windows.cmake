# The Windows installer: the two programs with their Qt and MinGW runtime libraries in one
# folder under Program Files, a Start-menu entry, the .zod and .cwc file associations and an
# entry in Apps & features, all removed again by the uninstaller.

install(TARGETS orbika orbika-reading RUNTIME DESTINATION . COMPONENT orbika)

# Qt's libraries beside the programs, its plugins in the folders Qt looks for beside them, and
# the compiler's runtime.
foreach(library ${ORBIKA_QT_LIBRARIES})
    install(FILES $<TARGET_FILE:${library}> DESTINATION . COMPONENT orbika)
endforeach()
foreach(plugin ${ORBIKA_QT_PLUGINS})
    string(REPLACE "=" ";" plugin ${plugin})
    list(GET plugin 0 target)
    list(GET plugin 1 folder)
    install(FILES $<TARGET_FILE:${target}> DESTINATION ${folder} COMPONENT orbika)
endforeach()
install(FILES ${ORBIKA_MINGW_RUNTIME} DESTINATION . COMPONENT orbika)
install(FILES ${ORBIKA_QT_TRANSLATIONS} DESTINATION translations COMPONENT orbika)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT orbika)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME orbika)
set(CPACK_PACKAGE_VENDOR "Orbika")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME orbika-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Orbika Finance Astrology")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Orbika Finance Astrology")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME "Orbika Finance Astrology")
set(CPACK_NSIS_DISPLAY_NAME "Orbika Finance Astrology")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer, like the program: makensis builds 32-bit ones unless told.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_ICON ${ORBIKA_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${ORBIKA_WINDOWS_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME orbika.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${ORBIKA_HOME_PAGE})
set(CPACK_NSIS_HELP_LINK ${ORBIKA_HELP_PAGE})
set(CPACK_NSIS_CONTACT ${ORBIKA_MAINTAINER})
# The Start-menu entry, and the quotes and backslashes below: CPack writes these values out
# once more unescaped, so each needs one more level of escaping than CMake's own.
set(CPACK_PACKAGE_EXECUTABLES orbika "Orbika Finance Astrology")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)

# The file types, as a per-machine association (the installer runs as administrator).
set(associate "")
set(dissociate "")
foreach(type "zod;Financial" "cwc;Career")
    list(GET type 0 extension)
    list(GET type 1 kind)
    set(class "Orbika.${kind}Reading")
    string(APPEND associate "
  WriteRegStr HKLM 'Software\\\\Classes\\\\.${extension}' '' '${class}'
  WriteRegStr HKLM 'Software\\\\Classes\\\\${class}' '' 'Orbika ${kind} Reading'
  WriteRegStr HKLM 'Software\\\\Classes\\\\${class}\\\\DefaultIcon' '' '$INSTDIR\\\\orbika.exe,0'
  WriteRegStr HKLM 'Software\\\\Classes\\\\${class}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\orbika.exe\\\" \\\"%1\\\"'")
    # The extension's key goes only while it still names this program.
    string(APPEND dissociate "
  ReadRegStr $0 HKLM 'Software\\\\Classes\\\\.${extension}' ''
  StrCmp $0 '${class}' 0 +2
  DeleteRegKey HKLM 'Software\\\\Classes\\\\.${extension}'
  DeleteRegKey HKLM 'Software\\\\Classes\\\\${class}'")
endforeach()
set(refresh "
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "${associate}${refresh}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "${dissociate}${refresh}")

include(CPack)
