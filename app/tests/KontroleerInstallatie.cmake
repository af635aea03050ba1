# Installs Orvan into a temporary DESTDIR under a prefix other than the configured one and checks
# what a Linux desktop expects of it: the layout, the desktop entry (desktop-file-validate), the
# AppStream metadata (appstreamcli validate and validate-tree --no-net), both manual pages (groff without
# warnings), the completion, the icon sizes, the version of both programs, and that the
# installed orvan-cli, with a fresh HOME and no ORVAN_HOME, fills its program folder from the
# installed data and prints the same chart as the build tree's orvan-cli:
#   cmake -DBUILD=<build folder> -DCLI=<build tree orvan-cli> -DWORK=<folder> -DID=<app id>
#         -DVERSION=<project version> -P KontroleerInstallatie.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/build_home")
set(root "${WORK}/root")
set(prefix "/opt/orvan-test")
set(P "${root}${prefix}")
set(mislukt "")

function(moet_stil naam status uit)
  if(NOT status EQUAL 0 OR NOT uit STREQUAL "")
    set(mislukt "${mislukt}${naam}: exit status ${status}:\n${uit}\n" PARENT_SCOPE)
  endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${root}"
                        ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE fout)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}): ${fout}")
endif()

set(desktop "${P}/share/applications/${ID}.desktop")
set(metainfo "${P}/share/metainfo/${ID}.metainfo.xml")
foreach(bestand bin/orvan bin/orvan-cli libexec/orvan/orvan-cli-draw share/orvan/datastempel
        share/orvan/strings.db share/orvan/HelConst.dat
        share/orvan/GeoCoord.fil share/applications/${ID}.desktop share/metainfo/${ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/${ID}.svg share/man/man1/orvan.1.gz share/man/man1/orvan-cli.1.gz
        share/bash-completion/completions/orvan-cli share/doc/orvan/data-atlas.md
        share/doc/orvan/copyright share/doc/orvan/LICENSE share/doc/orvan/changelog.gz)
  if(NOT EXISTS "${P}/${bestand}")
    string(APPEND mislukt "not installed: ${bestand}\n")
  endif()
endforeach()

# Each PNG is a square of its folder's size (width and height are bytes 16..23 of the file).
foreach(maat 16 32 48 64 128 256)
  set(png "${P}/share/icons/hicolor/${maat}x${maat}/apps/${ID}.png")
  if(NOT EXISTS "${png}")
    string(APPEND mislukt "not installed: ${maat}x${maat} icon\n")
    continue()
  endif()
  file(READ "${png}" kop OFFSET 16 LIMIT 8 HEX)
  math(EXPR verwacht "${maat}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${verwacht}" 2 -1 hex)
  string(LENGTH "${hex}" lengte)
  math(EXPR nullen "8 - ${lengte}")
  string(REPEAT "0" ${nullen} voor)
  if(NOT kop STREQUAL "${voor}${hex}${voor}${hex}")
    string(APPEND mislukt "the ${maat}x${maat} icon has the size bytes ${kop}\n")
  endif()
endforeach()

# desktop-file-validate: no error and no warning. Its one hint, that Education and Science are both
# main categories, is what the menu entry asks for.
execute_process(COMMAND desktop-file-validate "${desktop}" RESULT_VARIABLE status
                OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
if(NOT status EQUAL 0 OR uit MATCHES "error:|warning:")
  string(APPEND mislukt "desktop-file-validate: exit status ${status}:\n${uit}\n")
endif()
# The metadata on its own, and together with the desktop entry it names as its launchable.
foreach(controle "validate;${metainfo}" "validate-tree;${P}")
  execute_process(COMMAND appstreamcli ${controle} --no-net RESULT_VARIABLE status
                  OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
  if(NOT status EQUAL 0)
    string(APPEND mislukt "appstreamcli ${controle}: exit status ${status}:\n${uit}\n")
  endif()
endforeach()
file(READ "${metainfo}" tekst)
string(FIND "${tekst}" "<release version=\"${VERSION}\"" positie)
if(positie EQUAL -1)
  string(APPEND mislukt "the AppStream metadata has no release ${VERSION}\n")
endif()
if(NOT tekst MATCHES "<project_license>GPL-3.0-or-later</project_license>")
  string(APPEND mislukt "the AppStream metadata does not name the licence GPL-3.0-or-later\n")
endif()
foreach(pagina orvan orvan-cli)
  execute_process(COMMAND gzip -dc "${P}/share/man/man1/${pagina}.1.gz"
                  COMMAND groff -man -ww -z
                  RESULT_VARIABLE status OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
  moet_stil("groff ${pagina}.1" "${status}" "${uit}")
endforeach()
execute_process(COMMAND bash -n "${P}/share/bash-completion/completions/orvan-cli"
                RESULT_VARIABLE status OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
if(NOT status EQUAL 0)
  string(APPEND mislukt "bash -n on the completion: exit status ${status}:\n${uit}\n")
endif()

# The installed programs, run as a new user would: a fresh HOME, no ORVAN_HOME or XDG_DATA_HOME.
# A file added to the installed data only shows that the program folder was filled from there.
file(WRITE "${P}/share/orvan/installed-marker.txt" "installed\n")
set(gebruiker ${CMAKE_COMMAND} -E env --unset=ORVAN_HOME --unset=XDG_DATA_HOME "HOME=${WORK}/home")
foreach(programma orvan orvan-cli)
  execute_process(COMMAND ${gebruiker} "${P}/bin/${programma}" --version
                  RESULT_VARIABLE status OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT status EQUAL 0 OR NOT uit STREQUAL "${programma} ${VERSION}\n")
    string(APPEND mislukt "${programma} --version: ${status} \"${uit}\" ${fout}\n")
  endif()
endforeach()

set(chart chart --date 13.8.2004 --time 11:41:09 --diff 2:00 --lat 52N22 --long 4E53)
execute_process(COMMAND ${gebruiker} "${P}/bin/orvan-cli" ${chart}
                RESULT_VARIABLE status OUTPUT_VARIABLE geinstalleerd ERROR_VARIABLE fout)
if(NOT status EQUAL 0)
  string(APPEND mislukt "installed orvan-cli chart: exit status ${status}: ${fout}\n")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "ORVAN_HOME=${WORK}/build_home" "${CLI}" ${chart}
                RESULT_VARIABLE status OUTPUT_VARIABLE bouwboom ERROR_VARIABLE fout)
if(NOT status EQUAL 0 OR bouwboom STREQUAL "")
  string(APPEND mislukt "build tree orvan-cli chart: exit status ${status}: ${fout}\n")
elseif(NOT geinstalleerd STREQUAL bouwboom)
  string(APPEND mislukt "the installed chart differs:\n${geinstalleerd}\n--\n${bouwboom}\n")
endif()
# A picture command of the installed orvan-cli runs in the installed orvan-cli-draw.
string(REPLACE "chart" "wheel" wiel "${chart}")
execute_process(COMMAND ${gebruiker} "${P}/bin/orvan-cli" ${wiel} --out "${WORK}/wheel.svg"
                RESULT_VARIABLE status ERROR_VARIABLE fout)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/wheel.svg")
  string(APPEND mislukt "installed orvan-cli wheel: exit status ${status}: ${fout}\n")
endif()
set(map "${WORK}/home/.local/share/orvan")
foreach(bestand strings.db HelConst.dat aspekten.db installed-marker.txt)
  if(NOT EXISTS "${map}/${bestand}")
    string(APPEND mislukt "the new program folder lacks ${bestand}\n")
  endif()
endforeach()

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
file(REMOVE_RECURSE "${WORK}")
