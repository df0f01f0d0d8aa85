# The Debian package (CPack's DEB generator). scripts/package.sh builds it and runs lintian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qav94)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QAV94_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QAV94_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QAV94_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the program maps the old faces to, and Qt's platform plugins (loaded, so not seen by
# shlibdeps).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "consulta à pesquisa SAFRALIS 1994 de produção agrícola por município")
# The synopsis is the summary; CPack indents each line of the body by one blank.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "O qav94 consulta as tabelas dBase da pesquisa SAFRALIS 1994 de produção
agrícola por município: monta a consulta em poucas janelas, mostra a
resposta numa grade, grava-a como texto de colunas fixas com o seu leiaute,
imprime-a (ou grava-a em PDF) e faz gráficos de barras. Traz tabelas de
exemplo do Acre com números sintéticos.
.
qav94 queries the dBase tables of the 1994 SAFRALIS survey of agricultural
production by municipality: it builds the request in a few dialogs, shows
the answer in a grid, saves it as fixed-width text with its layout file,
prints it (or writes it as PDF) and draws bar charts. Sample tables of Acre
with synthetic figures are included.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
