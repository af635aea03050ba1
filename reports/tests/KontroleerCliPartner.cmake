# Runs "orvan-cli synastry" and "orvan-cli composite" on a fresh program folder with the shipped
# data: the plain text of both, the composite's first house and language of the command line, the
# rich-text file, and invalid input (status 2, naming the option):
#   cmake -DCLI=<orvan-cli> -DHOME_MAP=<folder> -P KontroleerCliPartner.cmake

file(REMOVE_RECURSE "${HOME_MAP}")
file(MAKE_DIRECTORY "${HOME_MAP}")
set(ENV{ORVAN_HOME} "${HOME_MAP}")
set(mislukt "")
set(a --a-date 12.3.1990 --a-time 14:35 --a-diff 1:00 --a-lat 47N22 --a-long 8E33 --a-name Anna)
set(b --b-date 3.8.1987 --b-time 6:10 --b-diff 2:00 --b-lat 52N22 --b-long 4E53 --b-name Bert)

include("${CMAKE_CURRENT_LIST_DIR}/KontroleerCliSteun.cmake")

draai(syn 0 synastry ${a} ${b} --lang EN --text)
verwacht("${syn}" "Anna & Bert")
verwacht("${syn}" "Mutual aspects")
# Every pair is tried in both orders: Sun of A to Moon of B and Moon of A to Sun of B.
if(NOT syn MATCHES "\nSun          Trine        Moon  " OR NOT syn MATCHES "\nMercury      Biquintile   Sun  ")
  string(APPEND mislukt "the synastry lacks the pairs of both orders:\n${syn}\n")
endif()

draai(komp 0 composite ${a} ${b} --lang EN --text)
verwacht("${komp}" "Composite (MC Meyer)")
verwacht("${komp}" "Anna & Bert")
if(komp MATCHES "Julian")
  string(APPEND mislukt "the composite has a Julian-day line:\n${komp}\n")
endif()
draai(asc 0 composite ${a} ${b} --start-house 1 --lang NL --text)
verwacht("${asc}" "Composiet (ASC Meyer)")

draai(leeg 0 synastry ${a} ${b} --lang DU --out "${HOME_MAP}/synastry.rtf")
set(rtf "")
if(EXISTS "${HOME_MAP}/synastry.rtf")
  file(READ "${HOME_MAP}/synastry.rtf" rtf)
endif()
string(FIND "${rtf}" "Gegenseitige Aspekte" kop)
string(FIND "${rtf}" "{\\footer" voet)
if(kop EQUAL -1 OR voet EQUAL -1)
  string(APPEND mislukt "the synastry file is not the German report with its footer:\n${rtf}\n")
endif()

function(ongeldig veld)
  draai(uit 2 ${ARGN})
  string(FIND "${uit_fout}" "${veld}" positie)
  if(positie EQUAL -1)
    string(APPEND mislukt "${ARGN}: \"${uit_fout}\" should name ${veld}\n")
  endif()
  set(mislukt "${mislukt}" PARENT_SCOPE)
endfunction()
ongeldig(--b- synastry ${a} --text)
ongeldig(--start-house composite ${a} ${b} --start-house 13 --text)
ongeldig(--lat synastry ${a} --b-date 3.8.1987 --b-time 6:10 --b-ut --b-lat 99N --b-long 4E53 --text)
ongeldig(--out synastry ${a} ${b})

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
