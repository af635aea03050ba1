# Runs "orvan-cli points|moment|list|birthdays" on a fresh program folder with the shipped data:
# the plain texts in English, the rich-text file with the important contacts in bold, the choices
# of the command line, and invalid input (status 2, naming the option):
#   cmake -DCLI=<orvan-cli> -DHOME_MAP=<folder> -P KontroleerCliTransits.cmake

file(REMOVE_RECURSE "${HOME_MAP}")
file(MAKE_DIRECTORY "${HOME_MAP}")
set(ENV{ORVAN_HOME} "${HOME_MAP}")
set(mislukt "")
set(kaart --date 12.3.1990 --time 14:35 --diff 1:00 --lat 47N22 --long 8E33 --name "Anna"
          --lang EN)

include("${CMAKE_CURRENT_LIST_DIR}/KontroleerCliSteun.cmake")

draai(lijst 0 list ${kaart} --kind T --from 1.1.2024 --days 366 --text)
bevat("${lijst}" "^Transits \\(Orb:  1.0°\\) 1/1/2024-1/1/2025 Anna\n\n")
bevat("${lijst}" "\nplu \\([ 0-9]+\\) [A-Za-z]+ +[a-zA-Z]+ +\\([ 0-9]+\\): +[0-9/]+-[ 0-9/]+ \\(exact: ")

draai(maan 0 list ${kaart} --kind T --from 1.1.2024 --days 31 --objects 2 --orb 2 --majors --text)
bevat("${maan}" "^Transits \\(Orb:  2.0°\\)")
bevat("${maan}" "\nmoo \\(")
if(maan MATCHES "\n(mar|jup|sat|ura|nep|plu) ")
  string(APPEND mislukt "--objects 2 lists other objects:\n${maan}\n")
endif()

draai(exakt 0 list ${kaart} --kind T --from 1.1.2024 --days 31 --objects 2 --exact --text)
bevat("${exakt}" "\n\nExact moments \\(UT\\)\n\nmoo [( ][ 0-9)]+ ")
bevat("${exakt}" ": 2024-01-[0-3][0-9] [0-2][0-9]:[0-5][0-9]\n")

draai(leeg 0 list ${kaart} --kind P --from 1.1.2024 --days 1 --objects 10 --text)
bevat("${leeg}" "^Nothing found in this period.\n$")

draai(rtf 0 list ${kaart} --kind T --from 1.1.2024 --days 366 --out "${HOME_MAP}/list.rtf")
file(READ "${HOME_MAP}/list.rtf" inhoud)
bevat("${inhoud}" "\\\\b (jup|sat|ura|nep|plu) ")

draai(moment 0 moment ${kaart} --kind S --event 1.6.2020 12:00 --text)
bevat("${moment}" "^Anna - Secondary progressions \\(Orb:  1.0°\\)\n")
bevat("${moment}" "\nASC: ")

draai(verj 0 birthdays ${kaart} --kind P --from-age 10 --to-age 12 --objects 1,23 --text)
bevat("${verj}" "\nAge +sun +MC *\n 10 ")
bevat("${verj}" "\n 12 [^\n]+\n$")

draai(punten 0 points ${kaart} --cusps --text)
bevat("${punten}" "^Anna - Sensitive points\n\n")

foreach(geval "kind;list;--kind;X;--from;1.1.2024;--days;3"
              "days;list;--kind;T;--from;1.1.2024;--days;0"
              "from;list;--kind;T;--from;31.2.2024;--days;3"
              "objects;list;--kind;T;--from;1.1.2024;--days;3;--objects;14"
              "orb;moment;--kind;T;--event;1.1.2024;12:00;--orb;-1"
              "orb;list;--kind;T;--from;1.1.2024;--days;366;--orb;0.000001"
              "event;moment;--kind;T;--event;1.1.2024"
              "kind;birthdays;--kind;T"
              "to-age;birthdays;--kind;S;--to-age;x")
  list(POP_FRONT geval veld)
  draai(uit 2 ${geval} ${kaart} --text)
  string(FIND "${uit_fout}" "${veld}" positie)
  if(positie EQUAL -1)
    string(APPEND mislukt "${geval}: \"${uit_fout}\" should name ${veld}\n")
  endif()
endforeach()

# The usage of each command names --house once, among the birth data.
foreach(opdracht points moment list birthdays)
  draai(gebruik 2 ${opdracht} --bogus)
  string(REGEX MATCHALL "--house" keren "${gebruik_fout}")
  list(LENGTH keren aantal)
  if(NOT aantal EQUAL 1)
    string(APPEND mislukt "the usage of ${opdracht} names --house ${aantal} times:\n${gebruik_fout}\n")
  endif()
endforeach()

# The smallest orb is that of the preferences, a tenth of a degree: a smaller one would make the
# scan endless; the message says where the range begins.
draai(klein 2 list ${kaart} --kind T --from 1.1.2024 --days 366 --orb 0.09 --text)
bevat("${klein_fout}" "--orb: \"0.09\" \\(degrees, 0.1 up to 30\\)")
draai(tiende 0 list ${kaart} --kind T --from 1.1.2024 --days 2 --objects 10 --orb 0.1 --text)

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
