# Runs "orvan-cli check-interpretation --base-rates" on a generated database of 400 natal charts:
# the summary line and one line per block of the shipped natal file, the rich-text report, the
# selection against every record, and the refusals (a file of another kind, a missing database,
# options without --base-rates):
#   cmake -DCLI=<orvan-cli> -DMAP=<folder> -P KontroleerCliBasisFrequenties.cmake

file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}/home")
set(ENV{ORVAN_HOME} "${MAP}/home")
set(mislukt "")
include("${CMAKE_CURRENT_LIST_DIR}/../../reports/tests/KontroleerCliSteun.cmake")

set(DB "${MAP}/gen.hor")
draai(maak 0 db create "${DB}")
draai(gen 0 db generate "${DB}" --count 400 --days 36525 --random --start "1 1 1900" --seed 7)

draai(basis 0 check-interpretation Orvan.REN --base-rates "${DB}" --out "${MAP}/basis.rtf")
bevat("${basis}" "Orvan.REN: base rates over 400 charts of [^\n]*gen.hor/ \\(selected records\\): [0-9]+ blocks, [0-9]+ hold for none, [0-9]+ for 90 % or more\n")
bevat("${basis}" "Orvan.REN:[0-9]+: base rate: +[0-9.]+ % \\([0-9]+ of 400\\)  Sun in Aries:\n")
bevat("${basis}" "Orvan.REN:[0-9]+: base rate: 0 +0.0 % \\(0 of 400\\)  Pluto in Aries:\n")
if(NOT EXISTS "${MAP}/basis.rtf")
  string(APPEND mislukt "--out wrote no report\n")
else()
  file(READ "${MAP}/basis.rtf" rtf)
  bevat("${rtf}" "Base rates of the conditions")
endif()

# Half of the records deselected: the selection counts, --all-records counts every one.
execute_process(COMMAND sqlite3 "${DB}/natal.db" "update natal set Selekt = (InputNr % 2)" RESULT_VARIABLE sql)
if(sql EQUAL 0)
  draai(helft 0 check-interpretation Orvan.REN --base-rates "${DB}")
  bevat("${helft}" "base rates over 200 charts")
  draai(alle 0 check-interpretation Orvan.REN --base-rates "${DB}" --all-records)
  bevat("${alle}" "base rates over 400 charts of [^\n]* \\(every record\\)")
endif()

draai(soort 2 check-interpretation Orvan.TEN --base-rates "${DB}")
bevat("${soort_fout}" "kind R")
draai(geen 2 check-interpretation Orvan.REN --base-rates "${MAP}/missing.hor")
bevat("${geen_fout}" "no horoscope database")
draai(los 2 check-interpretation Orvan.REN --all-records)
bevat("${los_fout}" "belong to --base-rates")

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
