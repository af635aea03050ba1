# Runs "orvan-cli interpret" and "orvan-cli check-interpretation" on a fresh program folder with the
# shipped data and sample files: the natal interpretation of one chart in the four languages and
# the mutual aspects and the composite of a pair, pinned as golden plain texts (ORVAN_UPDATE_GOLDEN=1 writes them
# anew; review the difference before keeping it), the heading in bold italic in the rich text, an
# event and a period, a file with an error (status 1, the text before it kept, the message naming
# the line), the check of a file, and invalid input (status 2, naming the option):
#   cmake -DCLI=<orvan-cli> -DHOME_MAP=<folder> -DDATA=<golden folder> -P KontroleerCliInterpretatie.cmake

file(REMOVE_RECURSE "${HOME_MAP}")
file(MAKE_DIRECTORY "${HOME_MAP}")
set(ENV{ORVAN_HOME} "${HOME_MAP}")
set(mislukt "")
set(kaart --date 1.8.1985 --time 12:00 --diff 2:00 --lat 52N22 --long 4E53 --name "Anna")
set(partner --partner-date 20.12.1992 --partner-time 12:00 --partner-diff 1:00 --partner-lat 52N22
            --partner-long 4E53 --partner-name "Bram")

include("${CMAKE_CURRENT_LIST_DIR}/KontroleerCliSteun.cmake")

function(gouden tekst naam)
  set(pad "${DATA}/${naam}")
  if(DEFINED ENV{ORVAN_UPDATE_GOLDEN})
    file(WRITE "${pad}" "${tekst}")
    return()
  endif()
  file(READ "${pad}" verwacht)
  if(NOT tekst STREQUAL verwacht)
    set(mislukt "${mislukt}${naam} differs; got:\n${tekst}\n" PARENT_SCOPE)
  endif()
endfunction()

foreach(bestand Voorbeeld.RNL Sample.REN Exemple.RFR Beispiel.RDU)
  draai(natal 0 interpret ${kaart} --kind R --file "${HOME_MAP}/${bestand}" --text)
  gouden("${natal}" "interpretation_${bestand}.txt")
endforeach()
draai(paar 0 interpret ${kaart} ${partner} --kind O --file "${HOME_MAP}/Sample.OEN" --text)
gouden("${paar}" "interpretation_Sample.OEN.txt")
draai(komposiet 0 interpret ${kaart} ${partner} --kind K --file "${HOME_MAP}/Sample.KEN" --text)
gouden("${komposiet}" "interpretation_Sample.KEN.txt")

draai(rtf 0 interpret ${kaart} --kind R --file "${HOME_MAP}/Sample.REN" --out "${HOME_MAP}/r.rtf")
file(READ "${HOME_MAP}/r.rtf" inhoud)
bevat("${inhoud}" "\\\\b \\\\i Sun in leo\\\\b0 \\\\i0 \\\\par")
bevat("${inhoud}" "\\\\ql \\\\qj")
bevat("${inhoud}" "\\\\li397")

draai(moment 0 interpret ${kaart} --kind T --event 1.6.2020 12:00 --file "${HOME_MAP}/Sample.TEN" --text)
bevat("${moment}" "^Interpretation: Transits \\(Orb:  1.0°\\) [^\n]*Anna\n")
draai(periode 0 interpret ${kaart} --kind t --from 1.1.2020 --days 366 --file "${HOME_MAP}/Sample.TEN" --text)
bevat("${periode}" "^Interpretation: Transits \\(Orb:  1.0°\\) 1/1/2020-1/1/2021 Anna\n\nSample texts for transits")

# A name without a folder is taken from the program folder, for the run and for the check.
draai(kort 0 interpret ${kaart} --kind R --file Sample.REN --text)
bevat("${kort}" "^Interpretation: Anna\n")
draai(kortKontrole 0 check-interpretation Sample.TEN)

# The language also by its ISO code (the file's extension goes first).
draai(iso 0 interpret ${kaart} --kind R --file Sample.REN --lang DE --text)
draai(klein 0 interpret ${kaart} --kind R --file Sample.REN --lang de --text)

# An error stops the run: the message on standard error, nothing on standard output, and with
# --out the text before the error kept.
file(WRITE "${HOME_MAP}/Fout.REN" "description\n[\nbefore\n]\nSUN IN 13\n#\nafter\n#\n")
draai(fout 1 interpret ${kaart} --kind R --file "${HOME_MAP}/Fout.REN" --text)
bevat("x${fout}" "^x$")
bevat("${fout_fout}" "line 5:")
bevat("${fout_fout}" "SUN IN 13")
draai(foutRtf 1 interpret ${kaart} --kind R --file "${HOME_MAP}/Fout.REN" --out "${HOME_MAP}/fout.rtf")
file(READ "${HOME_MAP}/fout.rtf" inhoud)
bevat("${inhoud}" "before")

# A small file whose jumps repeat long lines: the run stops at the size bound with the loop
# error, printing nothing; the check warns of the jump.
string(REPEAT "x" 1000 lang)
set(lus "description\n[\n")
foreach(i RANGE 9)
  string(APPEND lus "${i}${lang}\n")
endforeach()
string(APPEND lus "]\n\\\n")
file(WRITE "${HOME_MAP}/Lus.REN" "${lus}")
draai(lus 1 interpret ${kaart} --kind R --file "${HOME_MAP}/Lus.REN" --text)
bevat("x${lus}" "^x$")
bevat("${lus_fout}" "Error type: 4")
draai(lusKontrole 1 check-interpretation "${HOME_MAP}/Lus.REN")
bevat("${lusKontrole}" "Lus.REN:14: error 7: ")
draai(kontrole 1 check-interpretation "${HOME_MAP}/Fout.REN")
bevat("${kontrole}" "^[^\n]*Fout.REN:5: error 3: error in a condition or variable: SUN IN 13\n$")
foreach(bestand Voorbeeld.RNL Sample.TEN Exemple.OFR Beispiel.KDU)
  draai(goed 0 check-interpretation "${HOME_MAP}/${bestand}")
  bevat("x${goed}" "^x$")
endforeach()

function(ongeldig woord status)
  draai(uit ${status} ${ARGN})
  string(FIND "${uit_fout}" "${woord}" positie)
  if(positie EQUAL -1)
    set(mislukt "${mislukt}${ARGN}: \"${uit_fout}\" should name ${woord}\n" PARENT_SCOPE)
  endif()
endfunction()
ongeldig("--kind" 2 interpret ${kaart} --kind X --file "${HOME_MAP}/Sample.REN" --text)
ongeldig("--event" 2 interpret ${kaart} --kind T --file "${HOME_MAP}/Sample.TEN" --text)
ongeldig("--from" 2 interpret ${kaart} --kind t --file "${HOME_MAP}/Sample.TEN" --text)
ongeldig("--file" 2 interpret ${kaart} --kind R --text)
ongeldig("--partner" 2 interpret ${kaart} ${partner} --kind R --file "${HOME_MAP}/Sample.REN" --text)
ongeldig("cannot open" 1 interpret ${kaart} --kind R --file "${HOME_MAP}/Missing.REN" --text)
draai(ontbreekt 1 interpret ${kaart} --kind R --file Missing.REN --text)
bevat("x${ontbreekt}" "^x$")
bevat("${ontbreekt_fout}" "^orvan-cli interpret: cannot open [^\n]*Missing.REN")
draai(ontbreektRtf 1 interpret ${kaart} --kind R --file Missing.REN --out "${HOME_MAP}/m.rtf")
if(EXISTS "${HOME_MAP}/m.rtf")
  string(APPEND mislukt "a missing file wrote the report file\n")
endif()
ongeldig("cannot open" 1 check-interpretation "${HOME_MAP}/Missing.REN")

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
