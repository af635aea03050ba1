# Runs the picture commands of the rectangular and period charts of orvan-cli on a fresh program
# folder with the shipped data: ephemeris, linear, concentration and circular-ephemeris write
# their picture (checked by its first bytes), and invalid input exits with status 2 naming the
# option:
#   cmake -DCLI=<orvan-cli> -DHOME_MAP=<folder> -P KontroleerCliPeriode.cmake

file(REMOVE_RECURSE "${HOME_MAP}")
file(MAKE_DIRECTORY "${HOME_MAP}")
set(ENV{ORVAN_HOME} "${HOME_MAP}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(mislukt "")
set(kaart --date 12.3.1990 --time 14:35 --diff 1:00 --lat 47N22 --long 8E33 --name "Anna")

# Runs a command; checks the exit status and, when given, that standard error holds `melding`.
function(draai status_verwacht melding)
  execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT status EQUAL ${status_verwacht})
    set(mislukt "${mislukt}${ARGN}: exit status ${status}: ${fout}\n" PARENT_SCOPE)
  elseif(melding AND NOT fout MATCHES "${melding}")
    set(mislukt "${mislukt}${ARGN}: the message does not name ${melding}: ${fout}\n" PARENT_SCOPE)
  endif()
endfunction()

# The PNG signature and IHDR with the width and height in hexadecimal (8 digits each).
function(png bestand breedte hoogte)
  set(hex "")
  if(EXISTS "${bestand}")
    file(READ "${bestand}" hex LIMIT 24 HEX)
  endif()
  if(NOT hex STREQUAL "89504e470d0a1a0a0000000d49484452${breedte}${hoogte}")
    set(mislukt "${mislukt}${bestand} is not the PNG expected: ${hex}\n" PARENT_SCOPE)
  endif()
endfunction()

# The graphic ephemeris.
draai(0 "" ephemeris ${kaart} --from 1.1.2025 --days 365 --out "${HOME_MAP}/e.png")
png("${HOME_MAP}/e.png" 000004b0 00000320)
draai(0 "" ephemeris ${kaart} --from 1.1.2025 --days 30 --graph1 latitude --graph2 ra:3
      --objects 1-5 --size 800x500 --lang FR --out "${HOME_MAP}/e2.png")
png("${HOME_MAP}/e2.png" 00000320 000001f4)
draai(0 "" ephemeris ${kaart} --from 1.1.2025 --days 30 --out "${HOME_MAP}/e.svg")
if(NOT EXISTS "${HOME_MAP}/e.svg")
  string(APPEND mislukt "e.svg is missing\n")
endif()
draai(2 "--graph1" ephemeris ${kaart} --from 1.1.2025 --days 30 --graph1 latitude:4 --out "${HOME_MAP}/x.png")
draai(2 "--graph2" ephemeris ${kaart} --from 1.1.2025 --days 30 --graph2 height --out "${HOME_MAP}/x.png")
draai(2 "--days" ephemeris ${kaart} --from 1.1.2025 --days 0 --out "${HOME_MAP}/x.png")
draai(2 "--from" ephemeris ${kaart} --days 10 --out "${HOME_MAP}/x.png")
draai(2 "--objects" ephemeris ${kaart} --from 1.1.2025 --days 10 --objects 14 --out "${HOME_MAP}/x.png")
draai(2 "--out" ephemeris ${kaart} --from 1.1.2025 --days 10 --out "${HOME_MAP}/x.txt")

# The linear charts.
draai(0 "" linear ${kaart} --out "${HOME_MAP}/l.png")
png("${HOME_MAP}/l.png" 000004b0 00000320)
draai(0 "" linear ${kaart} --kind event --event 1.1.2025 12:00 --rows R1/TSP,T5/RT --out "${HOME_MAP}/l2.png")
png("${HOME_MAP}/l2.png" 000004b0 00000320)
draai(0 "" linear ${kaart} --kind relationship --partner-date 3.7.1988 --partner-time 9:10
      --partner-ut --partner-lat 52N22 --partner-long 4E53 --rows A1/B --harmonic 4 --out "${HOME_MAP}/l3.png")
png("${HOME_MAP}/l3.png" 000004b0 00000320)
draai(2 "--event" linear ${kaart} --kind event --out "${HOME_MAP}/x.png")
draai(2 "--kind" linear ${kaart} --kind solar --out "${HOME_MAP}/x.png")
draai(2 "--rows" linear ${kaart} --rows R1/T --out "${HOME_MAP}/x.png")
draai(2 "--partner" linear ${kaart} --kind relationship --out "${HOME_MAP}/x.png")
draai(2 "--harmonic" linear ${kaart} --harmonic 0 --out "${HOME_MAP}/x.png")

# The transit concentration chart of a shipped pattern, and patterns it refuses.
draai(0 "" concentration ${kaart} --pattern career.tkp --from 1.1.2025 --days 365 --out "${HOME_MAP}/k.png")
png("${HOME_MAP}/k.png" 000004b0 00000320)
file(WRITE "${HOME_MAP}/leeg.tkp" "")
draai(1 "751" concentration ${kaart} --pattern "${HOME_MAP}/leeg.tkp" --from 1.1.2025 --days 30 --out "${HOME_MAP}/x.png")
draai(1 "" concentration ${kaart} --pattern missing.tkp --from 1.1.2025 --days 30 --out "${HOME_MAP}/x.png")
draai(2 "--pattern" concentration ${kaart} --from 1.1.2025 --days 30 --out "${HOME_MAP}/x.png")

# The circular graphic ephemeris.
draai(0 "" circular-ephemeris ${kaart} --from 1.1.2025 --days 365 --out "${HOME_MAP}/c.png")
png("${HOME_MAP}/c.png" 000004b0 00000320)
draai(0 "" circular-ephemeris ${kaart} --from 1.1.2025 --days 30 --objects 1-2 --harmonic 2
      --size 900x600 --inverse --out "${HOME_MAP}/c2.png")
png("${HOME_MAP}/c2.png" 00000384 00000258)
draai(2 "--harmonic" circular-ephemeris ${kaart} --from 1.1.2025 --days 30 --harmonic 100 --out "${HOME_MAP}/x.png")

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
