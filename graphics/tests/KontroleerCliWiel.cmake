# Runs "orvan-cli wheel" on a fresh program folder with the shipped data: the five picture formats
# (checked by their first bytes and, for the bitmaps, their size), a harmonic, a size, a language and
# the inverse option, and invalid input (status 2, naming the option) and a file that cannot be
# written (status 1):
#   cmake -DCLI=<orvan-cli> -DHOME_MAP=<folder> -P KontroleerCliWiel.cmake

file(REMOVE_RECURSE "${HOME_MAP}")
file(MAKE_DIRECTORY "${HOME_MAP}")
set(ENV{ORVAN_HOME} "${HOME_MAP}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(mislukt "")
set(kaart --date 12.3.1990 --time 14:35 --diff 1:00 --lat 47N22 --long 8E33 --name "Anna"
          --place "Zürich")

function(wiel status_verwacht)
  execute_process(COMMAND "${CLI}" wheel ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT status EQUAL ${status_verwacht})
    set(mislukt "${mislukt}wheel ${ARGN}: exit status ${status}: ${fout}\n" PARENT_SCOPE)
  endif()
  set(wiel_fout "${fout}" PARENT_SCOPE)
endfunction()

# The first bytes of a file in hexadecimal.
function(begin bestand aantal uit)
  set(${uit} "" PARENT_SCOPE)
  if(EXISTS "${bestand}")
    file(READ "${bestand}" hex LIMIT ${aantal} HEX)
    set(${uit} "${hex}" PARENT_SCOPE)
  endif()
endfunction()

wiel(0 ${kaart} --out "${HOME_MAP}/w.png")
begin("${HOME_MAP}/w.png" 24 png)
# PNG signature, IHDR, width 1200 (0x4b0) and height 800 (0x320).
if(NOT png STREQUAL "89504e470d0a1a0a0000000d49484452000004b000000320")
  string(APPEND mislukt "w.png is not a 1200 x 800 PNG: ${png}\n")
endif()

wiel(0 ${kaart} --size 640x480 --harmonic 5 --lang DU --out "${HOME_MAP}/w.bmp")
begin("${HOME_MAP}/w.bmp" 26 bmp)
# "BM", ..., width 640 (0x280) and height 480 (0x1e0) little-endian at offset 18.
if(NOT bmp MATCHES "^424d.*80020000e0010000$")
  string(APPEND mislukt "w.bmp is not a 640 x 480 bitmap: ${bmp}\n")
endif()

wiel(0 ${kaart} --inverse --size 300x200 --out "${HOME_MAP}/w.GIF")
begin("${HOME_MAP}/w.gif" 10 gif)
if(NOT gif MATCHES "^474946383[79]612c01c800$")
  string(APPEND mislukt "w.gif is not a 300 x 200 GIF: ${gif}\n")
endif()

wiel(0 ${kaart} --out "${HOME_MAP}/w.svg")
set(svg "")
if(EXISTS "${HOME_MAP}/w.svg")
  file(READ "${HOME_MAP}/w.svg" svg)
endif()
if(NOT svg MATCHES "<svg" OR NOT svg MATCHES "<(path|polyline)" OR NOT svg MATCHES ">Anna<")
  string(APPEND mislukt "w.svg holds no drawing\n")
endif()

wiel(0 ${kaart} --out "${HOME_MAP}/w.pdf")
begin("${HOME_MAP}/w.pdf" 5 pdf)
if(NOT pdf STREQUAL "255044462d")
  string(APPEND mislukt "w.pdf is not a PDF file: ${pdf}\n")
endif()

function(ongeldig veld status)
  wiel(${status} ${ARGN})
  string(FIND "${wiel_fout}" "${veld}" positie)
  if(positie EQUAL -1)
    set(mislukt "${mislukt}wheel ${ARGN}: \"${wiel_fout}\" should name ${veld}\n" PARENT_SCOPE)
  endif()
endfunction()
ongeldig("--out" 2 ${kaart} --out "${HOME_MAP}/w.jpg")
ongeldig("--out" 2 ${kaart})
ongeldig("--harmonic" 2 ${kaart} --harmonic 0 --out "${HOME_MAP}/x.png")
ongeldig("--harmonic" 2 ${kaart} --harmonic 5x --out "${HOME_MAP}/x.png")
ongeldig("--size" 2 ${kaart} --size 9x100 --out "${HOME_MAP}/x.png")
ongeldig("--size" 2 ${kaart} --size 100 --out "${HOME_MAP}/x.png")
ongeldig("--lang" 2 ${kaart} --lang XX --out "${HOME_MAP}/x.png")
ongeldig("--lat" 2 --date 12.3.1990 --time 14:35 --diff 1:00 --long 8E33 --out "${HOME_MAP}/x.png")
ongeldig("Cannot write" 1 ${kaart} --out "${HOME_MAP}/no/such/folder/x.png")
if(EXISTS "${HOME_MAP}/x.png")
  string(APPEND mislukt "invalid input wrote a picture\n")
endif()

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
