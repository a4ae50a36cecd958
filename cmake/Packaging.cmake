# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules:
#   cmake --build <build> --target package   (or: cd <build> && cpack -G DEB)

# Debian packages the program needs at run time beyond the shared libraries
# that dpkg-shlibdeps finds: the fonts of the window's texts and Qt's German
# translations of its standard buttons.
set(RSA_RUNTIME_DEBIAN_PACKAGES
    fonts-dejavu-core
    fonts-liberation2
    qt6-translations-l10n)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rsa-chiffrierverfahren)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Die Autoren von RSA Chiffrierverfahren")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lernprogramm zur RSA-Verschlüsselung mit kleinen Zahlen")
set(CPACK_PACKAGE_DESCRIPTION
"RSA Chiffrierverfahren führt Schritt für Schritt durch das RSA-Verfahren.
Wer es benutzt, zieht als Empfänger einen Schlüssel aus zwei kleinen
Primzahlen, verwandelt als Absender einen kurzen Text in zweistellige Codes,
teilt ihn in Blöcke, verschlüsselt jeden Block mit C = B^E mod n und
entschlüsselt ihn als Empfänger wieder mit D. Jeder Zwischenwert ist zu
sehen, und die Zahlen sind klein genug, um sie von Hand nachzurechnen.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Die Autoren von RSA Chiffrierverfahren")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN RSA_RUNTIME_DEBIAN_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
